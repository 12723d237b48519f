// ns_unit::util_unit_collision: the overlap tests between units and their rectangles (strict:
// spans or boxes that only touch do not overlap). Every test is false when a unit or rectangle is
// missing. Shared stateless instance, main thread only.
#pragma once

#include "src/framework/core/rect.h"

namespace ns_unit {

class unit;

class util_unit_collision {
 public:
  static constexpr const char* TAG = "ns_unit.util_unit_collision";

  static util_unit_collision& instance();

  // The units' body rectangles overlap.
  bool is_collision(unit* in_src, unit* in_dest) const;
  bool is_collision_horizontal(const unit* in_src, const unit* in_dest) const;
  bool is_collision_horizontal_using_pos(float in_src_left, float in_src_right, float in_dest_left,
                                         float in_dest_right) const;
  // The source's span widened by the range towards its target direction; false without its record.
  bool is_collision_horizontal_using_range(const unit* in_src, const unit* in_dest, float in_range) const;
  // The two rectangles' spans (no range offset is added); false without the source's record.
  bool is_collision_horizontal_using_range(const unit* in_src_unit, const ns_rect::rect* in_src_rect,
                                           const ns_rect::rect* in_dest_rect, bool in_need_add_offset) const;
  // Never: the range test of the teleport rule sees no collision.
  bool is_collision_using_range(const unit* in_src, const unit* in_dest, bool in_need_add_offset) const {
    (void)in_src;
    (void)in_dest;
    (void)in_need_add_offset;
    return false;
  }
  float get_range_offset(float in_offset, bool in_need_add_offset) const {
    return in_need_add_offset ? in_offset : 0.0f;
  }

 private:
  util_unit_collision() = default;
};

}  // namespace ns_unit
