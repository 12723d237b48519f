/*
 * Ties the daily reset countdown to its two effects: each second the remaining time goes out to
 * listeners, and the end sends the server request whose answer sets the countdown again.
 */
#include "src/features/mission/daily/mission_daily_reset_time_mgr.h"

#include "src/features/mission/daily/mission_daily_connect_mgr.h"
#include "src/features/mission/daily/mission_daily_mgr.h"

namespace ns_mission::daily {

mission_daily_reset_time_mgr& mission_daily_reset_time_mgr::instance() {
  static mission_daily_reset_time_mgr mgr;
  return mgr;
}

mission_daily_reset_time_mgr::mission_daily_reset_time_mgr()
    : cooltime_abstract(kind::RESET_COOLTIME_MISSION_DAILY, true) {}

void mission_daily_reset_time_mgr::onUpdateSec(kind) {
  mission_daily_mgr::instance().dispatch_reset_time_refresh(cooltime_remain_sec());
}

// Clears nothing itself; the records go only when the server's answer reports a reset.
void mission_daily_reset_time_mgr::onComplete(kind) { mission_daily_connect_mgr::instance().refresh(); }

}  // namespace ns_mission::daily
