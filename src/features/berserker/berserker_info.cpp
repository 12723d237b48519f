/*
 * Answers a form's numbers from its index and level by asking berserker_mgr anew on each call, so
 * no table value is kept in the object. Plain columns go through row_value, while the attack ratio
 * and the ability depend on lv_ and are calculated by the manager.
 */
#include "src/features/berserker/berserker_info.h"

#include "src/features/berserker/berserker_mgr.h"

namespace ns_berserker {

float berserker_info::row_value(float berserker_data::*in_field) const {
  const std::shared_ptr<berserker_data> row = berserker_mgr::instance().get_data(index_);
  return row ? (*row).*in_field : 0.0f;
}

float berserker_info::duration() const { return row_value(&berserker_data::duration); }

float berserker_info::charge_speed() const { return row_value(&berserker_data::charge_speed); }

float berserker_info::attack_ratio() const { return berserker_mgr::instance().calc_attack_ratio(index_, lv_); }

float berserker_info::attack_speed_ratio() const { return row_value(&berserker_data::buff_attack_speed); }

float berserker_info::move_speed_ratio() const { return row_value(&berserker_data::buff_move_speed); }

std::shared_ptr<ns_ability::ability_stat_data> berserker_info::ability() const {
  return berserker_mgr::instance().calc_ability(index_, lv_);
}

bool berserker_info::is_lv_max() const {
  const std::shared_ptr<berserker_data> row = berserker_mgr::instance().get_data(index_);
  if (!row) return true;
  // This test must come before the comparison: with the default max_lv of -1, a form at level 1
  // would otherwise already count as capped. With max_lv 10, level 9 gives false and level 10
  // true.
  if (row->max_lv < 1) return false;
  return lv_ >= row->max_lv;
}

}  // namespace ns_berserker
