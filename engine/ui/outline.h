// An outline around a UI graphic (a shadow repeated at the four diagonal offsets).
#pragma once

#include <array>

#include "engine/ui/shadow.h"

namespace engine::ui {

class outline : public shadow {
 public:
  static constexpr const char* TAG = "engine.ui.outline";

  // The four offsets the outline draws at.
  std::array<vec2, 4> offsets() const {
    const vec2 d = effect_distance();
    return {vec2{d.x, d.y}, vec2{d.x, -d.y}, vec2{-d.x, d.y}, vec2{-d.x, -d.y}};
  }
};

}  // namespace engine::ui
