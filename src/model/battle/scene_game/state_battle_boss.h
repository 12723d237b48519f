// ns_scene_game::state_battle_boss: A boss wave's fight: a 30 s clock that starts with the first attack, then as an ordinary wave.
#pragma once

#include <memory>
#include "src/model/battle/scene_ingame/util_battle_time.h"
#include "src/model/battle/scene_ingame/util_game_end_checker.h"
#include "src/model/battle/scene_game/enums.h"
#include "src/framework/core/state.h"

namespace ns_scene_game {

class scene_game;

class state_battle_boss : public state<scene_game*> {
 public:
  void enter(scene_game* in_scene) override;
  void execute(scene_game* in_scene, float in_time_elapsed) override;
  void exit(scene_game* in_scene) override;
  void dispose() override;

  // Seconds on the clock, handed over anew by each reset_battle_time.
  static constexpr float BATTLE_TIME = 30.0f;
  // enter resets the clock but does not call this; starting it is a separate step.
  bool battle_start() { return battle_time_ && battle_time_->battle_start(); }
  bool reset_battle_time() { return battle_time_ && battle_time_->reset(true, BATTLE_TIME); }
  // True means the time is up and execute fails the wave; without a clock it stays false, so the
  // fight has no time limit.
  bool update_battle_time(float in_time_elapsed) { return battle_time_ && battle_time_->update(in_time_elapsed); }
  bool reset_game_end_checker() { return end_checker_ && end_checker_->reset(); }
  // Without a checker this is false, and execute goes on to update the teams.
  bool update_game_end_checker(float in_time_elapsed, ns_scene_ingame::controller_abstract* in_controller) {
    return end_checker_ && end_checker_->update(in_time_elapsed, in_controller);
  }
  // Null after dispose, so a caller must check it; the state keeps ownership.
  const ns_scene_ingame::util_battle_time* battle_time() const { return battle_time_.get(); }

 private:
  std::unique_ptr<ns_scene_ingame::util_battle_time> battle_time_ = std::make_unique<ns_scene_ingame::util_battle_time>();
  // Unlike the clock, it is left alone by dispose and lives as long as the state.
  std::unique_ptr<ns_scene_ingame::util_game_end_checker> end_checker_ =
      std::make_unique<ns_scene_ingame::util_game_end_checker>();
};

}  // namespace ns_scene_game
