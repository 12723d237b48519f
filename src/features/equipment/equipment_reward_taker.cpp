#include "src/features/equipment/equipment_reward_taker.h"

#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

namespace ns_equipment {

bool equipment_reward_taker::can_take(int in_index, std::int64_t, const number*) const {
  const auto row = equipment_mgr::instance().get_data(in_index);
  if (!row || !equipment_info_mgr_my::instance().get_item(row->type)) return false;
  return row->type != equipment_enum::type::ARMOR || !equipment_info_mgr_my::instance().is_exist_equipment(in_index);
}

bool equipment_reward_taker::take(int in_index, std::int64_t, const number*, bool in_is_save) {
  return equipment_info_mgr_my::instance().add_item(in_index, in_is_save) != nullptr;
}

}  // namespace ns_equipment
