// ns_rect::rect_xy: a UI element's anchored position and size. The position is neither a corner
// nor the centre of the box, so no edges are derived from it; the half sizes follow the sizes.
#pragma once

namespace ns_rect {

class rect_xy {
 public:
  static constexpr const char* TAG = "ns_rect.rect_xy";

  rect_xy() = default;
  rect_xy(float in_x, float in_y, float in_width, float in_height) : x_(in_x), y_(in_y) {
    set_width(in_width);
    set_height(in_height);
  }

  float x() const { return x_; }
  void set_x(float in_value) { x_ = in_value; }
  float y() const { return y_; }
  void set_y(float in_value) { y_ = in_value; }
  float width() const { return width_; }
  void set_width(float in_value) {
    width_ = in_value;
    width_half_ = in_value * 0.5f;
  }
  float height() const { return height_; }
  void set_height(float in_value) {
    height_ = in_value;
    height_half_ = in_value * 0.5f;
  }
  float width_half() const { return width_half_; }
  float height_half() const { return height_half_; }

 private:
  float x_ = 0.0f;
  float y_ = 0.0f;
  float width_ = 0.0f;
  float height_ = 0.0f;
  float width_half_ = 0.0f;
  float height_half_ = 0.0f;
};

}  // namespace ns_rect
