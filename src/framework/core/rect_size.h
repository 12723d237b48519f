// ns_rect::rect_size: the size part the positioned rectangles share. The half sizes are kept
// beside the sizes so hit tests read them without multiplying; writing a size also writes its
// half. Only a base: each rectangle adds its own position.
#pragma once

namespace ns_rect {

class rect_size {
 public:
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

 protected:
  rect_size() = default;
  rect_size(float in_width, float in_height) {
    set_width(in_width);
    set_height(in_height);
  }

 private:
  float width_ = 0.0f;
  float height_ = 0.0f;
  float width_half_ = 0.0f;
  float height_half_ = 0.0f;
};

}  // namespace ns_rect
