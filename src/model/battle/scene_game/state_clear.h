// ns_scene_game::state_clear: A won wave: its reward, the CLEAR text on a boss, the campaign's advance; the next cycle one frame later. A refused reward parks the loop in IDLE.
#pragma once

#include "src/model/battle/scene_game/enums.h"
#include "src/framework/core/state.h"

namespace ns_scene_game {

class scene_game;

class state_clear : public state<scene_game*> {
 public:
  void enter(scene_game* in_scene) override;
  void execute(scene_game* in_scene, float in_time_elapsed) override;
  void exit(scene_game* in_scene) override;
  void dispose() override {}

  static constexpr const char* TAG = "ns_scene_game.state_clear";
  static constexpr float MAX_TIME = 0.0f;

 private:
  float time_ = 0.0f;
  bool did_next_scene_ = false;
};

}  // namespace ns_scene_game
