// ns_scene_game::btn_auto_abstract: the base of the automatic-play toggles of the main stage HUD
// (boss mode, automatic berserker, automatic skills): a button whose alpha and label show the
// setting, refreshed when the setting's event fires, and a bubble that confirms a tap.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/model/battle/scene_game/ui/bubble.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_scene_game {

class btn_auto_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr float ALPHA_OFF = 0.53f;

  virtual bool refresh() = 0;
  virtual void onClick() = 0;
  bool set_auto();
  bool set_manual();
  bool set_alpha(float in_value);
  bool set_text(const std::string& in_text);
  // The bubble with the language text of the key; false without a bubble.
  bool show_bubble_key(const char* in_key);

  // Template data.
  void set_img(engine::ui::image* in_img) { img_ = in_img; }
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }
  void set_bubble(bubble* in_bubble) { bubble_ = in_bubble; }
  engine::ui::text* txt() const { return txt_.get(); }

 protected:
  void awake() override;
  void onRefreshEvent() { refresh(); }

  engine::ref<engine::ui::image> img_;
  engine::ref<engine::ui::text> txt_;
  engine::ref<bubble> bubble_;
};

}  // namespace ns_scene_game
