// ns_equipment::local_ability_have_data: "data/equipment_ability_have" (label "equipment ability_have_data"): the armours' have
// abilities. Lazy process-wide singleton.
#pragma once

#include "src/features/equipment/local_ability_data.h"

namespace ns_equipment {

class local_ability_have_data : public local_ability_data {
 public:
  static constexpr const char* TAG = "equipment ability_have_data";
  static constexpr const char* FILENAME = "data/equipment_ability_have";

  static local_ability_have_data& instance() {
    static local_ability_have_data table;
    return table;
  }

 private:
  local_ability_have_data() : local_ability_data(TAG, FILENAME, false) {}
};

}  // namespace ns_equipment
