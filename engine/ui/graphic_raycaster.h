// The hit test of one canvas: which of its graphics lie under a screen point, in drawing order.
// Only graphics of this canvas count (a nested canvas needs a raycaster of its own); a graphic
// is hit when it is active, enabled, a raycast target, not under a canvas group that lets the
// pointer through, inside every rectangle mask above it, and the point is inside its rectangle.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine::ui {

class canvas;

class graphic_raycaster : public component {
 public:
  static constexpr const char* TAG = "engine.ui.graphic_raycaster";

  // Appends this canvas's hits at e.position, top-most first.
  void raycast(const pointer_event_data& e, std::vector<raycast_result>& results);
  ui::canvas* get_canvas() const;
};

}  // namespace engine::ui
