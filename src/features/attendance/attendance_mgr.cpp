#include "src/features/attendance/attendance_mgr.h"

namespace ns_attendance {

attendance_mgr& attendance_mgr::instance() {
  static attendance_mgr mgr;
  return mgr;
}

}  // namespace ns_attendance
