/*
 * Hears the scene-start event and has both hero rosters reset their play data; hook subscribes or
 * unsubscribes the same handler according to its flag.
 */
#include "src/model/battle/unit/unit_listener.h"

#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_unit {

void unit_listener::hook(bool in_add) {
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_scene_start, this, &unit_listener::onSceneStart);
}

void unit_listener::onSceneStart() {
  hero::hero_info_mgr_my::instance().reset_play_data();
  hero::hero_info_mgr_enemy::instance().reset_play_data();
}

}  // namespace ns_unit
