#include "src/features/attendance/attendance_reset_time_mgr.h"

#include "src/features/attendance/attendance_connect_mgr.h"
#include "src/features/attendance/attendance_mgr.h"

namespace ns_attendance {

attendance_reset_time_mgr& attendance_reset_time_mgr::instance() {
  static attendance_reset_time_mgr mgr;
  return mgr;
}

attendance_reset_time_mgr::attendance_reset_time_mgr() : cooltime_abstract(kind::RESET_COOLTIME_ATTENDANCE, true) {}

void attendance_reset_time_mgr::onUpdateSec(kind) {
  attendance_mgr::instance().dispatch_reset_time_refresh(cooltime_remain_sec());
}

void attendance_reset_time_mgr::onComplete(kind) { attendance_connect_mgr::instance().refresh(true); }

}  // namespace ns_attendance
