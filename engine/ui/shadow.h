// A drop shadow under a UI graphic: its colour and offset in canvas units. An outline is a
// shadow drawn at four offsets (engine::ui::outline derives from it).
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace engine::ui {

class shadow : public component {
 public:
  static constexpr const char* TAG = "engine.ui.shadow";

  color effect_color() const { return color_; }
  void set_effect_color(color c) { color_ = c; }
  vec2 effect_distance() const { return distance_; }
  void set_effect_distance(vec2 d) { distance_ = d; }
  // Whether the effect's alpha is multiplied by the graphic's.
  bool use_graphic_alpha() const { return use_graphic_alpha_; }
  void set_use_graphic_alpha(bool v) { use_graphic_alpha_ = v; }

 private:
  color color_{0.0f, 0.0f, 0.0f, 0.5f};
  vec2 distance_{1.0f, -1.0f};
  bool use_graphic_alpha_ = true;
};

}  // namespace engine::ui
