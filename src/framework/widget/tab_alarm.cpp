/*
 * Adds a count badge to a tab: refresh pulls the subclass's count, stores it, and shows or hides
 * the badge from it.
 */
#include "src/framework/widget/tab_alarm.h"

#include "src/framework/core/util_mgr.h"

bool tab_alarm::init() {
  if (!tab_abstract::init()) return false;
  util_mgr::instance().check_null(TAG, alarm_.get(), "alarm");
  return true;
}

bool tab_alarm::refresh() {
  count_ = get_count();
  if (alarm_) alarm_->set_count(count_);
  refresh_alarm_visible();
  return true;
}

// Reads the stored count, so set_alarm_count doesn't affect visibility.
bool tab_alarm::refresh_alarm_visible() { return util_mgr::instance().set_visible_obj(alarm_.get(), count_ > 0); }

bool tab_alarm::set_alarm_count(int in_count) {
  if (!alarm_) return false;
  return alarm_->set_count(in_count);
}
