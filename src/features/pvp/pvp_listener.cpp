/*
 * Reacts to a game scene refresh, acting only on the initial one and choosing by the scene that
 * came before.
 */
#include "src/features/pvp/pvp_listener.h"

#include "src/features/pvp/pvp_basic_connect_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_pvp_basic {

void pvp_listener::hook(bool in_add) {
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_game_scene_refresh, this,
                       &pvp_listener::onGameSceneRefresh);
}

void pvp_listener::onGameSceneRefresh(bool in_is_init) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Later refreshes of the same scene stop here; otherwise each would report the result and open
  // the lobby again.
  if (!in_is_init || !scenes) return;
  using scene = ns_scene::scene_enum::index;
  const auto reserved =
      static_cast<ns_pvp::pvp_enum::battle_result>(game_info_mgr::instance().pvp_basic_result_reserved());
  const scene prev = scenes->prev_scene_index();
  if (prev == scene::LOGIN || prev == scene::DATA_LOAD) {
    pvp_basic_connect_mgr& connect = pvp_basic_connect_mgr::instance();
    // After a restart no opponent uid is in memory, so the end goes out under ENEMY_UNKNOWN.
    connect.pvp_end(pvp_basic_connect_mgr::ENEMY_UNKNOWN, reserved);
    connect.reward_take();
  } else if (prev == scene::PVP_BASIC) {
    pvp_basic_mgr& model = pvp_basic_mgr::instance();
    model.set_result(reserved);
    model.show_overview(overview::overview_type::STAGE);
  }
}

}  // namespace ns_pvp_basic
