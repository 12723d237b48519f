#include "src/features/attendance/attendance_registration.h"

#include "src/features/attendance/attendance_listener.h"
#include "src/features/attendance/attendance_mgr.h"
#include "src/features/attendance/attendance_reset_time_mgr.h"
#include "src/features/attendance/local_data.h"
#include "src/features/attendance/ui/attendance_templates.h"
#include "src/services/registrar.h"

void attendance_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_attendance::attendance_listener::instance());
  io_registrar.table(ns_attendance::local_data::instance());
  io_registrar.table(ns_attendance::local_newbie_data::instance());
  io_registrar.templates(&attendance_templates::register_all);
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup(
      {.index = index::ATTENDANCE_MANAGE, .path = "attendance", .file = "attendance_manage", .layer = layer::POPUP_FULL},
      &attendance_templates::build_manage);
  io_registrar.reset([] {
    ns_attendance::attendance_mgr::instance().init();
    ns_attendance::attendance_reset_time_mgr::instance().stop_timer();
  });
}
