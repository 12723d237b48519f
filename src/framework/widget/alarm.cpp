/*
 * Sets the dot up on awake and shows or hides it by the count.
 */
#include "src/framework/widget/alarm.h"

#include "src/framework/core/util_mgr.h"

// init comes first so that a subclass is prepared before events are hooked up and the count is
// read.
void alarm::awake() {
  init();
  add_event();
  refresh();
}

void alarm::init() { util_mgr::instance().check_null(TAG, game_obj_alarm_.get(), "game_obj_alarm"); }

bool alarm::refresh() {
  const int count = alarm_count();
  if (count > 0) {
    set_alarm(count);
    return true;
  }
  util_mgr::instance().set_visible_obj(game_obj_alarm_.get(), false);
  return false;
}

bool alarm::set_alarm(int in_count) {
  (void)in_count;
  return util_mgr::instance().set_visible_obj(game_obj_alarm_.get(), true);
}
