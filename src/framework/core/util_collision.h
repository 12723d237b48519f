// util_collision: the overlap tests of the battle (y up). Overlaps are strict, so boxes or ranges
// that only touch do not collide; the point test counts the edges as inside.
#pragma once

#include "engine/core/vec3.h"
#include "src/framework/core/rect.h"

class util_collision {
 public:
  static constexpr const char* TAG = "util_collision";

  static bool is_collision_rect(const ns_rect::rect* in_src, const ns_rect::rect* in_dest) {
    if (!in_src || !in_dest) return false;
    return in_src->left() < in_dest->right() && in_src->right() > in_dest->left() &&
           in_src->top() > in_dest->bottom() && in_src->bottom() < in_dest->top();
  }
  static bool is_collision_horizontal(float in_src_left, float in_src_right, float in_dest_left, float in_dest_right) {
    return in_src_left < in_dest_right && in_src_right > in_dest_left;
  }
  static bool is_collision_vertical(float in_src_top, float in_src_bottom, float in_dest_top, float in_dest_bottom) {
    return in_src_top > in_dest_bottom && in_src_bottom < in_dest_top;
  }
  // z is ignored.
  static bool is_inside(engine::vec3 in_src_pos, const ns_rect::rect* in_dest_rect) {
    if (!in_dest_rect) return false;
    return in_dest_rect->left() <= in_src_pos.x && in_src_pos.x <= in_dest_rect->right() &&
           in_dest_rect->bottom() <= in_src_pos.y && in_src_pos.y <= in_dest_rect->top();
  }
};
