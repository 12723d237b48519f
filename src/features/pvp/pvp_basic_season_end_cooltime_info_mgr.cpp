#include "src/features/pvp/pvp_basic_season_end_cooltime_info_mgr.h"

#include "src/app/scene/scene_mgr.h"

namespace ns_pvp_basic {

pvp_basic_season_end_cooltime_info_mgr& pvp_basic_season_end_cooltime_info_mgr::instance() {
  static pvp_basic_season_end_cooltime_info_mgr mgr;
  return mgr;
}

pvp_basic_season_end_cooltime_info_mgr::pvp_basic_season_end_cooltime_info_mgr()
    : cooltime_abstract(kind::PVP_BASIC_SEASON_END_COOLTIME, true) {
  ns_scene::scene_mgr::hooks().stop_pvp_season_countdown = [] {
    pvp_basic_season_end_cooltime_info_mgr::instance().stop_timer();
  };
}

}  // namespace ns_pvp_basic
