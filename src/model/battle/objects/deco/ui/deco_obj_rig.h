// ns_deco::deco_obj_rig: a skeletal decoration whose material can be tinted ("_Black", from
// color_start to color_end over the step's duration) and then faded out over 0.5 s of scaled time
// and hidden. The fade starts with set_hide_tween_step2; a paused game holds a running step still.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/shader.h"
#include "src/model/battle/objects/deco/ui/deco_obj.h"

namespace ns_deco {

class deco_obj_rig : public deco_obj {
 public:
  static constexpr const char* COLOR_PROPERTY = "_Color";
  static constexpr const char* BLACK_PROPERTY = "_Black";
  static constexpr float HIDE_STEP2_DURATION = 0.5f;

  // Visible at full alpha; false when the object cannot be shown.
  bool show() override;
  bool hide_tween() override { return true; }
  // The fade: 0.5 s, step 2, from its start; true.
  virtual bool set_hide_tween_step2();

  // The material's colour keeps red, green and blue and takes the alpha; false without a material.
  bool set_alpha(float in_alpha);
  // False for a missing shader or material.
  bool set_shader(std::shared_ptr<const engine::shader> in_shader);
  // Step 1: the tint moves from color_start to color_end; at the end the fade begins.
  bool hide_bright();
  // Step 2: the alpha falls from 1 to 0; at the end the object is hidden and the mode is IDLE.
  bool hide_alpha();

  engine::color color_start() const { return color_start_; }
  engine::color color_end() const { return color_end_; }

 protected:
  void update() override;

 private:
  bool advance();

  engine::color color_start_ = engine::color::white();
  engine::color color_end_ = engine::color::white();
};

}  // namespace ns_deco
