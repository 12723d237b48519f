/*
 * Plays or stops a group of particle systems according to battle_mgr's effect switch. Waking
 * subscribes to three option events and then applies the current state, and each event leads back
 * to refresh, which asks the switch again.
 */
#include "src/model/battle/scene_ingame/particle_controller.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_scene_ingame {

// Replaces the whole list without playing or stopping anything; items set after waking take on the
// current state at the next refresh.
void particle_controller::set_items(std::vector<engine::particle_system*> in_items) {
  items_.clear();
  for (engine::particle_system* p : in_items) items_.emplace_back(p);
}

void particle_controller::awake() {
  init();
  add_event();
  refresh();
}

// The result tells whether there were items to act on, not whether effects are enabled.
bool particle_controller::refresh() {
  return battle_mgr::instance().is_effect_enable() ? start_items() : stop_items();
}

bool particle_controller::start_items() {
  if (items_.empty()) return false;
  for (auto& p : items_) {
    // Null entries are skipped and do not change the result, which is false only for an empty
    // list.
    if (p) p->play();
  }
  return true;
}

bool particle_controller::stop_items() {
  if (items_.empty()) return false;
  for (auto& p : items_) {
    if (p) p->stop();
  }
  return true;
}

// The base call guards the subscriptions: if it refuses, none of the three is added. remove_event
// has to mirror this list with the same handlers.
bool particle_controller::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  hub.event_damage_use_refresh.add(this, &particle_controller::onDamageRefresh);
  hub.event_effect_use_refresh.add(this, &particle_controller::onEffectRefresh);
  hub.event_sleep_mode_visible.add(this, &particle_controller::onSleepModeVisible);
  return true;
}

bool particle_controller::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  hub.event_damage_use_refresh.remove(this, &particle_controller::onDamageRefresh);
  hub.event_effect_use_refresh.remove(this, &particle_controller::onEffectRefresh);
  hub.event_sleep_mode_visible.remove(this, &particle_controller::onSleepModeVisible);
  return true;
}

}  // namespace ns_scene_ingame
