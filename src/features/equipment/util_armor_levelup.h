// ns_equipment::util_armor_levelup: the levelling of armours with berserker stones: the next
// level costs cost_inc x level + cost_base of the armour row, up to the row's maximum level.
// Stateless, owned by equipment_mgr.
#pragma once

#include <memory>

#include "src/framework/core/infinity_number.h"
#include "src/features/equipment/equipment_info.h"

namespace ns_equipment {

class util_armor_levelup {
 public:
  static constexpr const char* TAG = "ns_equipment.util_armor_levelup";
  using number = lib_infinity_number::infinity_number;

  // Null for no item, a row that is not an armour, the maximum level, no armour row, a level
  // below 1, or a cost base or step below 1.
  std::shared_ptr<number> get_cost(const equipment_info* in_info) const;
  // Pays the cost (the wallet shows its shortage popup) and raises the level by one; false (and
  // nothing paid) when no level-up is possible or the wallet refuses.
  bool do_levelup(equipment_info* in_info) const;
};

}  // namespace ns_equipment
