#include "src/features/pvp/pvp_basic_season_end_cooltime_info_mgr.h"

#include "src/features/pvp/pvp_basic_connect_mgr.h"
#include "src/features/pvp/pvp_basic_daily_end_cooltime_info_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/timer.h"

namespace ns_pvp_basic {

bool pvp_basic_end_follow_up() {
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  // The season end and the day end may both come within these seconds: they share the one unique
  // timer kind, so the follow-up does what either needs (a take finds nothing when only the
  // season ended, and the refresh is wanted after both).
  const float delay = util_mgr::instance().random_value(1.0f, 5.0f);
  return t->start_using_sec(
      ns_timer::timer_enum::type::DELAY_PVP_BASIC_ENABLE_GET_SEND, delay, true,
      [](const obj_list&) {
        ns_notice::notice_mgr::instance().hide_notice();
        pvp_basic_connect_mgr& connect = pvp_basic_connect_mgr::instance();
        connect.reward_take();
        connect.enable_get(pvp_basic_enum::ENABLE_SEND_TYPE::REFRESH);
      },
      nullptr, true);
}

pvp_basic_season_end_cooltime_info_mgr& pvp_basic_season_end_cooltime_info_mgr::instance() {
  static pvp_basic_season_end_cooltime_info_mgr mgr;
  return mgr;
}

pvp_basic_season_end_cooltime_info_mgr::pvp_basic_season_end_cooltime_info_mgr()
    : cooltime_abstract(kind::PVP_BASIC_SEASON_END_COOLTIME, true) {}

void pvp_basic_season_end_cooltime_info_mgr::onComplete(kind) {
  ns_notice::notice_mgr::instance().show_notice_load_info_ing();
  pvp_basic_end_follow_up();
}

void pvp_basic_season_end_cooltime_info_mgr::onUpdateSec(kind) {
  pvp_basic_mgr::instance().dispatch_season_end_cooltime_refresh(static_cast<int>(cooltime_remain_sec()));
}

pvp_basic_daily_end_cooltime_info_mgr& pvp_basic_daily_end_cooltime_info_mgr::instance() {
  static pvp_basic_daily_end_cooltime_info_mgr mgr;
  return mgr;
}

pvp_basic_daily_end_cooltime_info_mgr::pvp_basic_daily_end_cooltime_info_mgr()
    : cooltime_abstract(kind::PVP_BASIC_DAILY_END_COOLTIME, true) {}

void pvp_basic_daily_end_cooltime_info_mgr::onComplete(kind) { pvp_basic_end_follow_up(); }

void pvp_basic_daily_end_cooltime_info_mgr::onUpdateSec(kind) {
  pvp_basic_mgr::instance().dispatch_daily_end_cooltime_refresh(static_cast<int>(cooltime_remain_sec()));
}

}  // namespace ns_pvp_basic
