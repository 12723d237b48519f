/*
 * Copies everything a revival needs out of the unit at construction, so the record doesn't depend
 * on the unit afterwards.
 */
#include "src/model/battle/unit/unit_revival_data.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

unit_revival_data::unit_revival_data(const unit* in_unit, float in_hp_ratio) {
  // The given ratio is dropped too: even with 0.5 the record stays invalid.
  if (!in_unit) return;
  team_ = in_unit->team();
  unit_type_ = in_unit->unit_type();
  unit_index_ = in_unit->index();
  unit_id_ = in_unit->id();
  maker_id_ = in_unit->maker_id();
  make_type_ = in_unit->make_type();
  lv_ = in_unit->lv();
  awakening_lv_ = in_unit->awakening_lv();
  pos_ = engine::vec2(in_unit->x(), in_unit->y());
  hp_ratio_ = in_hp_ratio;
}

}  // namespace ns_unit
