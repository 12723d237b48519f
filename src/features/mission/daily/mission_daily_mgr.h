// ns_mission::daily::mission_daily_mgr: the daily missions' rows and events. The refresh event
// tells the mission screens and red dots that a mission's progress changed (-1: every mission,
// after a reset). Plain process-wide manager, main thread only.
#pragma once

#include <memory>

#include "src/framework/core/event.h"
#include "src/features/mission/daily/mission_daily_data.h"

namespace ns_mission::daily {

class mission_daily_mgr {
 public:
  static constexpr const char* TAG = "ns_mission.daily.mission_daily_mgr";
  using delegate_refresh = void(mission_daily_enum::index in_index);
  using delegate_reset_time_refresh = void(float in_remain_sec);

  static mission_daily_mgr& instance();

  // The table row of a mission; null without one.
  std::shared_ptr<mission_daily_data> get_data(mission_daily_enum::index in_index) const;

  ns_custom::event<delegate_refresh> event_refresh;
  ns_custom::event<delegate_reset_time_refresh> event_reset_time_refresh;
  // The refresh one frame later (a later request in the same frame replaces it); at once without
  // a timer. False when nobody listens.
  bool dispatch_refresh(mission_daily_enum::index in_index) const;
  // At once; false when nobody listens.
  bool dispatch_reset_time_refresh(float in_remain_sec) { return event_reset_time_refresh.raise(in_remain_sec); }

 private:
  mission_daily_mgr() = default;
};

}  // namespace ns_mission::daily
