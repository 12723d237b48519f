// Overrides what a layout group reads of one child: its minimum, preferred and flexible sizes
// (negative: not set, the child's own is used), or leaves the child out of the layout.
#pragma once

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
};

}  // namespace engine::ui
