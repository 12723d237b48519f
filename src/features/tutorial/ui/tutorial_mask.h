// ns_tutorial::tutorial_mask: the dimming mask, four rectangles that together cover the canvas
// except one clear hole. While touch is enabled, a touch on the mask (or the Return key) advances
// the tutorial once; the next advance needs touch enabled again.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "src/features/tutorial/tutorial_defs.h"
#include "src/features/tutorial/ui/tutorial_mask_item.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_tutorial {

class tutorial_mask : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "tutorial.tutorial_mask";

  struct items {
    tutorial_mask_item* left = nullptr;
    tutorial_mask_item* top = nullptr;
    tutorial_mask_item* right = nullptr;
    tutorial_mask_item* bottom = nullptr;
  };
  void set_items(const items& in_items);

  bool is_touch_enable() const { return is_touch_enable_; }
  void set_is_touch_enable(bool in_value) { is_touch_enable_ = in_value; }

  // Touch off, the four rectangles hidden.
  bool reset();
  // The rectangles around the hole (in_mask.to_alpha and from_alpha already resolved); the whole
  // canvas when the hole has no size.
  bool set_info(const mask_def& in_mask);
  bool reset_img(tutorial_mask_item* in_item);
  // The mask's own size; zero without a rectangle.
  engine::vec2 find_canvas_rect() const;
  // A touch on the mask.
  void onClick();

  tutorial_mask_item* item_left() const { return item_left_.get(); }
  tutorial_mask_item* item_top() const { return item_top_.get(); }
  tutorial_mask_item* item_right() const { return item_right_.get(); }
  tutorial_mask_item* item_bottom() const { return item_bottom_.get(); }

 protected:
  void awake() override;
  void update() override;

 private:
  bool set_info_internal(tutorial_mask_item* in_item, float in_x, float in_y, float in_width, float in_height,
                         const mask_def& in_mask);
  void advance();

  engine::ref<tutorial_mask_item> item_left_;
  engine::ref<tutorial_mask_item> item_top_;
  engine::ref<tutorial_mask_item> item_right_;
  engine::ref<tutorial_mask_item> item_bottom_;
  bool is_touch_enable_ = false;
};

}  // namespace ns_tutorial
