// ns_scene_ingame::buffer_obj: one sprite piece of the bridge strip between two chapters; its
// width is the x size of its sprite's bounds, read once at init.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace ns_scene_ingame {

class buffer_obj : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.buffer_obj";

  void set_sprite_renderer(engine::sprite_renderer* in_renderer) { sprite_renderer_ = in_renderer; }
  bool init();
  bool calc_width();

  float width() const { return width_; }
  float width_half() const { return width_ * 0.5f; }
  float x() const;
  void set_x(float in_value);
  float left() const { return x() - width_h_; }
  float right() const { return x() + width_h_; }

 private:
  engine::ref<engine::sprite_renderer> sprite_renderer_;
  float width_ = 0.0f;
  float width_h_ = 0.0f;
  bool did_init_ = false;
};

}  // namespace ns_scene_ingame
