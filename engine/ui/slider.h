// A value between min and max set by dragging along the slider's rectangle (or from code): the
// value is clamped, rounded when whole numbers are asked for, and on_value_changed hears each
// change. The fill rectangle (anchored from the start edge) shows the normalised value.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/initialize_potential_drag_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class rect_transform;

enum class slider_direction { left_to_right, right_to_left, bottom_to_top, top_to_bottom };

class slider : public selectable, public drag_handler, public initialize_potential_drag_handler {
 public:
  static constexpr const char* TAG = "engine.ui.slider";

  float min_value() const { return min_; }
  float max_value() const { return max_; }
  void set_range(float min, float max);
  bool whole_numbers() const { return whole_; }
  void set_whole_numbers(bool v);
  float value() const { return value_; }
  void set_value(float v) { set(v, true); }
  void set_value_without_notify(float v) { set(v, false); }
  float normalized_value() const;
  void set_normalized_value(float t);
  slider_direction direction() const { return direction_; }
  void set_direction(slider_direction d) { direction_ = d; }

  rect_transform* fill_rect() const { return fill_.get(); }
  void set_fill_rect(rect_transform* r);

  ui_event<float>& on_value_changed() { return on_value_changed_; }

  void on_pointer_down(pointer_event_data& e) override;
  void on_drag(pointer_event_data& e) override;
  void on_initialize_potential_drag(pointer_event_data& e) override { e.use_drag_threshold = false; }

 private:
  void set(float v, bool notify);
  void update_from_pointer(const pointer_event_data& e);
  void update_visuals();

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_ = false;
  float value_ = 0.0f;
  slider_direction direction_ = slider_direction::left_to_right;
  ref<rect_transform> fill_;
  ui_event<float> on_value_changed_;
};

}  // namespace engine::ui
