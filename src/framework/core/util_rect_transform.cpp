/*
 * Converts between the ways a layout rectangle can be described: anchored position and size delta,
 * corner offsets, edge insets and world corners. The edge setters all pass through set_offset_min
 * or set_offset_max, which move one corner and hold the opposite one still. The root-relative
 * calculation climbs the parents, briefly changing anchors at each level to read a position and
 * then restoring them. No state is kept between calls, but the elements passed in are edited in
 * place.
 */
#include "src/framework/core/util_rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

using engine::vec2;
using engine::vec3;
using engine::ui::rect_transform;

vec2 util_rect_transform::calc_pos_anchored(const rect_transform* in_rect_transform) const {
  if (!in_rect_transform) return {};
  return in_rect_transform->anchored_position();
}

vec2 util_rect_transform::calc_pos_anchored(const rect_transform* in_rect_transform, float in_scale_x,
                                            float in_scale_y) const {
  // Refusing scales of 0 or less also keeps the divisions below from dividing by zero. Position
  // (200, 100) with scales 2 and 0.5 gives (100, 200).
  if (!in_rect_transform || in_scale_x <= 0.0f || in_scale_y <= 0.0f) return {};
  const vec2 pos = in_rect_transform->anchored_position();
  return {pos.x / in_scale_x, pos.y / in_scale_y};
}

vec2 util_rect_transform::calc_size(const rect_transform* in_rect_transform) const {
  if (!in_rect_transform) return {};
  const vec2 size = in_rect_transform->size();
  // Only the element's own scale enters; scales of its parents are not multiplied in.
  const vec3 scale = in_rect_transform->transform().local_scale();
  return {size.x * scale.x, size.y * scale.y};
}

vec2 util_rect_transform::calc_pos_using_root(rect_transform* in_rect_transform, float in_target_pivot_x,
                                              float in_target_pivot_y, float in_target_anchor_min_x,
                                              float in_target_anchor_min_y, float in_target_anchor_max_x,
                                              float in_target_anchor_max_y) const {
  vec2 pos{};
  if (!in_rect_transform) return pos;
  // The topmost layout rectangle above the element.
  const rect_transform* root = in_rect_transform;
  while (const rect_transform* up = root->parent_rect()) root = up;
  calc_pos_using_root_internal(in_rect_transform, root, {in_target_pivot_x, in_target_pivot_y},
                               {in_target_anchor_min_x, in_target_anchor_min_y},
                               {in_target_anchor_max_x, in_target_anchor_max_y}, pos);
  return pos;
}

vec2 util_rect_transform::calc_pos_using_root(rect_transform* in_rect_transform, float in_target_pivot_x,
                                              float in_target_pivot_y, ANCHOR_PRESET in_target_anchor_preset) const {
  const vec2 lo = logic::enums::get_anchor_min(in_target_anchor_preset);
  const vec2 hi = logic::enums::get_anchor_max(in_target_anchor_preset);
  return calc_pos_using_root(in_rect_transform, in_target_pivot_x, in_target_pivot_y, lo.x, lo.y, hi.x, hi.y);
}

// Sums, from the element up to the child directly below in_root, the anchored position each level
// would have with the target anchors, plus a pivot correction. The root's own position is not
// added. Since out_pos is added to, the caller must start it at zero.
bool util_rect_transform::calc_pos_using_root_internal(rect_transform* in_rect_transform, const rect_transform* in_root,
                                                       vec2 in_target_pivot, vec2 in_target_anchor_min,
                                                       vec2 in_target_anchor_max, vec2& out_pos) const {
  rect_transform* rt = in_rect_transform;
  while (rt) {
    rect_transform* parent = rt->parent_rect();
    if (!rt->transform().parent() || !parent) return false;
    engine::transform& tr = rt->transform();
    // Saved before the anchors change, because the element must stay in the same place while its
    // anchored position is read against other anchors.
    const vec3 local = tr.local_position();
    const vec2 anchor_min = rt->anchor_min();
    const vec2 anchor_max = rt->anchor_max();
    rt->set_anchors(in_target_anchor_min, in_target_anchor_max);
    // Putting the local position back after the anchor change makes anchored_position() below
    // describe the old place in terms of the target anchors.
    tr.set_local_position(local);
    out_pos += rt->anchored_position();
    // Anchors are restored before the position; in the reverse order the anchor change could shift
    // the element again.
    rt->set_anchors(anchor_min, anchor_max);
    tr.set_local_position(local);
    // Measured only after the original anchors are back, since the size of a stretched rectangle
    // depends on them.
    const vec2 size = calc_size(rt);
    const vec2 pivot = rt->pivot();
    // Moves the point from the element's pivot to the target pivot: a 100 by 40 element with pivot
    // (0.5, 0.5) and target (0, 0) adds (-50, -20).
    out_pos += vec2{size.x * (in_target_pivot.x - pivot.x), size.y * (in_target_pivot.y - pivot.y)};
    if (parent == in_root) return false;
    rt = parent;
  }
  return false;
}

bool util_rect_transform::set_pos_ui(engine::game_object* in_game_obj, float in_pos_x, float in_pos_y) const {
  if (!in_game_obj) return false;
  auto* rt = in_game_obj->get_component<rect_transform>();
  if (!rt) return false;
  rt->set_anchored_position({in_pos_x, in_pos_y});
  return true;
}

std::array<vec3, 4> util_rect_transform::get_corner_world_pos(const rect_transform* in_rect_transform) const {
  if (!in_rect_transform) return {};
  return in_rect_transform->world_corners();
}

vec3 util_rect_transform::get_center_world_pos(const rect_transform* in_rect_transform) const {
  if (!in_rect_transform) return {};
  const auto corners = in_rect_transform->world_corners();
  // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre: (0, 0) and (4, 2)
  // give (2, 1). The depth is taken from corner 0, not averaged.
  return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f, corners[0].z};
}

// The pivot tells which share of the size lies below the anchored position. On one axis, position
// 10, size delta 100 and pivot 0.5 give -40 here and 60 in offset_max.
vec2 util_rect_transform::offset_min(const rect_transform& in_rt) {
  const vec2 pos = in_rt.anchored_position();
  const vec2 size = in_rt.size_delta();
  const vec2 pivot = in_rt.pivot();
  return {pos.x - size.x * pivot.x, pos.y - size.y * pivot.y};
}

vec2 util_rect_transform::offset_max(const rect_transform& in_rt) {
  const vec2 pos = in_rt.anchored_position();
  const vec2 size = in_rt.size_delta();
  const vec2 pivot = in_rt.pivot();
  return {pos.x + size.x * (1.0f - pivot.x), pos.y + size.y * (1.0f - pivot.y)};
}

// Moves the lower left corner and keeps the upper right. With position 10, size delta 100 and
// pivot 0.5, moving the minimum from -40 to -20 is a shift of 20: the size delta becomes 80 and
// the position 20, so the maximum stays 60.
void util_rect_transform::set_offset_min(rect_transform& in_rt, vec2 in_value) {
  // The shift must be taken before either write, as offset_min reads both values that change.
  const vec2 shift = in_value - offset_min(in_rt);
  const vec2 pivot = in_rt.pivot();
  in_rt.set_size_delta(in_rt.size_delta() - shift);
  in_rt.set_anchored_position(in_rt.anchored_position() + vec2{shift.x * (1.0f - pivot.x), shift.y * (1.0f - pivot.y)});
}

// The mirror case: the size grows with the shift and the position follows by the pivot's share.
// Moving the maximum from 60 to 80 in the same example gives size delta 120 and position 20, and
// the minimum stays -40.
void util_rect_transform::set_offset_max(rect_transform& in_rt, vec2 in_value) {
  const vec2 shift = in_value - offset_max(in_rt);
  const vec2 pivot = in_rt.pivot();
  in_rt.set_size_delta(in_rt.size_delta() + shift);
  in_rt.set_anchored_position(in_rt.anchored_position() + vec2{shift.x * pivot.x, shift.y * pivot.y});
}

bool util_rect_transform::set_left(rect_transform* in_rect_transform, float in_value) const {
  if (!in_rect_transform) return false;
  // Passing the current y back makes the vertical shift zero, so only the left edge moves.
  set_offset_min(*in_rect_transform, {in_value, offset_min(*in_rect_transform).y});
  return true;
}

bool util_rect_transform::set_right(rect_transform* in_rect_transform, float in_value) const {
  if (!in_rect_transform) return false;
  // Offsets grow to the right, so an inward inset is negated: 30 puts the right edge at offset
  // -30.
  set_offset_max(*in_rect_transform, {-in_value, offset_max(*in_rect_transform).y});
  return true;
}

bool util_rect_transform::set_top(rect_transform* in_rect_transform, float in_value) const {
  if (!in_rect_transform) return false;
  // Negated for the same reason, as offsets grow upwards; the x passed back keeps the right edge
  // in place.
  set_offset_max(*in_rect_transform, {offset_max(*in_rect_transform).x, -in_value});
  return true;
}

bool util_rect_transform::set_bottom(rect_transform* in_rect_transform, float in_value) const {
  if (!in_rect_transform) return false;
  set_offset_min(*in_rect_transform, {offset_min(*in_rect_transform).x, in_value});
  return true;
}

bool util_rect_transform::set_size(rect_transform* in_rect_transform, float in_width, float in_height) const {
  if (!in_rect_transform) return false;
  const vec2 current = in_rect_transform->size();
  // Each axis is chosen separately: width 0 and height 50 on a 120 by 30 element write (120, 50).
  in_rect_transform->set_size_delta({in_width > 0.0f ? in_width : current.x, in_height > 0.0f ? in_height : current.y});
  return true;
}

bool util_rect_transform::set_size(engine::game_object* in_game_obj, float in_width, float in_height) const {
  if (!in_game_obj) return false;
  auto* rt = in_game_obj->get_component<rect_transform>();
  if (!rt) return false;
  return set_size(rt, in_width, in_height);
}
