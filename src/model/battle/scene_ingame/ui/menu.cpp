/*
 * Ties the game object's active state to the menu visibility event.
 */
#include "src/model/battle/scene_ingame/ui/menu.h"

#include "engine/core/game_object.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_scene_ingame {

bool menu::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_menu_visible.add(this, &menu::onMenuVisible);
  return true;
}

bool menu::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_menu_visible.remove(this, &menu::onMenuVisible);
  return true;
}

// Hiding leaves the subscription in place, so a later event with true can show the menu again.
void menu::onMenuVisible(bool in_is_visible) { game_obj().set_active(in_is_visible); }

}  // namespace ns_scene_ingame
