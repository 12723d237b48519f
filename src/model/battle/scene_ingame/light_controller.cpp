/*
 * Switches its own game object on or off from two global flags, sleep mode and low spec. Waking
 * subscribes to the change events of both and then evaluates once, and each handler leads back to
 * the same refresh.
 */
#include "src/model/battle/scene_ingame/light_controller.h"

#include "engine/core/game_object.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_scene_ingame {

void light_controller::awake() {
  add_event();
  refresh();
}

// Reads both flags afresh instead of relying on an event's argument, so the order in which the
// events arrive does not matter; either flag alone is enough to hide the group.
bool light_controller::refresh() {
  const bool is_visible = !battle_mgr::instance().is_sleep_mode() && !game_info_mgr::instance().use_low_spec();
  game_obj().set_active(is_visible);
  return true;
}

bool light_controller::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_low_spec_use_refresh.add(this, &light_controller::onLowSpecRefresh);
  game_event_mgr::instance().event_sleep_mode_visible.add(this, &light_controller::onSleepModeVisible);
  return true;
}

bool light_controller::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_low_spec_use_refresh.remove(this, &light_controller::onLowSpecRefresh);
  game_event_mgr::instance().event_sleep_mode_visible.remove(this, &light_controller::onSleepModeVisible);
  return true;
}

}  // namespace ns_scene_ingame
