/*
 * Looks up daily-mission rows by mission and passes progress changes on to the listening screens,
 * one frame late so that a burst of changes costs one refresh.
 */
#include "src/features/mission/daily/mission_daily_mgr.h"

#include "src/features/mission/daily/local_data.h"
#include "src/services/game/timer.h"

namespace ns_mission::daily {

mission_daily_mgr& mission_daily_mgr::instance() {
  static mission_daily_mgr mgr;
  return mgr;
}

std::shared_ptr<mission_daily_data> mission_daily_mgr::get_data(mission_daily_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

bool mission_daily_mgr::dispatch_refresh(mission_daily_enum::index in_index) const {
  // With no listeners no timer is armed.
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  // Without a timer the listeners run inside this call, so callers finish changing their records
  // first.
  if (!timer) return event_refresh.raise(in_index);
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_MISSION_DAILY, 1,
      // The index rides in the callback: a burst re-arms one item without building a list each.
      [in_index](const obj_list&) { mission_daily_mgr::instance().event_refresh.raise(in_index); }, nullptr, true);
}

}  // namespace ns_mission::daily
