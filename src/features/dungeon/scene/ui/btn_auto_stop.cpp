/*
 * Keeps the button's visibility in step with the dungeon manager's automatic re-entry flag.
 * refresh reads the flag once on awake and again at each event_auto_refresh, while a tap clears
 * the flag itself.
 */
#include "src/features/dungeon/scene/ui/btn_auto_stop.h"

#include "engine/core/game_object.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_scene_dungeon {

void btn_auto_stop::awake() {
  add_event();
  refresh();
}

bool btn_auto_stop::add_event() {
  // The listener is added only when the base accepts the call; remove_event follows the same rule,
  // which keeps the two paired.
  if (!ComponentCustomCallback::add_event()) return false;
  ns_dungeon::dungeon_mgr::instance().event_auto_refresh.add(this, &btn_auto_stop::onAutoRefresh);
  return true;
}

bool btn_auto_stop::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  ns_dungeon::dungeon_mgr::instance().event_auto_refresh.remove(this, &btn_auto_stop::onAutoRefresh);
  return true;
}

bool btn_auto_stop::refresh() {
  game_obj().set_active(ns_dungeon::dungeon_mgr::instance().is_enter_auto());
  return true;
}

void btn_auto_stop::onClick() {
  ns_dungeon::dungeon_mgr::instance().set_is_enter_auto(false);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text(NOTICE_KEY));
  // Hides the button directly, so the result of the tap does not depend on event_auto_refresh
  // being raised.
  hide();
}

bool btn_auto_stop::show() {
  game_obj().set_active(true);
  return true;
}

bool btn_auto_stop::hide() {
  game_obj().set_active(false);
  return true;
}

}  // namespace ns_scene_dungeon
