/*
 * Ranks two hits key by key; a later key counts only when earlier ones tie, and full ties answer
 * false.
 */
#include "engine/ui/raycast_result.h"

namespace engine::ui {

bool raycast_result::above(const raycast_result& o) const {
  if (overlay != o.overlay) return overlay;
  if (sorting_layer != o.sorting_layer) return sorting_layer > o.sorting_layer;
  if (sorting_order != o.sorting_order) return sorting_order > o.sorting_order;
  return depth > o.depth;
}

}  // namespace engine::ui
