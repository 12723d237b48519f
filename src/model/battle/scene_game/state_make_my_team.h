// ns_scene_game::state_make_my_team: Makes the player's party again when it changed, when it fell
// or on the first fight, else only refreshes its stats.
#pragma once

#include "src/model/battle/scene_game/enums.h"
#include "src/framework/core/state.h"

namespace ns_scene_game {

class scene_game;

class state_make_my_team : public state<scene_game*> {
 public:
  void enter(scene_game* in_scene) override;
  void execute(scene_game* in_scene, float in_time_elapsed) override;
  void exit(scene_game* in_scene) override;
  void dispose() override {}

  static bool make_item(bool in_is_first);
  static bool reset_team();
  static bool reset_team_stat();
  static bool is_enable_make_reserved_items(const scene_game* in_scene);
};

}  // namespace ns_scene_game
