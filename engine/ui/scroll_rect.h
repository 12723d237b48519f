// A scroll view: its content rectangle moves inside the viewport when dragged or wheeled, on
// the axes allowed. Clamped movement keeps the content covering the viewport; elastic lets it
// overshoot with resistance and springs back; inertia keeps a released drag moving and slows it
// (unscaled time, so a paused game still scrolls its menus). The normalised position is 0..1
// per axis (0 = left / bottom). on_value_changed hears it whenever the content moves.
#pragma once

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/ui/begin_drag_handler.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/end_drag_handler.h"
#include "engine/ui/initialize_potential_drag_handler.h"
#include "engine/ui/scroll_handler.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class rect_transform;

enum class movement_type { unrestricted, elastic, clamped };

class scroll_rect : public component,
                    public initialize_potential_drag_handler,
                    public begin_drag_handler,
                    public drag_handler,
                    public end_drag_handler,
                    public scroll_handler {
 public:
  static constexpr const char* TAG = "engine.ui.scroll_rect";

  rect_transform* content() const { return content_.get(); }
  void set_content(rect_transform* c);
  // The viewport, else the scroll view's own rectangle.
  rect_transform* viewport() const;
  void set_viewport(rect_transform* v);

  bool horizontal() const { return horizontal_; }
  void set_horizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void set_vertical(bool v) { vertical_ = v; }
  movement_type get_movement_type() const { return movement_; }
  void set_movement_type(movement_type m) { movement_ = m; }
  float elasticity() const { return elasticity_; }
  void set_elasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void set_inertia(bool v) { inertia_ = v; }
  float deceleration_rate() const { return deceleration_rate_; }
  void set_deceleration_rate(float r) { deceleration_rate_ = r; }
  float scroll_sensitivity() const { return scroll_sensitivity_; }
  void set_scroll_sensitivity(float s) { scroll_sensitivity_ = s; }

  vec2 velocity() const { return velocity_; }
  void set_velocity(vec2 v) { velocity_ = v; }
  void stop_movement() { velocity_ = {}; }
  bool is_dragging() const { return dragging_; }

  vec2 normalized_position() const { return {horizontal_normalized_position(), vertical_normalized_position()}; }
  void set_normalized_position(vec2 p);
  float horizontal_normalized_position() const;
  void set_horizontal_normalized_position(float v) { set_normalized_axis(0, v); }
  float vertical_normalized_position() const;
  void set_vertical_normalized_position(float v) { set_normalized_axis(1, v); }

  // The content's rectangle in the viewport's local space.
  rect content_bounds() const;
  rect view_bounds() const;

  ui_event<vec2>& on_value_changed() { return on_value_changed_; }

  void on_initialize_potential_drag(pointer_event_data& e) override;
  void on_begin_drag(pointer_event_data& e) override;
  void on_drag(pointer_event_data& e) override;
  void on_end_drag(pointer_event_data& e) override;
  void on_scroll(pointer_event_data& e) override;

 protected:
  void late_update() override;
  void on_disable() override;

 private:
  vec2 pointer_in_view(vec2 screen) const;
  // How far the content must move (per axis) to satisfy the movement rule after moving by delta.
  vec2 calculate_offset(vec2 delta) const;
  void set_content_position(vec2 p);
  void set_normalized_axis(int axis, float value);

  ref<rect_transform> content_;
  ref<rect_transform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  movement_type movement_ = movement_type::elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_rate_ = 0.135f;
  float scroll_sensitivity_ = 1.0f;
  vec2 velocity_{};
  bool dragging_ = false;
  vec2 pointer_start_{};
  vec2 content_start_{};
  vec2 prev_position_{};
  bool has_prev_ = false;
  ui_event<vec2> on_value_changed_;
};

}  // namespace engine::ui
