// A UI picture: a sprite drawn in the rectangle, whole, sliced, tiled or partly filled (fill
// amount 0..1 along a fill method, for gauges and cool-down wipes).
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class image_type { simple, sliced, tiled, filled };
enum class fill_method { horizontal, vertical, radial90, radial180, radial360 };

class image : public graphic {
 public:
  static constexpr const char* TAG = "engine.ui.image";

  const std::shared_ptr<const engine::sprite>& get_sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<const engine::sprite> s) {
    sprite_ = std::move(s);
    changed();
  }
  // By name: a loose sprite, else a placeholder that says so.
  void set_sprite(std::string_view name);

  image_type type() const { return type_; }
  void set_type(image_type t) {
    type_ = t;
    changed();
  }
  engine::ui::fill_method get_fill_method() const { return fill_method_; }
  void set_fill_method(engine::ui::fill_method m) { fill_method_ = m; }
  float fill_amount() const { return fill_amount_; }
  // Clamped to 0..1; a value that is not a number leaves the amount unchanged.
  void set_fill_amount(float a);
  int fill_origin() const { return fill_origin_; }
  void set_fill_origin(int o) { fill_origin_ = o; }
  bool fill_clockwise() const { return fill_clockwise_; }
  void set_fill_clockwise(bool v) { fill_clockwise_ = v; }
  bool preserve_aspect() const { return preserve_aspect_; }
  void set_preserve_aspect(bool v) { preserve_aspect_ = v; }

  // Sizes the rectangle to the sprite's pixel size (nothing without a sprite).
  void set_native_size();

 private:
  std::shared_ptr<const engine::sprite> sprite_;
  image_type type_ = image_type::simple;
  engine::ui::fill_method fill_method_ = engine::ui::fill_method::radial360;
  float fill_amount_ = 1.0f;
  int fill_origin_ = 0;
  bool fill_clockwise_ = true;
  bool preserve_aspect_ = false;
};

}  // namespace engine::ui
