/*
 * Stores the target and turns its centre-based hit box into a snapshot of edges.
 */
#include "src/model/battle/unit/unit_target_data.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

unit_target_data::unit_target_data(unit* in_unit) {
  if (!in_unit) return;
  unit_ = in_unit;
  init(in_unit);
}

void unit_target_data::init(unit* in_unit) {
  if (!in_unit) return;
  const std::optional<ns_rect::rect_center> box = in_unit->rect_hit();
  // Without a hit box an earlier snapshot stays, and a new record is valid but has none.
  if (!box) return;
  hit_rect_ = ns_rect::rect(box->left(), box->right(), box->top(), box->bottom());
}

}  // namespace ns_unit
