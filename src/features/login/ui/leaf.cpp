/*
 * Switches its game object on or off by title::is_visible_now, the same test the title uses, at
 * the start and again once the basic save data has loaded.
 */
#include "src/features/login/ui/leaf.h"

#include "src/services/game/game_event_mgr.h"
#include "src/features/login/ui/title.h"

namespace ns_scene_login {

void leaf::start() {
  add_event();
  refresh();
}

bool leaf::refresh() { return title::is_visible_now() ? show() : hide(); }

bool leaf::hide() {
  game_obj().set_active(false);
  return true;
}

bool leaf::show() {
  game_obj().set_active(true);
  return true;
}

bool leaf::add_event() {
  // Nothing is subscribed when the base refuses; remove_event must list the same events.
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_save_data_basic_load_succ.add(this, &leaf::onSaveDataBasicLoadSucc);
  return true;
}

bool leaf::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_save_data_basic_load_succ.remove(this, &leaf::onSaveDataBasicLoadSucc);
  return true;
}

}  // namespace ns_scene_login
