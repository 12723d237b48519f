// Draws one sprite in the world: the sprite, a tint colour (its alpha is the renderer's alpha),
// horizontal and vertical flips, and the draw size (the sprite's world size unless set).
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class sprite_renderer : public renderer {
 public:
  static constexpr const char* TAG = "engine.sprite_renderer";

  const std::shared_ptr<const engine::sprite>& get_sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<const engine::sprite> s) { sprite_ = std::move(s); }
  // By name: a loose sprite, else a placeholder that says so.
  void set_sprite(std::string_view name);

  color get_color() const { return color_; }
  void set_color(color c) { color_ = c; }
  float alpha() const override { return color_.a; }
  void set_alpha(float a) override { color_.a = a; }

  bool flip_x() const { return flip_x_; }
  void set_flip_x(bool f) { flip_x_ = f; }
  bool flip_y() const { return flip_y_; }
  void set_flip_y(bool f) { flip_y_ = f; }

  // World units: the set size, else the sprite's own, else (0, 0) without a sprite.
  vec2 size() const;
  void set_size(vec2 s) { size_ = s; has_size_ = true; }

 private:
  std::shared_ptr<const engine::sprite> sprite_;
  color color_ = color::white();
  bool flip_x_ = false;
  bool flip_y_ = false;
  vec2 size_{};
  bool has_size_ = false;
};

}  // namespace engine
