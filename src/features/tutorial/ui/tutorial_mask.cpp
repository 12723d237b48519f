/*
 * Lays four rectangles around a clear hole and turns a touch or the Return key into one step
 * forward. set_info measures the mask's own rectangle and gives each item its strip. onClick and
 * update both depend on is_touch_enable_, which advance clears. reset clears it too, so touch must
 * be enabled after a set_info without a hole, not before.
 */
#include "src/features/tutorial/ui/tutorial_mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/features/tutorial/tutorial_mgr.h"
#include "src/framework/core/util_input.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_rect_transform.h"

namespace ns_tutorial {

void tutorial_mask::set_items(const items& in_items) {
  item_left_ = in_items.left;
  item_top_ = in_items.top;
  item_right_ = in_items.right;
  item_bottom_ = in_items.bottom;
}

void tutorial_mask::awake() {
  const util_mgr& util = util_mgr::instance();
  util.check_null(TAG, item_left_.get(), "item_left");
  util.check_null(TAG, item_top_.get(), "item_top");
  util.check_null(TAG, item_right_.get(), "item_right");
  util.check_null(TAG, item_bottom_.get(), "item_bottom");
  reset();
}

bool tutorial_mask::reset() {
  is_touch_enable_ = false;
  reset_img(item_left_.get());
  reset_img(item_top_.get());
  reset_img(item_right_.get());
  reset_img(item_bottom_.get());
  return true;
}

bool tutorial_mask::reset_img(tutorial_mask_item* in_item) {
  if (!in_item) return false;
  in_item->stop_tween();
  in_item->game_obj().set_active(false);
  return true;
}

engine::vec2 tutorial_mask::find_canvas_rect() const {
  auto* rt = game_obj().get_component<engine::ui::rect_transform>();
  if (!rt) return {0.0f, 0.0f};
  return util_rect_transform::instance().calc_size(rt);
}

bool tutorial_mask::set_info(const mask_def& in_mask) {
  const engine::vec2 canvas = find_canvas_rect();
  const float cw = canvas.x;
  const float ch = canvas.y;
  const float x = in_mask.x;
  const float y = in_mask.y;
  const float w = in_mask.width;
  const float h = in_mask.height;
  // Taken only when all four values are zero or less. The reset hides the side strips of an
  // earlier hole before the top item takes the whole canvas.
  if (x <= 0.0f && y <= 0.0f && w <= 0.0f && h <= 0.0f) {
    reset();
    set_info_internal(item_top_.get(), 0.0f, 0.0f, cw, ch, in_mask);
    return true;
  }
  // On a 720 by 1280 canvas with a hole at x 100, y 200, 300 wide and 150 high, top is 720 by 200
  // at (0, 0), left 100 by 150 at (0, -200), right 320 by 150 at (400, -200) and bottom 720 by 930
  // at (0, -350). y is negated because the hole is measured downwards and the items upwards.
  set_info_internal(item_top_.get(), 0.0f, 0.0f, cw, y, in_mask);
  set_info_internal(item_left_.get(), 0.0f, -y, x, h, in_mask);
  set_info_internal(item_right_.get(), x + w, -y, cw - (x + w), h, in_mask);
  set_info_internal(item_bottom_.get(), 0.0f, -(y + h), cw, ch - (y + h), in_mask);
  return true;
}

bool tutorial_mask::set_info_internal(tutorial_mask_item* in_item, float in_x, float in_y, float in_width,
                                      float in_height, const mask_def& in_mask) {
  if (!in_item) return false;
  // A hole that touches an edge leaves a strip with no area on that side; the item is hidden so
  // that its old rectangle does not stay on screen.
  if (in_width <= 0.0f || in_height <= 0.0f) {
    reset_img(in_item);
    return false;
  }
  in_item->game_obj().set_active(true);
  in_item->set_info(in_x, in_y, in_width, in_height, in_mask.to_alpha, in_mask.from_alpha, in_mask.duration);
  return true;
}

void tutorial_mask::onClick() {
  if (is_touch_enable_) advance();
}

void tutorial_mask::update() {
  if (is_touch_enable_ && util_input::instance().is_enter_pressed()) advance();
}

void tutorial_mask::advance() {
  // Cleared before next_step, so that touch enabled again during that call is not undone here.
  is_touch_enable_ = false;
  tutorial_mgr::instance().next_step(0.01f, std::nullopt);
}

}  // namespace ns_tutorial
