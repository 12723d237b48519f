/*
 * Watches for the screen turning and passes an accepted turn on. start fixes the allowed family
 * and takes it as the current orientation, then runs poll, which calls check_orientation after
 * each one-second wait for as long as the routine lives.
 */
#include "src/services/app/shell/orientation_checker.h"

#include "engine/core/game_object.h"
#include "src/framework/widget/safe_area_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace lib_safe_area {

bool orientation_checker::check_exception() {
  if (default_orientation_ == orientation::portrait_upside_down) default_orientation_ = orientation::portrait;
  if (default_orientation_ == orientation::landscape_right) default_orientation_ = orientation::landscape_left;
  return true;
}

// Knows only the two values check_exception leaves behind; with any other default it accepts
// nothing, so the normalising must come first.
bool orientation_checker::is_proper_orientation(orientation in_orientation) const {
  if (default_orientation_ == orientation::portrait) return is_proper_orientation_portrait(in_orientation);
  if (default_orientation_ == orientation::landscape_left) return is_proper_orientaion_landscape(in_orientation);
  return false;
}

void orientation_checker::start() {
  game_obj().dont_destroy_on_load();
  check_exception();
  current_orientation_ = default_orientation_;
  start_routine(poll());
}

bool orientation_checker::check_orientation() {
  const orientation now = engine::screen::orientation();
  // With a landscape_left default, a turn to landscape_right passes, while portrait is ignored and
  // the stored orientation stays.
  if (now == current_orientation_ || !is_proper_orientation(now)) return false;
  current_orientation_ = now;
  safe_area_mgr::instance().dispatch_refresh(now);
  game_event_mgr::instance().dispatch_tween_default_pos_refresh();
  return true;
}

engine::routine orientation_checker::poll() {
  while (true) {
    co_await engine::wait_seconds_unscaled{1.0f};
    check_orientation();
  }
}

}  // namespace lib_safe_area
