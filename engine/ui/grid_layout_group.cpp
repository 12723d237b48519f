/*
 * Places children in equal cells: a child count becomes columns and rows, and these become either
 * a preferred size or positions. Measuring and placing share grid_shape(), so they agree on the
 * shape. When the shape is flexible it follows the group's current rectangle, and so does the
 * preferred size.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

std::pair<int, int> grid_layout_group::grid_shape(int n) const {
  if (n <= 0) return {0, 0};
  const auto* own = get_component<rect_transform>();
  const vec2 box = own ? own->size() : vec2{};
  const int count = std::max(1, constraint_count);
  int cols = 1;
  int rows = 1;
  if (constraint == grid_constraint::fixed_column_count) {
    cols = count;
    // Rounds up so that a part-filled last row counts: 7 children in 3 columns give (7 + 2) / 3 =
    // 3 rows.
    rows = (n + cols - 1) / cols;
  } else if (constraint == grid_constraint::fixed_row_count) {
    rows = count;
    cols = (n + rows - 1) / rows;
  } else if (!start_axis_vertical) {
    // A row has one gap fewer than it has cells, so one spacing is added and each cell then counts
    // as cell plus gap. A width of 320 without padding, cells of 100 and spacing 10 give 330 / 110
    // = 3 columns. The 0.001 keeps an exact fit from rounding down to 2.
    const float room = box.x - padding.left - padding.right + cell_spacing.x;
    cols = std::max(1, static_cast<int>(std::floor((room + 0.001f) / (cell_size.x + cell_spacing.x))));
    cols = std::min(cols, n);
    rows = (n + cols - 1) / cols;
  } else {
    const float room = box.y - padding.top - padding.bottom + cell_spacing.y;
    rows = std::max(1, static_cast<int>(std::floor((room + 0.001f) / (cell_size.y + cell_spacing.y))));
    rows = std::min(rows, n);
    cols = (n + rows - 1) / rows;
  }
  return {cols, rows};
}

vec2 grid_layout_group::preferred_size() {
  const int n = static_cast<int>(layout_children().size());
  auto [cols, rows] = grid_shape(n);
  const float w = static_cast<float>(cols) * cell_size.x + static_cast<float>(std::max(0, cols - 1)) * cell_spacing.x;
  const float h = static_cast<float>(rows) * cell_size.y + static_cast<float>(std::max(0, rows - 1)) * cell_spacing.y;
  return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void grid_layout_group::set_layout() {
  const auto kids = layout_children();
  const auto* own = get_component<rect_transform>();
  if (!own || kids.empty()) return;
  const int n = static_cast<int>(kids.size());
  const auto [cols, rows] = grid_shape(n);
  const vec2 box = own->size();
  const float block_w = static_cast<float>(cols) * cell_size.x + static_cast<float>(cols - 1) * cell_spacing.x;
  const float block_h = static_cast<float>(rows) * cell_size.y + static_cast<float>(rows - 1) * cell_spacing.y;
  const vec2 align = alignment_fraction();
  // The alignment shares out the space left over: a box of 400, a block of 320 and a fraction of
  // 0.5 start at 40. A block larger than the box gives a negative offset.
  const float x0 = padding.left + (box.x - padding.left - padding.right - block_w) * align.x;
  const float y0 = padding.top + (box.y - padding.top - padding.bottom - block_h) * align.y;
  const bool from_right = start_corner == grid_corner::upper_right || start_corner == grid_corner::lower_right;
  const bool from_bottom = start_corner == grid_corner::lower_left || start_corner == grid_corner::lower_right;
  for (int i = 0; i < n; ++i) {
    // With 3 columns filled by rows, child 3 lands in column 0 of row 1; starting from the right
    // mirrors that to column 2.
    int col = start_axis_vertical ? i / rows : i % cols;
    int row = start_axis_vertical ? i % rows : i / cols;
    if (from_right) col = cols - 1 - col;
    if (from_bottom) row = rows - 1 - row;
    const float x = x0 + static_cast<float>(col) * (cell_size.x + cell_spacing.x);
    const float y = y0 + static_cast<float>(row) * (cell_size.y + cell_spacing.y);
    place_child(*kids[static_cast<std::size_t>(i)], x, y, cell_size, true, true);
  }
}

}  // namespace engine::ui
