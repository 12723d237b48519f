/*
 * Turns drags, wheel steps and leftover velocity into anchored positions of the content. Geometry
 * is compared in the viewport's local space: calculate_offset gives the correction that closes a
 * gap at an edge, and its callers decide how much of it to apply. Moves end in
 * set_content_position, which enforces the axis switches and raises the event. During a drag
 * late_update samples the velocity that it later uses to glide.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Distance shown past the edge for a pull of over: it keeps the sign, grows ever more slowly and
// stays below view_size. A pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float rubber_delta(float over, float view_size) {
  if (view_size <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / ((std::fabs(over) * 0.55f / view_size) + 1.0f)) * view_size * (over < 0 ? -1.0f : 1.0f);
}

float axis_of(vec2 v, int a) { return a == 0 ? v.x : v.y; }

}  // namespace

void scroll_rect::set_content(rect_transform* c) { content_ = ref<rect_transform>(c); }
void scroll_rect::set_viewport(rect_transform* v) { viewport_ = ref<rect_transform>(v); }

rect_transform* scroll_rect::viewport() const {
  if (rect_transform* v = viewport_.get()) return v;
  return get_component<rect_transform>();
}

rect scroll_rect::view_bounds() const {
  const rect_transform* v = viewport();
  return v ? v->get_rect() : rect{};
}

rect scroll_rect::content_bounds() const {
  const rect_transform* c = content_.get();
  const rect_transform* v = viewport();
  if (!c || !v) return {};
  const auto corners = c->world_corners();
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (int i = 0; i < 4; ++i) {
    const vec3 p = v->transform().inverse_transform_point(corners[static_cast<std::size_t>(i)]);
    // Start from a real corner; the zeros would otherwise pull the origin into the box.
    if (i == 0) {
      x0 = x1 = p.x;
      y0 = y1 = p.y;
    }
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return rect::min_max(x0, y0, x1, y1);
}

vec2 scroll_rect::calculate_offset(vec2 delta) const {
  vec2 offset{};
  if (movement_ == movement_type::unrestricted || !content_) return offset;
  const rect view = view_bounds();
  rect b = content_bounds();
  const vec2 pivot = content_->pivot();
  // Content smaller than the view counts as view-sized around its pivot, so it rests in place.
  if (b.width < view.width) {
    // Content 60 wide at x 20 with pivot 0.5 in a 0..100 view grows by 40 to 0..100, so its offset
    // is 0.
    const float grow = view.width - b.width;
    b = rect(b.x - grow * pivot.x, b.y, view.width, b.height);
  }
  if (b.height < view.height) {
    const float grow = view.height - b.height;
    b = rect(b.x, b.y - grow * pivot.y, b.width, view.height);
  }
  // The box is now at least view-sized, so only one edge per axis can show a gap. With a 0..100
  // view and content at 0..300, a delta of 30 puts min at 30 and yields -30.
  if (horizontal_) {
    const float min = b.x_min() + delta.x;
    const float max = b.x_max() + delta.x;
    if (min > view.x_min()) offset.x = view.x_min() - min;
    else if (max < view.x_max()) offset.x = view.x_max() - max;
  }
  if (vertical_) {
    const float min = b.y_min() + delta.y;
    const float max = b.y_max() + delta.y;
    if (max < view.y_max()) offset.y = view.y_max() - max;
    else if (min > view.y_min()) offset.y = view.y_min() - min;
  }
  return offset;
}

void scroll_rect::set_content_position(vec2 p) {
  rect_transform* c = content_.get();
  if (!c) return;
  vec2 cur = c->anchored_position();
  if (!horizontal_) p.x = cur.x;
  if (!vertical_) p.y = cur.y;
  // An unchanged position raises no event.
  if (p == cur) return;
  c->set_anchored_position(p);
  on_value_changed_.invoke(normalized_position());
}

vec2 scroll_rect::pointer_in_view(vec2 screen) const {
  const rect_transform* v = viewport();
  const canvas* cv = canvas::of(game_obj());
  if (!v || !cv) return screen;
  return v->transform().inverse_transform_point(cv->screen_to_canvas_world(screen)).xy();
}

void scroll_rect::on_initialize_potential_drag(pointer_event_data&) { velocity_ = {}; }

void scroll_rect::on_begin_drag(pointer_event_data& e) {
  if (!is_active_and_enabled() || !content_) return;
  pointer_start_ = pointer_in_view(e.position);
  content_start_ = content_->anchored_position();
  dragging_ = true;
}

void scroll_rect::on_drag(pointer_event_data& e) {
  if (!dragging_ || !content_) return;
  const vec2 local = pointer_in_view(e.position);
  // Measured from the start of the drag, not from the last event, so the resistance below does not
  // build on itself.
  vec2 pos = content_start_ + (local - pointer_start_);
  // content_bounds reflects the current position, so the delta has to be relative to it.
  const vec2 offset = calculate_offset(pos - content_->anchored_position());
  if (movement_ != movement_type::unrestricted) pos += offset;
  if (movement_ == movement_type::elastic) {
    // Past the edge the content follows the finger with growing resistance.
    const rect view = view_bounds();
    // The offset has put pos on the edge; subtracting the damped part lets it out again on the
    // side of the pull.
    if (offset.x != 0.0f) pos.x -= rubber_delta(offset.x, view.width);
    if (offset.y != 0.0f) pos.y -= rubber_delta(offset.y, view.height);
  }
  set_content_position(pos);
}

void scroll_rect::on_end_drag(pointer_event_data&) { dragging_ = false; }

void scroll_rect::on_scroll(pointer_event_data& e) {
  if (!is_active_and_enabled() || !content_) return;
  vec2 delta = e.scroll_delta;
  // A wheel turned up shows what lies above: the content moves down.
  delta.y = -delta.y;
  // With one axis allowed, the stronger wheel direction drives it: a scroll_delta of (3, 1) on a
  // vertical view becomes (0, 3).
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  vec2 pos = content_->anchored_position() + delta * scroll_sensitivity_;
  if (movement_ == movement_type::clamped) pos += calculate_offset(pos - content_->anchored_position());
  set_content_position(pos);
}

void scroll_rect::late_update() {
  rect_transform* c = content_.get();
  if (!c) return;
  const float dt = app().unscaled_delta_time();
  if (dt <= 0.0f) return;
  // A zero delta asks how far out of bounds the content is right now.
  const vec2 offset = calculate_offset({});
  if (!dragging_ && (offset != vec2{} || velocity_ != vec2{})) {
    vec2 pos = c->anchored_position();
    for (int a = 0; a < 2; ++a) {
      float p = axis_of(pos, a);
      float v = axis_of(velocity_, a);
      const float off = axis_of(offset, a);
      // Each frame closes a share of the gap that remains: a fifth with dt 0.02 and elasticity_
      // 0.1. The velocity is dropped so that it does not work against the spring.
      if (movement_ == movement_type::elastic && off != 0.0f) {
        // Springs back over about `elasticity` seconds.
        const float k = elasticity_ > 0.0f ? std::min(1.0f, dt / elasticity_) : 1.0f;
        p += off * k;
        v = 0.0f;
      } else if (inertia_) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.135,
        // a speed of 100 falls to 13.5.
        v *= std::pow(deceleration_rate_, dt);
        if (std::fabs(v) < 1.0f) v = 0.0f;
        p += v * dt;
      } else {
        v = 0.0f;
      }
      if (a == 0) {
        pos.x = p;
        velocity_.x = v;
      } else {
        pos.y = p;
        velocity_.y = v;
      }
    }
    if (movement_ == movement_type::clamped) pos += calculate_offset(pos - c->anchored_position());
    set_content_position(pos);
  }
  if (dragging_ && inertia_ && has_prev_) {
    const vec2 now = (c->anchored_position() - prev_position_) / dt;
    // Blending smooths out jitter: at dt 0.02 the newest speed counts for a fifth.
    velocity_ = vec2::lerp(velocity_, now, std::min(1.0f, dt * 10.0f));
  }
  prev_position_ = c->anchored_position();
  has_prev_ = true;
}

void scroll_rect::on_disable() {
  dragging_ = false;
  velocity_ = {};
}

// Share of the hidden width that lies left of the view: content at -50..250 in a 0..100 view gives
// 50 / 200 = 0.25. An elastic overshoot reads outside 0..1.
float scroll_rect::horizontal_normalized_position() const {
  const rect view = view_bounds();
  const rect b = content_bounds();
  if (b.width <= view.width) return view.x_min() > b.x_min() ? 1.0f : 0.0f;
  return (view.x_min() - b.x_min()) / (b.width - view.width);
}

float scroll_rect::vertical_normalized_position() const {
  const rect view = view_bounds();
  const rect b = content_bounds();
  if (b.height <= view.height) return view.y_min() > b.y_min() ? 1.0f : 0.0f;
  return (view.y_min() - b.y_min()) / (b.height - view.height);
}

// Inverse of the getters: 0.25 with 200 hidden and a view starting at 0 wants the content's edge
// at -50, and the content shifts by the difference. The value is not clamped.
void scroll_rect::set_normalized_axis(int axis, float value) {
  rect_transform* c = content_.get();
  if (!c || std::isnan(value)) return;
  const rect view = view_bounds();
  const rect b = content_bounds();
  const float hidden = axis == 0 ? b.width - view.width : b.height - view.height;
  const float want_min = (axis == 0 ? view.x_min() : view.y_min()) - value * hidden;
  const float shift = want_min - (axis == 0 ? b.x_min() : b.y_min());
  vec2 pos = c->anchored_position();
  if (axis == 0) pos.x += shift;
  else pos.y += shift;
  const bool h = horizontal_, v = vertical_;
  horizontal_ = vertical_ = true;  // setting from code works on either axis
  set_content_position(pos);
  horizontal_ = h;
  vertical_ = v;
  velocity_ = {};
}

// The axes move one after the other, so listeners can hear two events, the first with only x
// changed.
void scroll_rect::set_normalized_position(vec2 p) {
  set_normalized_axis(0, p.x);
  set_normalized_axis(1, p.y);
}

}  // namespace engine::ui
