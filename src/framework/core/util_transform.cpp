/*
 * Turns an anchor preset and a box into a point, and a viewport position into a world position.
 * calc_anchor negates what calc_pos returns, and calc_pos derives the four edges for
 * calc_pos_internal, so the preset is interpreted in one place only.
 */
#include "src/framework/core/util_transform.h"

#include "engine/render/camera.h"

engine::vec2 util_transform::calc_pos_internal(ANCHOR_PRESET in_anchor, float in_center_x, float in_center_y,
                                               float in_left, float in_right, float in_top, float in_btm) const {
  // The edges arrive as left, right, top, bottom. All are plain floats, so a swapped pair would
  // compile unnoticed.
  switch (in_anchor) {
    case ANCHOR_PRESET::LEFT_TOP: return {in_left, in_top};
    case ANCHOR_PRESET::LEFT_MIDDLE: return {in_left, in_center_y};
    case ANCHOR_PRESET::LEFT_BOTTOM: return {in_left, in_btm};
    case ANCHOR_PRESET::CENTER_TOP: return {in_center_x, in_top};
    case ANCHOR_PRESET::CENTER_MIDDLE: return {in_center_x, in_center_y};
    case ANCHOR_PRESET::CENTER_BOTTOM: return {in_center_x, in_btm};
    case ANCHOR_PRESET::RIGHT_TOP: return {in_right, in_top};
    case ANCHOR_PRESET::RIGHT_MIDDLE: return {in_right, in_center_y};
    case ANCHOR_PRESET::RIGHT_BOTTOM: return {in_right, in_btm};
    default: return {0.0f, 0.0f};
  }
}

engine::vec2 util_transform::calc_pos(ANCHOR_PRESET in_anchor, float in_center_x, float in_center_y,
                                      float in_width_half, float in_height_half) const {
  // With centre (10, 20) and half sizes 3 and 5, the edges are left 7, right 13, top 25 and bottom
  // 15.
  return calc_pos_internal(in_anchor, in_center_x, in_center_y, in_center_x - in_width_half,
                           in_center_x + in_width_half, in_center_y + in_height_half, in_center_y - in_height_half);
}

engine::vec2 util_transform::calc_anchor(ANCHOR_PRESET in_anchor, float in_center_x, float in_center_y,
                                         float in_width_half, float in_height_half) const {
  // For that same box, RIGHT_TOP is (13, 25), so the offset returned is (-13, -25).
  const engine::vec2 p = calc_pos(in_anchor, in_center_x, in_center_y, in_width_half, in_height_half);
  // Written as 0 - p so that (0, 0) stays +0, not -0.
  return {0.0f - p.x, 0.0f - p.y};
}

engine::vec2 util_transform::find_world_pos(float in_viewport_x, float in_viewport_y) const {
  const engine::camera* cam = engine::camera::main();
  if (!cam) return {0.0f, 0.0f};
  return cam->viewport_to_world_point({in_viewport_x, in_viewport_y, 0.0f}).xy();
}
