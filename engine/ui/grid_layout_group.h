// Lays its children out in cells of one size, filling rows (or columns) from the start corner;
// the number of columns (or rows) is fixed or follows the group's width (or height).
#pragma once

#include "engine/ui/layout_group.h"

namespace engine::ui {

enum class grid_corner { upper_left, upper_right, lower_left, lower_right };
enum class grid_constraint { flexible, fixed_column_count, fixed_row_count };

class grid_layout_group : public layout_group {
 public:
  static constexpr const char* TAG = "engine.ui.grid_layout_group";
  vec2 cell_size{100.0f, 100.0f};
  vec2 cell_spacing{0.0f, 0.0f};
  grid_corner start_corner = grid_corner::upper_left;
  bool start_axis_vertical = false;  // false: fill rows first
  grid_constraint constraint = grid_constraint::flexible;
  int constraint_count = 2;

  vec2 preferred_size() override;
  void set_layout() override;
  bool settings_changed() override {
    const bool base = layout_group::settings_changed();
    return differs(seen_, grid_settings{cell_size, cell_spacing, start_corner, start_axis_vertical, constraint,
                                        constraint_count}) ||
           base;
  }
  // Columns and rows for n children at the group's current size.
  std::pair<int, int> grid_shape(int n) const;

 private:
  struct grid_settings {
    vec2 cell_size, cell_spacing;
    grid_corner start_corner;
    bool start_axis_vertical;
    grid_constraint constraint;
    int constraint_count;
    friend bool operator==(const grid_settings&, const grid_settings&) = default;
  };
  std::optional<grid_settings> seen_;
};

}  // namespace engine::ui
