/*
 * Ties a page to the attendance events and leaves the drawing to the derived page's redraw. An
 * event redraws an active page only, while an explicit refresh redraws without that test.
 */
#include "src/features/attendance/ui/track_page.h"

#include "src/features/attendance/attendance_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_attendance::manage {

void track_page::init() {
  const util_mgr& u = util_mgr::instance();
  // The base does not know the list's type, so a missing list is reported through a literal null.
  if (!has_list()) u.check_null(TAG, nullptr, "list");
  u.check_null(TAG, txt_help_.get(), "txt_help");
  u.set_visible_obj(txt_help_.get(), false);
}

bool track_page::add_event() {
  // When the base refuses, neither handler is added; remove_event mirrors this.
  if (!part_abstract::add_event()) return false;
  attendance_mgr& mgr = attendance_mgr::instance();
  mgr.event_refresh.add(this, &track_page::onRefresh);
  mgr.event_reset_time_refresh.add(this, &track_page::onResetTimeRefresh);
  return true;
}

bool track_page::remove_event() {
  if (!part_abstract::remove_event()) return false;
  attendance_mgr& mgr = attendance_mgr::instance();
  mgr.event_refresh.remove(this, &track_page::onRefresh);
  mgr.event_reset_time_refresh.remove(this, &track_page::onResetTimeRefresh);
  return true;
}

bool track_page::refresh(const obj_list&) {
  redraw();
  return true;
}

void track_page::onRefresh() {
  if (is_active_and_enabled()) redraw();
}

}  // namespace ns_attendance::manage
