// util_transform: anchor points of a box, for models placed by an anchor preset (buff, effect
// and skill-object visuals), and a viewport point in the world. A box is its centre and half
// sizes; y grows upward. One process-wide instance, made on first use.
#pragma once

#include "engine/core/vec2.h"
#include "src/framework/core/enums.h"

class util_transform {
 public:
  static constexpr const char* TAG = "util_transform";
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  static util_transform& instance() {
    static util_transform inst;
    return inst;
  }

  // The box's point named by the preset; (0, 0) for NONE and any other value.
  engine::vec2 calc_pos(ANCHOR_PRESET in_anchor, float in_center_x, float in_center_y, float in_width_half,
                        float in_height_half) const;
  // The offset that moves that point onto the origin (the negated point).
  engine::vec2 calc_anchor(ANCHOR_PRESET in_anchor, float in_center_x, float in_center_y, float in_width_half,
                           float in_height_half) const;
  // The same choice from explicit edges.
  engine::vec2 calc_pos_internal(ANCHOR_PRESET in_anchor, float in_center_x, float in_center_y, float in_left,
                                 float in_right, float in_top, float in_btm) const;
  // The world point under a viewport point (0..1) of the main camera; (0, 0) without one.
  engine::vec2 find_world_pos(float in_viewport_x, float in_viewport_y) const;

 private:
  util_transform() = default;
};
