/*
 * Answers drop questions from the equipment table and my team's store, looking both up at each
 * call and keeping no copy.
 */
#include "src/features/equipment/equipment_drops.h"

#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

namespace ns_equipment {

equipment_drops& equipment_drops::instance() {
  static equipment_drops drops;
  return drops;
}

int equipment_drops::get_index(equipment_enum::type in_type, int in_type_order) const {
  const auto data = equipment_mgr::instance().get_data_using_type(in_type, in_type_order);
  // -1 tells the caller that no row has this type and order.
  return data ? data->index : -1;
}

bool equipment_drops::is_owned(int in_index) const {
  const auto* owned = equipment_info_mgr::get_info_mgr(ns_team::team_enum::team_type::MY_TEAM);
  // Without a store for my team, nothing counts as owned.
  return owned && owned->get_info(in_index);
}

}  // namespace ns_equipment
