/*
 * Turns the end of either season count-down into one delayed request for the raid state, and its
 * second ticks into raid_nightcat_mgr events. Both singletons run the same base handlers and
 * differ only in the timer kind and the member-function pointer passed to the constructor. A
 * completion shows the loading notice and starts the shared delay, whose callback hides the notice
 * and sends the request.
 */
#include "src/features/raid/nightcat/raid_nightcat_cooltime_info_mgr.h"

#include "src/features/raid/nightcat/raid_nightcat_connect_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/timer.h"

namespace ns_raid_nightcat {

namespace {

using kind = ns_timer::timer_enum::type;

// Bounds in seconds of the random wait, so clients whose count-downs end together do not all ask
// at the same moment.
constexpr float ENABLE_GET_DELAY_MIN = 1.0f;
constexpr float ENABLE_GET_DELAY_MAX = 5.0f;

void onEnableGetSend(const obj_list&) {
  ns_notice::notice_mgr::instance().hide_notice();
  raid_nightcat_connect_mgr::instance().info_get(ns_raid::raid_enum::ENABLE_SEND_TYPE::REFRESH);
}

}  // namespace

bool begin_enable_get_delay() {
  ns_notice::notice_mgr::instance().show_notice_load_info_ing();
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return false;
  const float delay = util_mgr::instance().random_value(ENABLE_GET_DELAY_MIN, ENABLE_GET_DELAY_MAX);
  // Unique: a delay still pending from either count-down is replaced.
  return timer->start_using_sec(kind::DELAY_RAID_NIGHTCAT_ENABLE_GET_SEND, delay, true, &onEnableGetSend, obj_list(),
                                true);
}

void raid_nightcat_cooltime_abstract::onComplete(kind) { begin_enable_get_delay(); }

// The cast drops the fraction: 4.7 s left is raised as 4, while a stopped count-down's -1 stays
// -1.
void raid_nightcat_cooltime_abstract::onUpdateSec(kind) {
  (raid_nightcat_mgr::instance().*dispatch_)(static_cast<int>(cooltime_remain_sec()));
}

raid_nightcat_start_cooltime_info_mgr& raid_nightcat_start_cooltime_info_mgr::instance() {
  static raid_nightcat_start_cooltime_info_mgr mgr;
  return mgr;
}

raid_nightcat_start_cooltime_info_mgr::raid_nightcat_start_cooltime_info_mgr()
    : raid_nightcat_cooltime_abstract(kind::RAID_NIGHTCAT_START_COOLTIME,
                                      &raid_nightcat_mgr::dispatch_start_cooltime_refresh) {}

raid_nightcat_end_cooltime_info_mgr& raid_nightcat_end_cooltime_info_mgr::instance() {
  static raid_nightcat_end_cooltime_info_mgr mgr;
  return mgr;
}

raid_nightcat_end_cooltime_info_mgr::raid_nightcat_end_cooltime_info_mgr()
    : raid_nightcat_cooltime_abstract(kind::RAID_NIGHTCAT_END_COOLTIME, &raid_nightcat_mgr::dispatch_end_cooltime_refresh) {}

}  // namespace ns_raid_nightcat
