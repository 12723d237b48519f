#include "src/features/attendance/attendance_registration.h"

#include "src/features/attendance/attendance_reset_time_mgr.h"
#include "src/services/registrar.h"

void attendance_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_attendance::attendance_reset_time_mgr::instance().stop_timer();
  });
}
