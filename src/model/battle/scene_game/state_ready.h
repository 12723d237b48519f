// ns_scene_game::state_ready: Brings the world back to the origin when due, moves the camera to the wave and starts the fight on the next frame.
#pragma once

#include "src/model/battle/scene_game/enums.h"
#include "src/framework/core/state.h"

namespace ns_scene_game {

class scene_game;

class state_ready : public state<scene_game*> {
 public:
  void enter(scene_game* in_scene) override;
  void execute(scene_game* in_scene, float in_time_elapsed) override;
  void exit(scene_game* in_scene) override;
  void dispose() override {}

  static constexpr const char* TAG = "ns_scene_game.state_ready";
  static constexpr float TOTAL_TIME = 0.0f;
  static bool camera_move(bool in_did_camera_move_chapter_change);

 private:
  float time_ = 0.0f;
  bool did_next_scene_ = false;
};

}  // namespace ns_scene_game
