// ns_equipment::equipment_ability_data: an armour ability record: the armour's equipment index
// and the ability it gives (a row's numbers at level 1 and their growth).
#pragma once

#include <memory>

#include "src/model/battle/rules/ability/ability_stat_default_data.h"

namespace ns_equipment {

struct equipment_ability_data {
  int equipment_index = -1;
  std::shared_ptr<ns_ability::ability_stat_default_data> ability_data;
};

}  // namespace ns_equipment
