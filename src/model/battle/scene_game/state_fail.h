// ns_scene_game::state_fail: A lost wave: the survivors removed, the campaign's fail rule, the FAIL text and, early on, the boss-fail guide; the next cycle one frame later.
#pragma once

#include "src/model/battle/scene_game/enums.h"
#include "src/framework/core/state.h"

namespace ns_scene_game {

class scene_game;

class state_fail : public state<scene_game*> {
 public:
  void enter(scene_game* in_scene) override;
  void execute(scene_game* in_scene, float in_time_elapsed) override;
  void exit(scene_game* in_scene) override;
  void dispose() override {}

  static constexpr const char* TAG = "ns_scene_game.state_fail";
  static constexpr float MAX_TIME = 0.0f;

 private:
  float time_ = 0.0f;
  bool did_next_scene_ = false;
};

}  // namespace ns_scene_game
