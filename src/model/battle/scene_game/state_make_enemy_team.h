// ns_scene_game::state_make_enemy_team: Queues the wave's units and makes them over frames, at most half a second of frame time a frame.
#pragma once

#include "src/model/battle/scene_game/enums.h"
#include "src/framework/core/state.h"

namespace ns_scene_game {

class scene_game;

class state_make_enemy_team : public state<scene_game*> {
 public:
  void enter(scene_game* in_scene) override;
  void execute(scene_game* in_scene, float in_time_elapsed) override;
  void exit(scene_game* in_scene) override;
  void dispose() override {}

  // Makes queued units until the frame's budget is spent; false once the queue is empty.
  static bool make_item(bool in_is_first);
  static bool reset_team();
};

}  // namespace ns_scene_game
