/*
 * Waits for a set time and then switches the scene to a chosen state. Time and target must be set
 * before the scene enters this state, because enter already reads them and exit clears them.
 */
#include "src/model/battle/scene_game/state_bridge.h"

#include "src/model/battle/scene_game/scene_game.h"
#include "src/services/game/game_mgr.h"

namespace ns_scene_game {

void state_bridge::enter(scene_game* in_scene) {
  if (!in_scene) return;
  total_time_ = 0.0f;
  if (next_state_ == enums::state_type::NONE || time_ <= 0.0f) go_next_state(in_scene);
}

void state_bridge::execute(scene_game* in_scene, float in_time_elapsed) {
  if (!in_scene) return;
  total_time_ += use_origin_time_ ? game_mgr::instance().time_elapsed_origin() : in_time_elapsed;
  // With time_ at 0.5 and frames of 0.2, the total runs 0.2, 0.4, 0.6, and the hop comes on the
  // third frame.
  if (total_time_ >= time_) go_next_state(in_scene);
}

void state_bridge::exit(scene_game* in_scene) {
  if (!in_scene) return;
  time_ = 0.0f;
  next_state_ = enums::state_type::NONE;
}

bool state_bridge::go_next_state(scene_game* in_scene) const {
  return in_scene && in_scene->change_state(next_state_, enums::state_type::NONE);
}

}  // namespace ns_scene_game
