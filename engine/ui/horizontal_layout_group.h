// Lays its children out in a row, left to right (or in reverse), in sibling order.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine::ui {

class horizontal_layout_group : public layout_group {
 public:
  static constexpr const char* TAG = "engine.ui.horizontal_layout_group";
  bool reverse_arrangement = false;
  vec2 preferred_size() override;
  void set_layout() override;
};

}  // namespace engine::ui
