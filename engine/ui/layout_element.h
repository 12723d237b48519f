// Overrides what a layout group reads of one child: its minimum, preferred and flexible sizes
// (negative: not set, the child's own is used), or leaves the child out of the layout.
#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"

namespace engine::ui {

class layout_element : public component {
 public:
  static constexpr const char* TAG = "engine.ui.layout_element";

  bool ignore_layout = false;
  float min_width = -1.0f;
  float min_height = -1.0f;
  float preferred_width = -1.0f;
  float preferred_height = -1.0f;
  float flexible_width = -1.0f;
  float flexible_height = -1.0f;

  // Whether a setting changed since the last call (the first call answers true).
  bool settings_changed() {
    const std::array<float, 7> now{ignore_layout ? 1.0f : 0.0f,
                                   min_width,
                                   min_height,
                                   preferred_width,
                                   preferred_height,
                                   flexible_width,
                                   flexible_height};
    const bool changed = seen_ != now;
    seen_ = now;
    return changed;
  }

 private:
  std::optional<std::array<float, 7>> seen_;
};

}  // namespace engine::ui
