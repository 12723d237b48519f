/*
 * Passes two hub events on to berserker_mgr. hook runs the same pair of subscribe calls for either
 * value of in_add, so a new handler needs its line there.
 */
#include "src/features/berserker/berserker_listener.h"

#include "src/features/berserker/berserker_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_berserker {

void berserker_listener::hook(bool in_add) {
  game_event_mgr& hub = game_event_mgr::instance();
  ns_custom::subscribe(in_add, hub.event_scene_start, this, &berserker_listener::onSceneStart);
  ns_custom::subscribe(in_add, hub.event_berserker_mode_auto_on, this, &berserker_listener::onBerserkerModeAutoOn);
}

void berserker_listener::onSceneStart() {
  berserker_mgr& berserker = berserker_mgr::instance();
  berserker.reset_berserker(ns_team::team_enum::team_type::MY_TEAM);
  berserker.reset_berserker(ns_team::team_enum::team_type::ENEMY_TEAM);
}

void berserker_listener::onBerserkerModeAutoOn() {
  // The true marks the start as automatic. The result is dropped, so a start that does not happen
  // goes unreported here.
  berserker_mgr::instance().check_berserker_start(ns_team::team_enum::team_type::MY_TEAM, true);
}

}  // namespace ns_berserker
