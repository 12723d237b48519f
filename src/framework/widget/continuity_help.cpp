/*
 * Shows the bubble and restarts its hide timer.
 */
#include "src/framework/widget/continuity_help.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"

bool continuity_help::show() {
  // Comes before the test, which depends on the object being active.
  util_mgr::instance().set_visible_obj(&game_obj(), true);
  if (!is_active_and_enabled()) return false;
  // Drops the earlier wait, which would hide the bubble too soon.
  delay_.stop();
  delay_ = start_routine(hide_delay());
  return true;
}

bool continuity_help::hide() {
  util_mgr::instance().set_visible_obj(&game_obj(), false);
  return true;
}

engine::routine continuity_help::hide_delay() {
  co_await engine::wait_seconds_unscaled{HIDE_DELAY};
  hide();
}
