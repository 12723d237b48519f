/*
 * Sets children side by side, taking each width and height from child_size() both when measuring
 * and when placing. Placement sizes the whole row first, since the spare width and the alignment
 * depend on the total, and then walks it from left to right.
 */
#include "engine/ui/horizontal_layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
// Each axis is chosen separately: the preferred size where the group controls it, else the size
// the child already has.
vec2 child_size(layout_group& g, rect_transform& c) {
  const vec2 pref = layout_rebuilder::preferred_size(c);
  const vec2 cur = c.size();
  return {g.child_control_width ? pref.x : cur.x, g.child_control_height ? pref.y : cur.y};
}
}  // namespace

vec2 horizontal_layout_group::preferred_size() {
  const auto kids = layout_children();
  float w = 0.0f, h = 0.0f;
  for (rect_transform* c : kids) {
    const vec2 s = child_size(*this, *c);
    w += s.x;
    h = std::max(h, s.y);
  }
  if (kids.size() > 1) w += spacing * static_cast<float>(kids.size() - 1);
  return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void horizontal_layout_group::set_layout() {
  auto kids = layout_children();
  if (reverse_arrangement) std::reverse(kids.begin(), kids.end());
  const auto* own = get_component<rect_transform>();
  if (!own || kids.empty()) return;
  const vec2 box = own->size();
  const float inner_w = box.x - padding.left - padding.right;
  const float inner_h = box.y - padding.top - padding.bottom;
  std::vector<vec2> sizes;
  float total = spacing * static_cast<float>(kids.size() - 1);
  for (rect_transform* c : kids) {
    sizes.push_back(child_size(*this, *c));
    total += sizes.back().x;
  }
  // Spare width is split equally, not in proportion: widths 100 and 50 with spacing 10 in 300
  // leave 140, so they become 170 and 120.
  if (child_control_width && child_force_expand_width && total < inner_w) {
    const float extra = (inner_w - total) / static_cast<float>(kids.size());
    for (auto& s : sizes) s.x += extra;
    total = inner_w;
  }
  const vec2 align = alignment_fraction();
  // A row that is too wide starts at the left padding whatever the alignment, and overflows to the
  // right.
  float x = padding.left + std::max(0.0f, inner_w - total) * align.x;
  for (std::size_t i = 0; i < kids.size(); ++i) {
    vec2 s = sizes[i];
    if (child_control_height && child_force_expand_height) s.y = inner_h;
    const float y = padding.top + (inner_h - s.y) * align.y;
    place_child(*kids[i], x, y, s, child_control_width, child_control_height);
    x += s.x + spacing;
  }
}

}  // namespace engine::ui
