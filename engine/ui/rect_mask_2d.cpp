/*
 * Tests a world point against the rectangle on the mask's own object; without one, every point
 * passes.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

bool rect_mask_2d::contains(vec3 canvas_world) const {
  const auto* rt = get_component<rect_transform>();
  return !rt || rt->contains_world_point(canvas_world);
}

}  // namespace engine::ui
