// One hit of a UI hit test: the object and graphic hit, the canvas and raycaster that found it,
// where the pointer was, and the sorting keys that put it in top-most-first order.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace engine {
class game_object;
}

namespace engine::ui {

class canvas;
class graphic;
class graphic_raycaster;

struct raycast_result {
  ref<game_object> game_obj;
  graphic* hit_graphic = nullptr;          // valid during the call that made the result
  ui::canvas* hit_canvas = nullptr;        // idem
  graphic_raycaster* module = nullptr;     // idem
  vec2 screen_position{};
  vec3 world_position{};
  bool overlay = false;
  int sorting_layer = 0;
  int sorting_order = 0;
  int depth = 0;
  int index = 0;  // position in the raycaster's own list

  bool is_valid() const { return static_cast<bool>(game_obj); }
  // True when this hit is drawn above the other.
  bool above(const raycast_result& o) const;
};

}  // namespace engine::ui
