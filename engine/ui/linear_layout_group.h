// Shared body of the row and column layout groups: children placed one after another along
// one axis, in sibling order (or reversed), sized across the other axis.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine::ui {

class linear_layout_group : public layout_group {
 public:
  bool reverse_arrangement = false;
  vec2 preferred_size() override;
  void set_layout() override;
  bool settings_changed() override {
    const bool base = layout_group::settings_changed();
    return differs(seen_reverse_, reverse_arrangement) || base;
  }

 protected:
  explicit linear_layout_group(bool in_vertical) : vertical_(in_vertical) {}

 private:
  bool vertical_;
  std::optional<bool> seen_reverse_;
};

}  // namespace engine::ui
