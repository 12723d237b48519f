// ns_scene_game::boss_battle: the boss challenge group of the main stage HUD; showing it
// refreshes its button.
#pragma once

#include "engine/core/ref.h"
#include "src/model/battle/scene_game/ui/btn_boss_battle.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_scene_game {

class boss_battle : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_game.boss_battle";

  bool show();
  bool hide();
  bool refresh_btn() { return btn_boss_battle_ && btn_boss_battle_->refresh(); }
  bool is_show() const { return game_obj().active_self(); }

  void set_btn_boss_battle(btn_boss_battle* in_btn) { btn_boss_battle_ = in_btn; }
  btn_boss_battle* btn() const { return btn_boss_battle_.get(); }

 private:
  engine::ref<btn_boss_battle> btn_boss_battle_;
};

}  // namespace ns_scene_game
