/*
 * Funnels changes from code, pointer and range through set(), which clamps, rounds, stores,
 * redraws the fill and then notifies, in that order. A pointer position becomes a 0..1 fraction
 * along the direction, and the fill shows the value's fraction through its anchors.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// A reversed range collapses onto min: (10, 5) gives 10 and 10, and the value then becomes 10.
void slider::set_range(float min, float max) {
  if (std::isnan(min) || std::isnan(max)) return;
  min_ = min;
  max_ = max < min ? min : max;
  set(value_, true);
}

void slider::set_whole_numbers(bool v) {
  whole_ = v;
  set(value_, true);
}

void slider::set(float v, bool notify) {
  // NaN would slip through the clamp, as both comparisons are false.
  if (std::isnan(v)) return;
  float c = v < min_ ? min_ : (v > max_ ? max_ : v);
  if (whole_) c = std::round(c);
  if (c == value_) return;
  value_ = c;
  update_visuals();
  if (notify) on_value_changed_.invoke(value_);
}

// An empty range reads as 0 instead of dividing by zero.
float slider::normalized_value() const { return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_); }

void slider::set_normalized_value(float t) { set_value(min_ + (max_ - min_) * t); }

void slider::set_fill_rect(rect_transform* r) {
  fill_ = ref<rect_transform>(r);
  update_visuals();
}

void slider::update_visuals() {
  rect_transform* f = fill_.get();
  if (!f) return;
  const float t = normalized_value();
  switch (direction_) {
    case slider_direction::left_to_right: f->set_anchors({0, 0}, {t, 1}); break;
    // Grows from the far edge: a t of 0.25 spans 0.75 to 1.
    case slider_direction::right_to_left: f->set_anchors({1 - t, 0}, {1, 1}); break;
    case slider_direction::bottom_to_top: f->set_anchors({0, 0}, {1, t}); break;
    case slider_direction::top_to_bottom: f->set_anchors({0, 1 - t}, {1, 1}); break;
  }
}

void slider::update_from_pointer(const pointer_event_data& e) {
  const auto* rt = get_component<rect_transform>();
  const canvas* cv = canvas::of(game_obj());
  if (!rt || !cv) return;
  const vec3 local = transform().inverse_transform_point(cv->screen_to_canvas_world(e.position));
  const rect r = rt->get_rect();
  float t = 0.0f;
  switch (direction_) {
    // With r starting at -100 and 200 wide, a local.x of 50 gives 0.75, or 0.25 right to left; an
    // empty rectangle gives 0.
    case slider_direction::left_to_right: t = r.width > 0 ? (local.x - r.x) / r.width : 0; break;
    case slider_direction::right_to_left: t = r.width > 0 ? 1 - (local.x - r.x) / r.width : 0; break;
    case slider_direction::bottom_to_top: t = r.height > 0 ? (local.y - r.y) / r.height : 0; break;
    case slider_direction::top_to_bottom: t = r.height > 0 ? 1 - (local.y - r.y) / r.height : 0; break;
  }
  set_normalized_value(t < 0 ? 0 : (t > 1 ? 1 : t));
}

void slider::on_pointer_down(pointer_event_data& e) {
  // The base sets the pressed state first; the value then jumps to the pointer without waiting for
  // a drag.
  selectable::on_pointer_down(e);
  if (is_interactable()) update_from_pointer(e);
}

void slider::on_drag(pointer_event_data& e) {
  if (is_interactable()) update_from_pointer(e);
}

}  // namespace engine::ui
