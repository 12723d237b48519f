#include "src/features/attendance/attendance_reset_time_mgr.h"

namespace ns_attendance {

attendance_reset_time_mgr& attendance_reset_time_mgr::instance() {
  static attendance_reset_time_mgr mgr;
  return mgr;
}

attendance_reset_time_mgr::attendance_reset_time_mgr() : cooltime_abstract(kind::RESET_COOLTIME_ATTENDANCE, true) {}

}  // namespace ns_attendance
