// lib_safe_area::orientation_checker: polls the screen orientation once a second of real time and,
// when it turns within the allowed family (portrait or landscape), tells the safe-area resizers
// and the move tweens to lay themselves out again. Survives scene loads.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/render/screen.h"

namespace lib_safe_area {

class orientation_checker : public engine::component {
 public:
  static constexpr const char* TAG = "lib_safe_area.orientation_checker";
  using orientation = engine::screen_orientation;

  // Normalises the allowed family: upside-down portrait counts as portrait, right as left.
  bool check_exception();
  bool is_proper_orientation(orientation in_orientation) const;
  static bool is_proper_orientation_portrait(orientation in_orientation) {
    return in_orientation == orientation::portrait || in_orientation == orientation::portrait_upside_down;
  }
  static bool is_proper_orientaion_landscape(orientation in_orientation) {
    return in_orientation == orientation::landscape_left || in_orientation == orientation::landscape_right;
  }

  orientation default_orientation() const { return default_orientation_; }
  void set_default_orientation(orientation in_value) { default_orientation_ = in_value; }
  orientation current_orientation() const { return current_orientation_; }

  // One poll: accepts a new orientation of the family and raises the refresh events.
  bool check_orientation();

 protected:
  void start() override;

 private:
  engine::routine poll();

  orientation default_orientation_ = orientation::portrait;
  orientation current_orientation_ = orientation::portrait;
};

}  // namespace lib_safe_area
