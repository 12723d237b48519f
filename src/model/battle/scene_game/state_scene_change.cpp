/*
 * Restarts its clock on entry, then leaves each step of the walk-off to scene_leave::step, giving
 * it the stored time, the elapsed time and the limit.
 */
#include "src/model/battle/scene_game/state_scene_change.h"

#include "src/model/battle/scene_game/scene_game.h"
#include "src/model/battle/scene_ingame/scene_leave.h"

namespace ns_scene_game {

void state_scene_change::enter(scene_game* in_scene) {
  if (in_scene) time_ = 0.0f;
}

void state_scene_change::execute(scene_game* in_scene, float in_time_elapsed) {
  if (in_scene) ns_scene_ingame::scene_leave::step(*in_scene, time_, in_time_elapsed, MAX_TIME);
}

void state_scene_change::exit(scene_game* in_scene) { (void)in_scene; }

}  // namespace ns_scene_game
