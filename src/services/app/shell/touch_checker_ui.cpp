/*
 * Turns pointer input into drag events through a small state machine that update steps. A press
 * leads from UP to DOWN or DOWN_EXCEPTION, enough movement leads from DOWN to DRAG, and reset
 * leads back to UP. The scrolling flag in game_info_mgr is shared with other code: it is set when
 * a drag starts and cleared by reset.
 */
#include "src/services/app/shell/touch_checker_ui.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_input.h"

namespace ns_touch_checker {

namespace {
// The drag starts once the pointer is this far (world units) from the press on either axis.
constexpr float drag_start_distance = 0.1f;
}  // namespace

touch_checker_ui::touch_checker_ui(engine::game_object* in_game_obj, engine::game_object* in_touch_obj,
                                   bool in_is_enable_on_btn)
    : touch_obj_(in_touch_obj), is_enable_on_btn_(in_is_enable_on_btn) {
  // Climbs from the object itself towards the root and stops at the nearest raycaster; if none is
  // found, update does nothing.
  for (engine::transform* t = in_game_obj ? &in_game_obj->transform() : nullptr; t; t = t->parent()) {
    if (auto* r = t->game_obj().get_component<engine::ui::graphic_raycaster>()) {
      raycaster_ = r;
      break;
    }
  }
  event_system_ = engine::ui::event_system::current();
  pointer_event_data_ = std::make_unique<engine::ui::pointer_event_data>();
  camera_ = engine::camera::main();
}

engine::vec2 touch_checker_ui::mouse_world_pos() const {
  engine::camera* cam = camera_.get();
  if (!cam) return {};
  const engine::vec2 screen = util_input::instance().mouse_position();
  const engine::vec3 world = cam->screen_to_world_point({screen.x, screen.y, 0.0f});
  return {world.x, world.y};
}

bool touch_checker_ui::update() {
  if (!raycaster_ || !pointer_event_data_ || !camera_) return false;
  // A second finger counts as a release and ends the drag. If one finger then stays down, the
  // state is UP again, so it is judged as a new press.
  if (engine::input::touch_count() < 2 && util_input::instance().is_mouse_left_pressed()) {
    switch (state_) {
      case mouse_state::state::UP:
        return check_press();
      case mouse_state::state::DOWN:
      case mouse_state::state::DRAG:
        return check_drag();
      // DOWN_EXCEPTION lands here, which keeps a rejected press ignored even if the pointer later
      // moves onto the touch object.
      default:
        return false;
    }
  }
  reset();
  return false;
}

bool touch_checker_ui::reset() {
  // Raised before the state and the scrolling flag are cleared, so listeners still see DRAG.
  if (state_ == mouse_state::state::DRAG) dispatch_drag_end();
  state_ = mouse_state::state::UP;
  touch_pos_ = {};
  touch_start_pos_ = {};
  game_info_mgr::instance().set_is_scrolling(false);
  return true;
}

bool touch_checker_ui::check_press() {
  bool touched = false;
  if (!ns_popup::popup_mgr::instance().is_show_anything()) {
    pointer_event_data_->position = util_input::instance().mouse_position();
    std::vector<engine::ui::raycast_result> hits;
    raycaster_->raycast(*pointer_event_data_, hits);
    for (const auto& hit : hits) {
      engine::game_object* obj = hit.game_obj.get();
      if (!obj) continue;
      // Tested before the button check, so a touch object that is itself a button still starts a
      // drag. The loop goes on after a match, because another button anywhere in the hits must
      // still reject the press.
      if (obj == touch_obj_.get()) {
        touch_pos_ = touch_start_pos_ = mouse_world_pos();
        touched = true;
      } else if (!is_enable_on_btn_ && obj->get_component<engine::ui::button>()) {
        state_ = mouse_state::state::DOWN_EXCEPTION;
        return false;
      }
    }
  }
  state_ = touched ? mouse_state::state::DOWN : mouse_state::state::DOWN_EXCEPTION;
  return touched;
}

bool touch_checker_ui::check_drag() {
  const engine::vec2 pos = mouse_world_pos();
  if (state_ == mouse_state::state::DOWN) {
    // Both axes must be under the limit to keep waiting. From a press at x 1.0, a pointer at 1.05
    // raises nothing, while 1.12 starts the drag.
    if (std::fabs(pos.x - touch_start_pos_.x) < drag_start_distance &&
        std::fabs(pos.y - touch_start_pos_.y) < drag_start_distance) {
      return false;
    }
    state_ = mouse_state::state::DRAG;
    game_info_mgr::instance().set_is_scrolling(true);
  }
  // Measured from the last reported position, which at the start of a drag is still the press
  // point, so the first event carries the whole distance, 0.12 in that case; moving on to 1.15
  // then reports 0.03.
  const engine::vec2 move = pos - touch_pos_;
  // The smallest positive float, so only a move of exactly zero on both axes is left out.
  constexpr float eps = std::numeric_limits<float>::denorm_min();
  if (std::fabs(move.x) >= eps || std::fabs(move.y) >= eps) {
    dispatch_drag(move);
    touch_pos_ = pos;
  }
  return true;
}

void touch_checker_ui::dispose() {
  event_drag.clear();
  event_drag_end.clear();
}

}  // namespace ns_touch_checker
