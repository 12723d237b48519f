/*
 * Raises event_touch once on press and then repeatedly, at shortening intervals, while the press
 * is held. on_pointer_down() fires the first touch, update() times the later ones, and reset()
 * ends the hold on release, on scrolling or when the object is disabled.
 */
#include "src/services/app/ui/btn/btn_continuity.h"

#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"

void btn_continuity::init() { hide_continuity_help(); }

void btn_continuity::on_pointer_down(engine::ui::pointer_event_data&) {
  if (state_ != mouse_state::state::UP) return;
  state_ = mouse_state::state::DOWN;
  touch_interval_ = touch_interval_start_;
  game_info_mgr::instance().set_is_touch_continuity_ing(true);
  do_touch();
}

void btn_continuity::on_pointer_up(engine::ui::pointer_event_data&) { reset(); }

bool btn_continuity::reset() {
  // update() calls this every frame while scrolling. Leaving early when nothing is pressed keeps
  // an idle button from clearing the shared touch flag.
  if (state_ == mouse_state::state::UP) return false;
  current_time_ = 0.0f;
  state_ = mouse_state::state::UP;
  game_info_mgr::instance().set_is_touch_continuity_ing(false);
  return true;
}

void btn_continuity::on_disable() {
  reset();
  hide_continuity_help();
}

void btn_continuity::do_touch() {
  event_touch.raise();
  show_continuity_help();
}

bool btn_continuity::hide_continuity_help() { return continuity_help_ && continuity_help_->hide(); }

bool btn_continuity::show_continuity_help() { return continuity_help_ && continuity_help_->show(); }

void btn_continuity::update() {
  if (game_info_mgr::instance().is_scrolling()) {
    reset();
    return;
  }
  if (state_ != mouse_state::state::DOWN) return;
  current_time_ += game_mgr::instance().time_elapsed_origin();
  if (current_time_ < touch_interval_) return;
  // Each repeat shortens the wait, bounded by the minimum and the start value. With a start of
  // 0.5, a step of 0.1 and a minimum of 0.3, the waits run 0.5, 0.4, 0.3, 0.3.
  touch_interval_ = util_mgr::instance().find_value(touch_interval_ - touch_interval_sub_, touch_interval_min_,
                                                    touch_interval_start_);
  current_time_ = 0.0f;
  do_touch();
}
