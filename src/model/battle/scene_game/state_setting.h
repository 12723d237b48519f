// ns_scene_game::state_setting: The start of every ordinary cycle: the team-wide buffs of both sides, then the wave is made.
#pragma once

#include "src/services/game/team_enum.h"
#include "src/model/battle/scene_game/enums.h"
#include "src/framework/core/state.h"

namespace ns_scene_game {

class scene_game;
class controller;

class state_setting : public state<scene_game*> {
 public:
  void enter(scene_game* in_scene) override;
  void execute(scene_game* in_scene, float in_time_elapsed) override;
  void exit(scene_game* in_scene) override;
  void dispose() override {}

  static constexpr const char* TAG = "ns_scene_game.state_setting";
  static bool refresh_global_buff(const controller* in_controller, ns_team::team_enum::team_type in_team);
};

}  // namespace ns_scene_game
