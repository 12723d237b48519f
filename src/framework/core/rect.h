// ns_rect::rect: a plain rectangle by its four edges in world or UI units, y pointing up (top is
// the larger y). Width and height are absolute, so edges given the wrong way round still
// measure right. A value record; the camera's view and hit boxes pass it around.
#pragma once

#include <cmath>

namespace ns_rect {

class rect {
 public:
  static constexpr const char* TAG = "ns_rect.rect";

  rect() = default;
  rect(float in_left, float in_right, float in_top, float in_bottom)
      : left_(in_left), right_(in_right), top_(in_top), bottom_(in_bottom) {}

  float left() const { return left_; }
  void set_left(float in_value) { left_ = in_value; }
  float right() const { return right_; }
  void set_right(float in_value) { right_ = in_value; }
  float top() const { return top_; }
  void set_top(float in_value) { top_ = in_value; }
  float bottom() const { return bottom_; }
  void set_bottom(float in_value) { bottom_ = in_value; }

  float width() const { return std::fabs(right_ - left_); }
  float height() const { return std::fabs(top_ - bottom_); }
  float center_x() const { return (right_ + left_) * 0.5f; }
  float center_y() const { return (top_ + bottom_) * 0.5f; }

 private:
  float left_ = 0.0f;
  float right_ = 0.0f;
  float top_ = 0.0f;
  float bottom_ = 0.0f;
};

}  // namespace ns_rect
