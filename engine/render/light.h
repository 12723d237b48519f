// A 2D light on a scene object: colour and intensity the renderer applies to what it lights.
// Headless, it only keeps its state.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {

class light : public component {
 public:
  static constexpr const char* TAG = "engine.light";

  engine::color color() const { return color_; }
  void set_color(engine::color c) { color_ = c; }
  float intensity() const { return intensity_; }
  void set_intensity(float v) { intensity_ = v; }

 private:
  engine::color color_ = engine::color::white();
  float intensity_ = 1.0f;
};

}  // namespace engine
