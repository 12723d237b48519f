// ns_equipment::local_ability_equip_data: "data/equipment_ability_equip" (label "equipment ability_equip_data"): the armours' equip
// abilities. Lazy process-wide singleton.
#pragma once

#include "src/features/equipment/local_ability_data.h"

namespace ns_equipment {

class local_ability_equip_data : public local_ability_data {
 public:
  static constexpr const char* TAG = "equipment ability_equip_data";
  static constexpr const char* FILENAME = "data/equipment_ability_equip";

  static local_ability_equip_data& instance() {
    static local_ability_equip_data table;
    return table;
  }

 private:
  local_ability_equip_data() : local_ability_data(TAG, FILENAME, true) {}
};

}  // namespace ns_equipment
