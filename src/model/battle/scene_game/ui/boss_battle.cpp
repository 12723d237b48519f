/*
 * Switches the group's object on or off; show activates it before refreshing the button and
 * ignores that refresh's result.
 */
#include "src/model/battle/scene_game/ui/boss_battle.h"

#include "engine/core/game_object.h"

namespace ns_scene_game {

bool boss_battle::show() {
  game_obj().set_active(true);
  refresh_btn();
  return true;
}

bool boss_battle::hide() {
  game_obj().set_active(false);
  return true;
}

}  // namespace ns_scene_game
