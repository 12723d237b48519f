// ns_attendance::attendance_mgr: the attendance state as the server last reported or confirmed
// it: each track's current day and whether today's reward is taken (nothing of it is saved; a
// new process starts at day -1, taken), the rows of both tables, the popup's opening and the
// two events: refresh (the state changed, one frame later) and reset_time_refresh (the
// countdown to the next day moved). Plain process-wide manager, main thread only.
#pragma once

#include <memory>

#include "src/features/attendance/attendance_data.h"
#include "src/features/attendance/attendance_manage_params.h"
#include "src/framework/core/event.h"

namespace ns_attendance {

class attendance_mgr {
 public:
  static constexpr const char* TAG = "ns_attendance.attendance_mgr";
  using row_ptr = std::shared_ptr<attendance_data>;

  static attendance_mgr& instance();

  // Back to a new process's state: both days -1, both flags set.
  void init();

  int current_day_normal() const { return current_day_normal_; }
  void set_current_day_normal(int in_day) { current_day_normal_ = in_day; }
  int current_day_newbie() const { return current_day_newbie_; }
  void set_current_day_newbie(int in_day) { current_day_newbie_ = in_day; }
  // Today's reward is taken, or there is none to take: no current day, no row for it, or the
  // stored flag set. A track has a reward to take exactly when this is false.
  bool did_receive_today_normal() const;
  void set_did_receive_today_normal(bool in_value) { did_receive_today_normal_ = in_value; }
  bool did_receive_today_newbie() const;
  void set_did_receive_today_newbie(bool in_value) { did_receive_today_newbie_ = in_value; }

  // Rows by table position, and by day (null for a day below 1 or without a row).
  row_ptr get_data(int in_index) const;
  row_ptr get_data_newbie(int in_index) const;
  row_ptr get_data_using_day(int in_day) const;
  row_ptr get_data_newbie_using_day(int in_day) const;

  // Opens ATTENDANCE_MANAGE on that tab.
  bool show_manage(bool in_is_from_server, manage::manage_type in_tab) const;

  ns_custom::event<void()> event_refresh;
  ns_custom::event<void(float)> event_reset_time_refresh;
  // The refresh one frame later (a pending one is replaced); at once without a timer. False
  // when nobody listens.
  bool dispatch_refresh() const;
  // At once; false when nobody listens.
  bool dispatch_reset_time_refresh(float in_remain_sec) const { return event_reset_time_refresh.raise(in_remain_sec); }

 private:
  attendance_mgr() = default;

  int current_day_normal_ = -1;
  int current_day_newbie_ = -1;
  bool did_receive_today_normal_ = true;
  bool did_receive_today_newbie_ = true;
};

}  // namespace ns_attendance
