// ns_hero::manage::awakening::btn_awakening_ability: the awakening tab's button to the awakening
// abilities, with a red dot while one of the player's ability slots is empty. Redrawn on every
// awakening-ability change.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/game_object.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_hero::manage::awakening {

class btn_awakening_ability : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_hero.manage.awakening.btn_awakening_ability";

  bool add_event() override;
  bool remove_event() override;
  // Draws the dot; true.
  bool refresh();
  void onClick();
  void onAwakeningAbilityRefresh(int in_slot);

  void set_img_alarm(engine::game_object* in_obj) { img_alarm_ = in_obj; }
  engine::game_object* img_alarm() const { return img_alarm_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::game_object> img_alarm_;
};

}  // namespace ns_hero::manage::awakening
