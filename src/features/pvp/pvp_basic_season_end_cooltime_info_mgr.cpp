#include "src/features/pvp/pvp_basic_season_end_cooltime_info_mgr.h"

namespace ns_pvp_basic {

pvp_basic_season_end_cooltime_info_mgr& pvp_basic_season_end_cooltime_info_mgr::instance() {
  static pvp_basic_season_end_cooltime_info_mgr mgr;
  return mgr;
}

pvp_basic_season_end_cooltime_info_mgr::pvp_basic_season_end_cooltime_info_mgr()
    : cooltime_abstract(kind::PVP_BASIC_SEASON_END_COOLTIME, true) {}

}  // namespace ns_pvp_basic
