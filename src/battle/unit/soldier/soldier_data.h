// ns_unit::soldier::soldier_data: one row of the soldier table "data/soldier": the unit values
// every kind shares plus the soldier's star grade, element and level cap. Read-only once the
// table holds it.
#pragma once

#include "src/battle/rules/property_enum.h"
#include "src/battle/unit/soldier_enum.h"
#include "src/battle/unit/unit_local_data.h"

namespace ns_unit::soldier {

struct soldier_data : unit_local_data {
  static constexpr const char* TAG = "ns_unit.soldier.soldier_data";

  soldier_enum::index soldier_index() const { return static_cast<soldier_enum::index>(index()); }

  int star = -1;
  ns_property::property_enum::index property = ns_property::property_enum::index::NONE;
  // 0 or less: no cap.
  int max_lv = -1;
};

}  // namespace ns_unit::soldier
