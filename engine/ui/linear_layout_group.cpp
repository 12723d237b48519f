/*
 * Lays children out in a line, with one body serving rows and columns: along and across pick the
 * vector component that vertical_ selects. preferred_size and set_layout both measure through
 * child_size, so the size a group asks for matches the one it fills before any expansion. A child
 * that is itself a group is measured through layout_rebuilder, which calls back into that group's
 * preferred_size.
 */
#include "engine/ui/linear_layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
vec2 child_size(layout_group& g, rect_transform& c) {
  const vec2 pref = layout_rebuilder::preferred_size(c);
  const vec2 cur = c.size();
  return {g.child_control_width ? pref.x : cur.x, g.child_control_height ? pref.y : cur.y};
}
// Returns a reference, so callers add to or overwrite the chosen component in place.
float& along(vec2& v, bool vertical) { return vertical ? v.y : v.x; }
float& across(vec2& v, bool vertical) { return vertical ? v.x : v.y; }
}  // namespace

vec2 linear_layout_group::preferred_size() {
  const auto kids = layout_children();
  vec2 total{};
  for (rect_transform* c : kids) {
    vec2 s = child_size(*this, *c);
    along(total, vertical_) += along(s, vertical_);
    across(total, vertical_) = std::max(across(total, vertical_), across(s, vertical_));
  }
  // Gaps lie only between children: three 20-wide children with spacing 5 and padding 10 on both
  // sides need 60 + 10 + 20 = 90. The guard keeps the unsigned count from wrapping when there are
  // none.
  if (kids.size() > 1) along(total, vertical_) += spacing * static_cast<float>(kids.size() - 1);
  return {total.x + padding.left + padding.right, total.y + padding.top + padding.bottom};
}

void linear_layout_group::set_layout() {
  auto kids = layout_children();
  if (reverse_arrangement) std::reverse(kids.begin(), kids.end());
  const auto* own = get_component<rect_transform>();
  if (!own || kids.empty()) return;
  const vec2 box = own->size();
  vec2 inner{box.x - padding.left - padding.right, box.y - padding.top - padding.bottom};
  const bool control_along = vertical_ ? child_control_height : child_control_width;
  const bool expand_along = vertical_ ? child_force_expand_height : child_force_expand_width;
  const bool control_across = vertical_ ? child_control_width : child_control_height;
  const bool expand_across = vertical_ ? child_force_expand_width : child_force_expand_height;

  std::vector<vec2> sizes;
  float total = spacing * static_cast<float>(kids.size() - 1);
  for (rect_transform* c : kids) {
    sizes.push_back(child_size(*this, *c));
    total += along(sizes.back(), vertical_);
  }
  const float inner_along = along(inner, vertical_);
  // Children only grow here, never shrink. Inner width 200 with two 50-wide children and spacing
  // 10 totals 110, so each gains 45. Setting total to the inner length then leaves no slack for
  // alignment.
  if (control_along && expand_along && total < inner_along) {
    const float extra = (inner_along - total) / static_cast<float>(kids.size());
    for (auto& s : sizes) along(s, vertical_) += extra;
    total = inner_along;
  }
  vec2 align = alignment_fraction();
  const vec2 start{padding.left, padding.top};
  // When the children overflow, the slack is clamped to zero and the line starts at the leading
  // padding, whatever the alignment.
  float pos = (vertical_ ? start.y : start.x) + std::max(0.0f, inner_along - total) * along(align, vertical_);
  for (std::size_t i = 0; i < kids.size(); ++i) {
    vec2 s = sizes[i];
    if (control_across && expand_across) across(s, vertical_) = across(inner, vertical_);
    const float cross = (vertical_ ? start.x : start.y) +
                        (across(inner, vertical_) - across(s, vertical_)) * across(align, vertical_);
    const float x = vertical_ ? cross : pos;
    const float y = vertical_ ? pos : cross;
    place_child(*kids[i], x, y, s, child_control_width, child_control_height);
    pos += along(s, vertical_) + spacing;
  }
}

}  // namespace engine::ui
