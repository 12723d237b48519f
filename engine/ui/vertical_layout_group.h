// Lays its children out in a column, top to bottom (or in reverse), in sibling order.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine::ui {

class vertical_layout_group : public layout_group {
 public:
  static constexpr const char* TAG = "engine.ui.vertical_layout_group";
  bool reverse_arrangement = false;
  vec2 preferred_size() override;
  void set_layout() override;
};

}  // namespace engine::ui
