// lib_safe_area::position_resizer: keeps a UI element anchored to a screen edge clear of the
// notch: its laid-out position plus the safe-area inset of that edge for the orientation. The
// top inset is measured in canvas units (screen pixels over the canvas scale), since a scaled
// canvas would otherwise shift the element by too much or too little.
#pragma once

#include "engine/core/vec2.h"
#include "engine/render/screen.h"
#include "src/framework/core/component_custom_callback.h"

namespace lib_safe_area {

class position_resizer : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "lib_safe_area.position_resizer";
  enum class dir : int { LEFT = 0, RIGHT = 1, TOP = 2 };

  bool add_event() override;
  bool remove_event() override;

  // Remembers the current anchored position; false without a UI rectangle.
  bool set_default_pos();
  bool refresh();
  bool refresh(engine::screen_orientation in_orientation);
  bool set_pos(float in_diff_pos_x, float in_diff_pos_y);
  bool stop_tween_move2();
  void onRefresh(engine::screen_orientation in_orientation);

  dir get_dir() const { return dir_; }
  void set_dir(dir in_value) { dir_ = in_value; }
  float default_x() const { return default_x_; }
  float default_y() const { return default_y_; }

 protected:
  void awake() override;

 private:
  // The canvas scale above this element, 1 without a canvas.
  float canvas_scale() const;

  dir dir_ = dir::LEFT;
  float default_x_ = 0.0f;
  float default_y_ = 0.0f;
};

}  // namespace lib_safe_area
