// Turns the scene's state into the list of things the window draws this frame, back to front,
// in window pixels (the screen's size, origin at the top left). World renderers (sprites, rigs,
// particles) are seen through the main camera; UI canvases through their own camera or, as
// overlays, in screen pixels. Order: world renderers and camera canvases by sorting layer,
// order, then distance (far first); overlay canvases after them by layer and order; within a
// canvas, hierarchy order (parents before children, siblings in order); a nested canvas that
// overrides sorting draws apart. Canvas groups multiply alpha, rectangle masks clip what lies
// below them, disabled canvases and inactive objects draw nothing. Knows no SDL: tests read
// the list.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/window/draw_item.h"

namespace engine {

class app;

class frame_builder {
 public:
  // Replaces `out` with what the scene of `a` shows now.
  void build(const app& a, std::vector<draw_item>& out);
  // The main camera's background colour (dark grey without a main camera).
  static color background();

 private:
  struct sort_key {
    int group = 0;  // 0 world and camera canvases, 1 overlays
    int layer = 0;
    int order = 0;
    float distance = 0.0f;
    std::int64_t batch = 0;
    std::int64_t item = 0;
  };
  struct walker;
  friend struct walker;

  std::vector<std::pair<sort_key, std::size_t>> keys_;
  std::vector<draw_item> scratch_;
};

}  // namespace engine
