/*
 * Answers whether a whole list of equipment grants fits the player's holdings, adds single grants,
 * and passes name and picture requests to the equipment manager.
 */
#include "src/features/equipment/equipment_reward_taker.h"

#include <set>

#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

namespace ns_equipment {

bool equipment_reward_taker::can_take(std::span<const grant> in_grants) const {
  std::set<int> armours;  // those of this list: a second one is refused like an owned one
  for (const grant& g : in_grants) {
    const auto row = equipment_mgr::instance().get_data(g.index);
    if (!row || !equipment_info_mgr_my::instance().get_item(row->type)) return false;
    if (row->type != equipment_enum::type::ARMOR) continue;
    // insert reports false for a repeat: an unowned armour 7 listed twice passes first and fails
    // second.
    if (equipment_info_mgr_my::instance().is_exist_equipment(g.index) || !armours.insert(g.index).second) return false;
  }
  return true;
}

// Repeats none of can_take's checks and ignores both amounts; a null from add_item counts as
// failure.
bool equipment_reward_taker::take(int in_index, std::int64_t, const number*, bool in_is_save) {
  return equipment_info_mgr_my::instance().add_item(in_index, in_is_save) != nullptr;
}

std::string equipment_reward_taker::str_name(int in_index) const {
  return equipment_mgr::instance().str_name(in_index);
}

engine::sprites::sprite_ptr equipment_reward_taker::get_pic(int in_index) const {
  return equipment_mgr::instance().get_pic(in_index);
}

}  // namespace ns_equipment
