// Lays its children out in a column, top to bottom (or in reverse), in sibling order.
#pragma once

#include "engine/ui/linear_layout_group.h"

namespace engine::ui {

class vertical_layout_group : public linear_layout_group {
 public:
  static constexpr const char* TAG = "engine.ui.vertical_layout_group";
  vertical_layout_group() : linear_layout_group(true) {}
};

}  // namespace engine::ui
