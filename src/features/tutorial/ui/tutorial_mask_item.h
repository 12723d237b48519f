// ns_tutorial::tutorial_mask_item: one of the mask's four dimming rectangles. Its anchored
// position is measured from the canvas's top-left corner with y pointing up, so a rectangle whose
// top edge lies y0 below the canvas's top sits at y -y0; it fades with the fade on its object.
#pragma once

#include "engine/core/ref.h"
#include "src/framework/core/component_custom_callback.h"

namespace engine::ui {
class rect_transform;
}  // namespace engine::ui
namespace ns_tween {
class tween_alpha_ui_image;
}  // namespace ns_tween

namespace ns_tutorial {

class tutorial_mask_item : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "tutorial.tutorial_mask_item";

  // Shown at (x, y) with that size, fading from in_from_alpha to in_to_alpha over in_duration;
  // without a fade (a duration of 0 or less, from below 0 or equal to to, no fade component) the
  // alpha is set at once. False without its rectangle.
  bool set_info(float in_x, float in_y, float in_width, float in_height, float in_to_alpha, float in_from_alpha,
                float in_duration);
  bool set_tween(float in_from_alpha, float in_to_alpha, float in_duration);
  bool stop_tween();
  bool reset() { return stop_tween(); }

  engine::ui::rect_transform* rect() const { return rect_transform_.get(); }
  ns_tween::tween_alpha_ui_image* tween() const { return tween_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<ns_tween::tween_alpha_ui_image> tween_;
  engine::ref<engine::ui::rect_transform> rect_transform_;
};

}  // namespace ns_tutorial
