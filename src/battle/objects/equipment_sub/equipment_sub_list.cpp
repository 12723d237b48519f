/*
 * Keeps at most one entry per add-on kind in a vector that is searched from the front, so refresh
 * has to look for the kind before it appends.
 */
#include "src/battle/objects/equipment_sub/equipment_sub_list.h"

#include <algorithm>

namespace ns_equipment_sub {

bool equipment_sub_list::refresh(ns_unit::unit* in_unit, equipment_sub_enum::index in_index,
                                 const ns_ability::ability_stat_data* in_ability_stat_data) {
  if (!in_unit || !in_ability_stat_data || in_index == equipment_sub_enum::index::NONE) return false;
  auto it = std::find_if(items_.begin(), items_.end(), [in_index](const item& e) { return e.index == in_index; });
  if (it != items_.end()) {
    // The new numbers replace the old ones and don't add up, so repeating a refresh with the same
    // ability changes nothing.
    it->ability = *in_ability_stat_data;
  } else {
    items_.push_back({in_index, *in_ability_stat_data});
  }
  return true;
}

bool equipment_sub_list::ready_skill(equipment_sub_enum::index in_index) const {
  return std::any_of(items_.begin(), items_.end(), [in_index](const item& e) { return e.index == in_index; });
}

}  // namespace ns_equipment_sub
