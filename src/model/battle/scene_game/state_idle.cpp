/*
 * Does nothing on entry, per frame or on exit, so the loop stays parked until other code changes
 * the state.
 */
#include "src/model/battle/scene_game/state_idle.h"

#include "src/model/battle/scene_game/scene_game.h"

namespace ns_scene_game {

void state_idle::enter(scene_game* in_scene) { (void)in_scene; }
void state_idle::execute(scene_game* in_scene, float in_time_elapsed) { (void)in_scene, (void)in_time_elapsed; }
void state_idle::exit(scene_game* in_scene) { (void)in_scene; }

}  // namespace ns_scene_game
