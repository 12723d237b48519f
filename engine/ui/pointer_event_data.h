// The state of one pointer (the primary finger or the left mouse button) as the event system
// tracks it from press to release: positions, the object pressed (the one that took the press)
// and the raw object under the press, the drag target, and the hit under the pointer now.
// Game code may make one for a hit test of its own (event_system::raycast_all).
#pragma once

#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/ui/raycast_result.h"

namespace engine::ui {

class pointer_event_data {
 public:
  vec2 position{};
  vec2 delta{};
  vec2 press_position{};
  vec2 scroll_delta{};
  ref<game_object> pointer_press;      // the object that handles the press (down or click)
  ref<game_object> raw_pointer_press;  // the object hit at the press
  ref<game_object> pointer_drag;       // the drag handler found at the press
  raycast_result pointer_current_raycast;
  raycast_result pointer_press_raycast;
  bool eligible_for_click = false;
  bool dragging = false;
  bool use_drag_threshold = true;
  int click_count = 0;

  // The object under the pointer now.
  game_object* current_object() const { return pointer_current_raycast.game_obj.get(); }
};

}  // namespace engine::ui
