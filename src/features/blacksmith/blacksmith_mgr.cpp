/*
 * Turns the item index the pages pass into what the rule objects work on. A reinforcement that
 * fails has its result handed to the rule object's notice.
 */
#include "src/features/blacksmith/blacksmith_mgr.h"

#include "src/features/equipment/equipment_mgr.h"

namespace ns_blacksmith {

bool blacksmith_mgr::reinforcement(int in_equipment_index) const {
  const util_reinforcement::result r = util_reinforcement_.do_process(in_equipment_index);
  if (r == util_reinforcement::result::OK) return true;
  util_reinforcement_.show_fail_notice(r);
  return false;
}

std::shared_ptr<blacksmith_mgr::number> blacksmith_mgr::get_reinforcement_cost(int in_equipment_index,
                                                                              int in_lv) const {
  if (in_equipment_index < 0 || in_lv < 1) return nullptr;
  const auto row = ns_equipment::equipment_mgr::instance().get_data(in_equipment_index);
  // The raw pointer goes to the overload in the header; the local row keeps the data alive until
  // the cost is made.
  return row ? get_reinforcement_cost(row.get(), in_lv) : nullptr;
}

}  // namespace ns_blacksmith
