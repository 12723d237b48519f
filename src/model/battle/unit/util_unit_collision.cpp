/*
 * Answers whether units or their spans overlap by comparing edges. The horizontal tests all end in
 * is_collision_horizontal_using_pos(), which hands four edges to util_collision, so a change there
 * reaches each of them; is_collision() compares whole boxes on its own. Nothing is stored here.
 */
#include "src/model/battle/unit/util_unit_collision.h"

#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_collision.h"

namespace ns_unit {

util_unit_collision& util_unit_collision::instance() {
  static util_unit_collision util;
  return util;
}

bool util_unit_collision::is_collision(unit* in_src, unit* in_dest) const {
  if (!in_src || !in_dest) return false;
  const ns_rect::rect src = in_src->rect();
  const ns_rect::rect dest = in_dest->rect();
  // Both axes must overlap, with top above bottom in y. Mere contact fails: for a source from 0 to
  // 2 and a destination from 2 to 4, dest.left() < src.right() is 2 < 2, which is false.
  return dest.right() > src.left() && dest.left() < src.right() && dest.bottom() < src.top() &&
         src.bottom() < dest.top();
}

bool util_unit_collision::is_collision_horizontal(const unit* in_src, const unit* in_dest) const {
  if (!in_src || !in_dest) return false;
  return is_collision_horizontal_using_pos(in_src->left(), in_src->right(), in_dest->left(), in_dest->right());
}

bool util_unit_collision::is_collision_horizontal_using_pos(float in_src_left, float in_src_right, float in_dest_left,
                                                            float in_dest_right) const {
  return util_collision::is_collision_horizontal(in_src_left, in_src_right, in_dest_left, in_dest_right);
}

bool util_unit_collision::is_collision_horizontal_using_range(const unit* in_src, const unit* in_dest,
                                                              float in_range) const {
  if (!in_src || !in_dest || !in_src->data()) return false;
  float left = in_src->left();
  float right = in_src->right();
  // Only the edge on the facing side moves: a span from 4 to 5 with range 2 becomes 2 to 5 facing
  // LEFT and 4 to 7 otherwise. The destination keeps its bare span.
  if (in_src->target_dir() == unit_enum::dir::LEFT) {
    left -= in_range;
  } else {
    right += in_range;
  }
  return is_collision_horizontal_using_pos(left, right, in_dest->left(), in_dest->right());
}

bool util_unit_collision::is_collision_horizontal_using_range(const unit* in_src_unit, const ns_rect::rect* in_src_rect,
                                                              const ns_rect::rect* in_dest_rect,
                                                              bool in_need_add_offset) const {
  // The unit serves only for the record check and the direction; the edges come from the
  // rectangles passed in.
  if (!in_src_unit || !in_src_rect || !in_dest_rect || !in_src_unit->data()) return false;
  float right = in_src_rect->right();
  // The range offset is 0 here, whichever way the source looks.
  if (in_src_unit->target_dir() != unit_enum::dir::LEFT) right += get_range_offset(0.0f, in_need_add_offset);
  return is_collision_horizontal_using_pos(in_src_rect->left(), right, in_dest_rect->left(), in_dest_rect->right());
}

}  // namespace ns_unit
