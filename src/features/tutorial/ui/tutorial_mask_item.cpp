/*
 * Places one dimming rectangle and either fades it or sets its alpha at once. awake looks up the
 * fade and the rectangle on the same object, and set_info answers false while the rectangle has
 * not been found.
 */
#include "src/features/tutorial/ui/tutorial_mask_item.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/tween/tween_alpha_ui_image.h"

namespace ns_tutorial {

void tutorial_mask_item::awake() {
  tween_ = game_obj().get_component<ns_tween::tween_alpha_ui_image>();
  util_mgr::instance().check_null(TAG, tween_.get(), "tween");
  rect_transform_ = game_obj().get_component<engine::ui::rect_transform>();
}

bool tutorial_mask_item::set_info(float in_x, float in_y, float in_width, float in_height, float in_to_alpha,
                                  float in_from_alpha, float in_duration) {
  engine::ui::rect_transform* rt = rect_transform_.get();
  if (!rt) return false;
  game_obj().set_active(true);
  rt->set_anchored_position({in_x, in_y});
  rt->set_size_delta({in_width, in_height});
  // An earlier fade that is still running would go on changing the alpha, so it is stopped before
  // a new one starts or the alpha is set directly.
  stop_tween();
  if (!set_tween(in_from_alpha, in_to_alpha, in_duration)) {
    util_mgr::instance().set_alpha_ui(&game_obj(), in_to_alpha, false);
  }
  return true;
}

bool tutorial_mask_item::set_tween(float in_from_alpha, float in_to_alpha, float in_duration) {
  // A from alpha of exactly 0 can still fade; only a negative one rules the fade out.
  if (in_duration <= 0.0f || in_from_alpha < 0.0f || !tween_) return false;
  return tween_->start(in_duration, in_from_alpha, in_to_alpha, nullptr);
}

bool tutorial_mask_item::stop_tween() {
  if (!tween_) return false;
  return tween_->stop();
}

}  // namespace ns_tutorial
