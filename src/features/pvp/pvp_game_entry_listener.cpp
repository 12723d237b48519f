/*
 * Reacts to the main stage's scene starting, choosing its action by the previous scene.
 */
#include "src/features/pvp/pvp_game_entry_listener.h"

#include "src/features/pvp/pvp_basic_connect_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/pvp/pvp_enum.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_pvp_basic {

void pvp_game_entry_listener::hook(bool in_add) {
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_game_scene_enter, this,
                       &pvp_game_entry_listener::onGameSceneEnter);
}

void pvp_game_entry_listener::onGameSceneEnter(ns_scene::scene_enum::index in_prev_scene) {
  using scene = ns_scene::scene_enum::index;
  const auto reserved =
      static_cast<ns_pvp::pvp_enum::battle_result>(game_info_mgr::instance().pvp_basic_result_reserved());
  if (in_prev_scene == scene::LOGIN || in_prev_scene == scene::DATA_LOAD) {
    pvp_basic_connect_mgr& connect = pvp_basic_connect_mgr::instance();
    // The opponent record lives in memory only and does not survive a restart, hence ENEMY_UNKNOWN
    // in place of a uid.
    connect.pvp_end(pvp_basic_connect_mgr::ENEMY_UNKNOWN, reserved);
    connect.reward_take();
    return;
  }
  if (in_prev_scene != scene::PVP_BASIC) return;
  pvp_basic_mgr& mgr = pvp_basic_mgr::instance();
  // The return value is ignored on purpose of flow: with no opponent left set_result sends
  // nothing, and the lobby opens either way.
  mgr.set_result(reserved);
  mgr.show_overview(overview::overview_type::STAGE);
}

}  // namespace ns_pvp_basic
