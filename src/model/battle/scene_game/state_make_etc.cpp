/*
 * Hands the loop on to READY from within enter. As execute does nothing, an entry without a
 * controller leaves the loop in this state until something else changes it.
 */
#include "src/model/battle/scene_game/state_make_etc.h"

#include "src/model/battle/scene_game/controller.h"
#include "src/model/battle/scene_game/scene_game.h"

namespace ns_scene_game {

void state_make_etc::enter(scene_game* in_scene) {
  if (in_scene && in_scene->controller_concrete()) in_scene->change_state(enums::state_type::READY, enums::state_type::MAKE_ETC);
}
void state_make_etc::execute(scene_game* in_scene, float in_time_elapsed) { (void)in_scene, (void)in_time_elapsed; }
void state_make_etc::exit(scene_game* in_scene) { (void)in_scene; }

}  // namespace ns_scene_game
