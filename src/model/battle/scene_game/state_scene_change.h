// ns_scene_game::state_scene_change: The party walks off screen; the requested scene follows once it has passed the right edge, or after 5 s.
#pragma once

#include "src/model/battle/scene_game/enums.h"
#include "src/framework/core/state.h"

namespace ns_scene_game {

class scene_game;

class state_scene_change : public state<scene_game*> {
 public:
  void enter(scene_game* in_scene) override;
  void execute(scene_game* in_scene, float in_time_elapsed) override;
  void exit(scene_game* in_scene) override;
  void dispose() override {}

  static constexpr float MAX_TIME = 5.0f;

 private:
  float time_ = 0.0f;
};

}  // namespace ns_scene_game
