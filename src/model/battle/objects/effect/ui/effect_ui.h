// ns_effect::effect_ui: a skeletal effect on a screen (a UI rig graphic wired as model_obj in its
// template): when its object is made it waits, up to 100 frames, for the graphic to have its
// skeleton, then plays "normal" once at the game's speed (auto_use) and hides itself at its end,
// or stays hidden. A plain scene component.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/rig/rig_graphic.h"
#include "src/framework/rig_model/model_rig_ui.h"

namespace ns_effect {

class effect_ui : public engine::component {
 public:
  static constexpr const char* TAG = "effect.effect_ui";
  static constexpr const char* ANI_NAME_NORMAL = "normal";
  static constexpr int INIT_TRY_MAX = 100;

  // Template wiring.
  void set_model_obj(engine::rig_graphic* in_graphic) { model_obj_ = in_graphic; }
  engine::rig_graphic* model_obj() const { return model_obj_.get(); }
  bool auto_use() const { return auto_use_; }
  void set_auto_use(bool in_value) { auto_use_ = in_value; }
  ns_model::model_rig_ui* model() const { return model_.get(); }

  // False while the graphic is missing or has no skeleton yet; a graphic that cannot be bound
  // leaves the wrapper unbound (the effect then never hides itself).
  bool init_model();
  // Visible, "normal" once at 1 / game speed; false without a model or at a game speed not
  // above 0.
  bool show();
  bool hide();
  void onAniComplete(const std::string& in_ani_name);

 protected:
  void awake() override;
  void on_enable() override;
  void on_destroy() override;

 private:
  bool is_model_valid() const;
  engine::routine init_internal();

  engine::ref<engine::rig_graphic> model_obj_;
  bool auto_use_ = false;
  std::unique_ptr<ns_model::model_rig_ui> model_;
  bool did_start_init_ = false;
};

}  // namespace ns_effect
