// lib_safe_area::safe_area_mgr: the screen's safe area (notch, rounded corners) as pixel offsets
// for the resizers, and the orientation event they follow. Offsets are read when the manager is
// made and again by reset.
#pragma once

#include "engine/render/screen.h"
#include "src/framework/core/event.h"

namespace lib_safe_area {

class safe_area_mgr {
 public:
  static constexpr const char* TAG = "lib_safe_area.safe_area_mgr";

  using delegate_refresh = void(engine::screen_orientation in_orientaion);
  ns_custom::event<delegate_refresh> event_refresh;

  static safe_area_mgr& instance();

  bool dispatch_refresh(engine::screen_orientation in_orientaion) { return event_refresh.raise(in_orientaion); }
  // Reads the offsets again; true.
  bool reset();

  // The safe area's left inset, screen pixels.
  float offset_x() const { return offset_x_; }
  // Minus the safe area's bottom inset, screen pixels.
  float offset_y() const { return offset_y_; }
  // The safe area's top inset (screen height minus the safe area's top edge), screen pixels.
  float offset_top() const { return offset_top_; }

 private:
  safe_area_mgr() { reset(); }

  float offset_x_ = 0.0f;
  float offset_y_ = 0.0f;
  float offset_top_ = 0.0f;
};

}  // namespace lib_safe_area
