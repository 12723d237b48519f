/*
 * Derives a rectangle from anchors, pivot, size delta and the parent's size, and converts between
 * it and world or screen space. Nothing derived is cached: get_rect asks the parent for its size,
 * which asks its own parent, so a call climbs the chain of parent rectangles. Setters that alter
 * the rectangle's fields also call note_change on the transform, which is how the layout rebuilder
 * learns of them.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

rect_transform& rect_transform::of(game_object& obj) {
  if (auto* r = obj.get_component<rect_transform>()) return *r;
  return *obj.add_component<rect_transform>();
}

rect_transform* rect_transform::parent_rect() const {
  game_object* p = game_obj().parent();
  return p ? p->get_component<rect_transform>() : nullptr;
}

// Takes the point between the two anchors at this pivot's fraction. For a parent spanning x -200
// to 200, anchors 0 and 0.5 lie at -200 and 0, so pivot 0.5 gives -100. With separate anchors the
// result therefore shifts when the pivot does.
vec2 rect_transform::anchor_reference() const {
  const rect_transform* p = parent_rect();
  if (!p) return {};
  const rect pr = p->get_rect();
  const vec2 amin{pr.x + pr.width * anchor_min_.x, pr.y + pr.height * anchor_min_.y};
  const vec2 amax{pr.x + pr.width * anchor_max_.x, pr.y + pr.height * anchor_max_.y};
  return {amin.x + (amax.x - amin.x) * pivot_.x, amin.y + (amax.y - amin.y) * pivot_.y};
}

vec2 rect_transform::anchored_position() const { return transform().local_position().xy() - anchor_reference(); }

void rect_transform::set_anchored_position(vec2 p) {
  const vec3 lp = transform().local_position();
  const vec2 ref = anchor_reference();
  transform().set_local_position({p.x + ref.x, p.y + ref.y, lp.z});
}

void rect_transform::set_anchor_min(vec2 a) { set_anchors(a, anchor_max_); }
void rect_transform::set_anchor_max(vec2 a) { set_anchors(anchor_min_, a); }

void rect_transform::set_anchors(vec2 min, vec2 max) {
  // Must be read before the anchors change, because it is measured from their reference point; the
  // last line reapplies it against the new one.
  const vec2 ap = anchored_position();
  if (min != anchor_min_ || max != anchor_max_) transform().note_change();
  anchor_min_ = min;
  anchor_max_ = max;
  set_anchored_position(ap);
}

void rect_transform::set_size_delta(vec2 s) {
  // An unchanged size leaves no change mark, so a layout that writes the same size again does not
  // trigger another one.
  if (s == size_delta_) return;
  size_delta_ = s;
  transform().note_change();
}

void rect_transform::set_pivot(vec2 p) {
  const rect r = get_rect();
  const vec2 shift{(p.x - pivot_.x) * r.width, (p.y - pivot_.y) * r.height};
  // Rotation and scale of the object itself apply to the pivot's shift in the parent's space.
  const vec3 s = transform().local_scale();
  if (p != pivot_) transform().note_change();
  pivot_ = p;
  const vec3 lp = transform().local_position();
  transform().set_local_position({lp.x + shift.x * s.x, lp.y + shift.y * s.y, lp.z});
}

rect rect_transform::get_rect() const {
  vec2 parent_size{};
  if (const rect_transform* p = parent_rect()) parent_size = p->size();
  return rect_for_parent_size(parent_size);
}

// The size delta is added to the anchored span: parent width 400, anchors 0 to 1 and delta -20
// give width 380, and pivot 0.5 puts the left edge at -190.
rect rect_transform::rect_for_parent_size(vec2 parent_size) const {
  const float w = parent_size.x * (anchor_max_.x - anchor_min_.x) + size_delta_.x;
  const float h = parent_size.y * (anchor_max_.y - anchor_min_.y) + size_delta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// Solves the size formula for the delta: a width of 300 under a 400-wide parent with anchors 0 to
// 1 needs delta -100.
void rect_transform::set_size_with_current_anchors(axis a, float size) {
  vec2 parent_size{};
  if (const rect_transform* p = parent_rect()) parent_size = p->size();
  vec2 delta = size_delta_;
  if (a == axis::horizontal) {
    delta.x = size - parent_size.x * (anchor_max_.x - anchor_min_.x);
  } else {
    delta.y = size - parent_size.y * (anchor_max_.y - anchor_min_.y);
  }
  set_size_delta(delta);
}

void rect_transform::set_size(vec2 s) {
  set_size_with_current_anchors(axis::horizontal, s.x);
  set_size_with_current_anchors(axis::vertical, s.y);
}

std::array<vec3, 4> rect_transform::world_corners() const {
  const rect r = get_rect();
  const auto& t = transform();
  return {t.transform_point({r.x_min(), r.y_min(), 0}), t.transform_point({r.x_min(), r.y_max(), 0}),
          t.transform_point({r.x_max(), r.y_max(), 0}), t.transform_point({r.x_max(), r.y_min(), 0})};
}

rect rect_transform::world_rect() const {
  const auto c = world_corners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // A rotated rectangle can have any corner as its extreme, so all four are compared.
  for (const vec3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return rect::min_max(x0, y0, x1, y1);
}

bool rect_transform::contains_world_point(vec3 world) const {
  // Testing in local space keeps the check exact for rotated or scaled rectangles, unlike testing
  // against world_rect.
  const vec3 local = transform().inverse_transform_point(world);
  return get_rect().contains(local.xy());
}

bool rect_transform::screen_point_to_local(vec2 screen, vec2& out_local) const {
  const canvas* cv = canvas::of(game_obj());
  if (!cv) return false;
  // The root canvas refreshes its placement before any transform below it is read for the
  // conversion. On a false return out_local is left untouched.
  if (canvas* root = const_cast<canvas*>(cv)->root_canvas()) root->refresh_placement();
  out_local = transform().inverse_transform_point(cv->screen_to_canvas_world(screen)).xy();
  return true;
}

bool rect_transform::local_point_to_screen(vec2 local, vec2& out_screen) const {
  const canvas* cv = canvas::of(game_obj());
  if (!cv) return false;
  if (canvas* root = const_cast<canvas*>(cv)->root_canvas()) root->refresh_placement();
  out_screen = cv->canvas_world_to_screen(transform().transform_point(local));
  return true;
}

}  // namespace engine::ui
