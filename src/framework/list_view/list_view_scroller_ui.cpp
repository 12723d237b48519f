/*
 * Drives the drag states from the left button each frame, using a raycast to decide whether a new
 * press belongs to this list.
 */
#include "src/framework/list_view/list_view_scroller_ui.h"

#include "engine/core/game_object.h"
#include "src/framework/widget/ui_raycast_mgr.h"
#include "src/framework/widget/touch_continuity.h"
#include "src/framework/core/util_input.h"

namespace ListView {

void ListViewScrollerUI::start() {
  if (!scroll_rect_) scroll_rect_ = &game_obj();
  canvas_ = engine::ui::canvas::of(game_obj());
}

bool ListViewScrollerUI::compute_raycast(engine::vec2& out_screen_pos) {
  // Both references are filled on demand, so a raycast works even before start has run.
  if (!scroll_rect_) scroll_rect_ = &game_obj();
  if (!canvas_) canvas_ = engine::ui::canvas::of(game_obj());
  return ns_raycast::ui_raycast_mgr::instance().compute_raycast(scroll_rect_.get(), canvas_.get(), out_screen_pos);
}

void ListViewScrollerUI::HandleInput() {
  if (!list_) return;
  const util_input& in = util_input::instance();
  if (touch_continuity::is_active() || !in.is_mouse_left_pressed()) {
    // Runs on every frame without a press; this also returns DOWN_EXCEPTION to UP, so the next
    // press is tested afresh.
    StopScrolling();
    return;
  }
  const engine::vec2 p = in.mouse_position();
  const engine::vec3 pos{p.x, p.y, 0.0f};
  switch (state_) {
    case mouse_state::state::UP: {
      engine::vec2 hit{};
      if (!compute_raycast(hit)) {
        state_ = mouse_state::state::DOWN_EXCEPTION;
      } else {
        StartScrolling(pos);
      }
      break;
    }
    case mouse_state::state::DOWN:
    case mouse_state::state::DRAG:
      Scroll(pos);
      break;
    // DOWN_EXCEPTION lands here, so a press that missed the list does nothing while held.
    default:
      break;
  }
}

}  // namespace ListView
