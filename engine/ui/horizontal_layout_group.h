// Lays its children out in a row, left to right (or in reverse), in sibling order.
#pragma once

#include "engine/ui/linear_layout_group.h"

namespace engine::ui {

class horizontal_layout_group : public linear_layout_group {
 public:
  static constexpr const char* TAG = "engine.ui.horizontal_layout_group";
  horizontal_layout_group() : linear_layout_group(false) {}
};

}  // namespace engine::ui
