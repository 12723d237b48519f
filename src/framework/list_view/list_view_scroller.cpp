/*
 * Turns pointer travel into a list offset through three states: a press sets DOWN, enough travel
 * sets DRAG, and a release sets UP.
 */
#include "src/framework/list_view/list_view_scroller.h"

#include <cmath>


namespace ListView {

void ListViewScroller::StartScrolling(engine::vec3 in_pos) {
  state_ = mouse_state::state::DOWN;
  start_pos_ = in_pos;
  start_offset_ = list_ ? list_->scrollOffset : 0.0f;
  if (list_) list_->StartScrolling();
}

void ListViewScroller::Scroll(engine::vec3 in_pos) {
  if (!list_ || !check_drag(std::fabs(in_pos.x - start_pos_.x))) return;
  // Measured from the press, not the previous frame, so errors don't add up: pressed at x 100 with
  // offset -50, a pointer at 130 gives -20.
  list_->scrollOffset = in_pos.x - start_pos_.x + start_offset_;
}

void ListViewScroller::StopScrolling() {
  state_ = mouse_state::state::UP;
  is_scrolling_ = false;
  if (list_) list_->StopScrolling();
}

bool ListViewScroller::check_drag(float in_diff_pos) {
  if (state_ == mouse_state::state::DOWN && in_diff_pos >= drag_start_distance) {
    state_ = mouse_state::state::DRAG;
    is_scrolling_ = true;
    return true;
  }
  return state_ == mouse_state::state::DRAG;
}

}  // namespace ListView
