#include "src/features/attendance/attendance_mgr.h"

#include "src/features/attendance/local_data.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/timer.h"

namespace ns_attendance {

attendance_mgr& attendance_mgr::instance() {
  static attendance_mgr mgr;
  return mgr;
}

void attendance_mgr::init() {
  current_day_normal_ = -1;
  current_day_newbie_ = -1;
  did_receive_today_normal_ = true;
  did_receive_today_newbie_ = true;
}

bool attendance_mgr::did_receive_today_normal() const {
  return current_day_normal_ < 1 || !get_data_using_day(current_day_normal_) || did_receive_today_normal_;
}

bool attendance_mgr::did_receive_today_newbie() const {
  return current_day_newbie_ < 1 || !get_data_newbie_using_day(current_day_newbie_) || did_receive_today_newbie_;
}

attendance_mgr::row_ptr attendance_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

attendance_mgr::row_ptr attendance_mgr::get_data_newbie(int in_index) const {
  return local_newbie_data::instance().get_data_using_index(in_index);
}

attendance_mgr::row_ptr attendance_mgr::get_data_using_day(int in_day) const {
  return local_data::instance().get_data_using_day(in_day);
}

attendance_mgr::row_ptr attendance_mgr::get_data_newbie_using_day(int in_day) const {
  return local_newbie_data::instance().get_data_using_day(in_day);
}

bool attendance_mgr::show_manage(bool in_is_from_server, manage::manage_type in_tab) const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::ATTENDANCE_MANAGE,
                                              ns_popup::popup::with(manage::manage_params{in_is_from_server, in_tab}));
}

bool attendance_mgr::dispatch_refresh() const {
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return event_refresh.raise();
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_ATTENDANCE, 1,
      [](const obj_list&) { attendance_mgr::instance().event_refresh.raise(); }, nullptr, true);
}

}  // namespace ns_attendance
