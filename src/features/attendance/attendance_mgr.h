// ns_attendance::attendance_mgr: the attendance rewards' entry points: whether today's normal and
// newbie rewards are taken, and the refresh event the menu's red dot listens to. Plain
// process-wide manager, main thread only.
// least form: no attendance tables, days or rewards yet, so there is never a reward to take today (they come with the attendance screens).
#pragma once

#include "src/framework/core/event.h"

namespace ns_attendance {

class attendance_mgr {
 public:
  static constexpr const char* TAG = "ns_attendance.attendance_mgr";

  static attendance_mgr& instance();

  // Today's reward is taken, or there is none to take.
  bool did_receive_today_normal() const { return true; }
  bool did_receive_today_newbie() const { return true; }

  ns_custom::event<void()> event_refresh;
  bool dispatch_refresh() const { return event_refresh.raise(); }

 private:
  attendance_mgr() = default;
};

}  // namespace ns_attendance
