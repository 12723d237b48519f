// ns_rect::rect_center: a rectangle by its centre and size (y up). The half sizes are kept beside
// the sizes so hit tests read them without multiplying; writing a size also writes its half.
#pragma once

namespace ns_rect {

class rect_center {
 public:
  static constexpr const char* TAG = "ns_rect.rect_center";

  rect_center() = default;
  rect_center(float in_center_x, float in_center_y, float in_width, float in_height)
      : center_x_(in_center_x), center_y_(in_center_y) {
    set_width(in_width);
    set_height(in_height);
  }

  float center_x() const { return center_x_; }
  void set_center_x(float in_value) { center_x_ = in_value; }
  float center_y() const { return center_y_; }
  void set_center_y(float in_value) { center_y_ = in_value; }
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

  float top() const { return center_y_ + height_half_; }
  float bottom() const { return center_y_ - height_half_; }
  float left() const { return center_x_ - width_half_; }
  float right() const { return center_x_ + width_half_; }

 private:
  float center_x_ = 0.0f;
  float center_y_ = 0.0f;
  float width_ = 0.0f;
  float height_ = 0.0f;
  float width_half_ = 0.0f;
  float height_half_ = 0.0f;
};

}  // namespace ns_rect
