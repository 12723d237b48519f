/*
 * Gathers the children a group lays out, detects changed group settings and turns top-left offsets
 * into child positions. Derived groups call layout_children first, work out offsets with
 * alignment_fraction, then hand each child to place_child.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

std::vector<rect_transform*> layout_group::layout_children() const {
  std::vector<rect_transform*> out;
  for (engine::transform* t : transform().children()) {
    game_object& c = t->game_obj();
    if (!c.alive() || !c.active_self()) continue;
    auto* rt = c.get_component<rect_transform>();
    if (!rt) continue;
    // A disabled layout element is ignored here, so its child stays in the layout.
    if (auto* le = c.get_component<layout_element>(); le && le->is_active_and_enabled() && le->ignore_layout) continue;
    out.push_back(rt);
  }
  return out;
}

bool layout_group::settings_changed() {
  return differs(seen_, settings{padding, spacing, child_alignment, child_control_width, child_control_height,
                                 child_force_expand_width, child_force_expand_height});
}

vec2 layout_group::alignment_fraction() const {
  // Reads the anchor's value as row * 3 + column: 5 gives column 2, row 1, so {1, 0.5}.
  const int a = static_cast<int>(child_alignment);
  return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

void layout_group::place_child(rect_transform& child, float x, float y, vec2 size, bool set_w, bool set_h) {
  if (set_w) child.set_size_with_current_anchors(axis::horizontal, size.x);
  if (set_h) child.set_size_with_current_anchors(axis::vertical, size.y);
  const rect_transform* own = get_component<rect_transform>();
  const rect r = own ? own->get_rect() : rect{};
  // Read after the resizing above, since the pivot's offset depends on the final size. With top
  // 40, height 40 and pivot 0.5, local y is 20.
  const vec2 s = child.size();
  const vec2 p = child.pivot();
  const float left = r.x_min() + x;
  const float top = r.y_max() - y;
  const vec3 lp = child.transform().local_position();
  child.transform().set_local_position({left + s.x * p.x, top - s.y + s.y * p.y, lp.z});
}

}  // namespace engine::ui
