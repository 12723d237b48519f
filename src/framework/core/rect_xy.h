// ns_rect::rect_xy: a UI element's anchored position and size. The position is neither a corner
// nor the centre of the box, so no edges are derived from it.
#pragma once

#include "src/framework/core/rect_size.h"

namespace ns_rect {

class rect_xy : public rect_size {
 public:
  static constexpr const char* TAG = "ns_rect.rect_xy";

  rect_xy() = default;
  rect_xy(float in_x, float in_y, float in_width, float in_height)
      : rect_size(in_width, in_height), x_(in_x), y_(in_y) {}

  float x() const { return x_; }
  void set_x(float in_value) { x_ = in_value; }
  float y() const { return y_; }
  void set_y(float in_value) { y_ = in_value; }

 private:
  float x_ = 0.0f;
  float y_ = 0.0f;
};

}  // namespace ns_rect
