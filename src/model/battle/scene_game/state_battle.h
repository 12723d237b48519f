// ns_scene_game::state_battle: An ordinary wave's fight: the end checker, then both teams, every frame.
#pragma once

#include "src/model/battle/scene_ingame/util_game_end_checker.h"
#include "src/model/battle/scene_game/enums.h"
#include "src/framework/core/state.h"

namespace ns_scene_game {

class controller;
class scene_game;

class state_battle : public state<scene_game*> {
 public:
  void enter(scene_game* in_scene) override;
  void execute(scene_game* in_scene, float in_time_elapsed) override;
  void exit(scene_game* in_scene) override;
  void dispose() override {}

  // The fight begins: battle speed and both sides started (BATTLE and BATTLE_BOSS alike).
  static bool start_fight(const controller& in_controller);
  bool reset_game_end_checker() { return end_checker_.reset(); }
  bool update_game_end_checker(float in_time_elapsed, ns_scene_ingame::controller_abstract* in_controller) {
    return end_checker_.update(in_time_elapsed, in_controller);
  }

 private:
  ns_scene_ingame::util_game_end_checker end_checker_;
};

}  // namespace ns_scene_game
