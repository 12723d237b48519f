// ns_rect::rect_center: a rectangle by its centre and size (y up); the edges come from the half
// sizes.
#pragma once

#include "src/framework/core/rect_size.h"

namespace ns_rect {

class rect_center : public rect_size {
 public:
  static constexpr const char* TAG = "ns_rect.rect_center";

  rect_center() = default;
  rect_center(float in_center_x, float in_center_y, float in_width, float in_height)
      : rect_size(in_width, in_height), center_x_(in_center_x), center_y_(in_center_y) {}

  float center_x() const { return center_x_; }
  void set_center_x(float in_value) { center_x_ = in_value; }
  float center_y() const { return center_y_; }
  void set_center_y(float in_value) { center_y_ = in_value; }

  float top() const { return center_y_ + height_half(); }
  float bottom() const { return center_y_ - height_half(); }
  float left() const { return center_x_ - width_half(); }
  float right() const { return center_x_ + width_half(); }

 private:
  float center_x_ = 0.0f;
  float center_y_ = 0.0f;
};

}  // namespace ns_rect
