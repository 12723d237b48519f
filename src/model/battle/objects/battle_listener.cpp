/*
 * Routes two hub events to the berserker and hero singletons and keeps no state of its own; both
 * subscriptions are added or removed together.
 */
#include "src/model/battle/objects/battle_listener.h"

#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/services/game/game_event_mgr.h"

void battle_listener::hook(bool in_add) {
  game_event_mgr& hub = game_event_mgr::instance();
  ns_custom::subscribe(in_add, hub.event_scene_start, this, &battle_listener::onSceneStart);
  ns_custom::subscribe(in_add, hub.event_berserker_mode_auto_on, this, &battle_listener::onBerserkerModeAutoOn);
}

void battle_listener::onSceneStart() {
  ns_berserker::berserker_mode_mgr& berserker = ns_berserker::berserker_mode_mgr::instance();
  // The forms end first, while the heroes still have the play data of the scene before; that data
  // is reset after.
  berserker.reset_berserker(ns_team::team_enum::team_type::MY_TEAM);
  berserker.reset_berserker(ns_team::team_enum::team_type::ENEMY_TEAM);
  ns_unit::hero::hero_info_mgr_my::instance().reset_play_data();
  ns_unit::hero::hero_info_mgr_enemy::instance().reset_play_data();
}

void battle_listener::onBerserkerModeAutoOn() {
  // Only my team is checked; the enemy's form does not follow this event.
  ns_berserker::berserker_mode_mgr::instance().check_berserker_start(ns_team::team_enum::team_type::MY_TEAM, true);
}
