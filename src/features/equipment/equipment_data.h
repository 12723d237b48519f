// ns_equipment::equipment_data: one row of the equipment table "data/equipment" (weapons,
// accessories and armours): its kind, grade, star and rank within its kind (type_order, which names
// its pictures). Read-only once the table holds it.
// least form: no abilities or costs (they come with the equipment tables).
#pragma once

#include <string>

#include "src/features/equipment/equipment_enum.h"

namespace ns_equipment {

struct equipment_data {
  int index = -1;
  std::string name;
  std::string name_lang;
  equipment_enum::type type = equipment_enum::type::NONE;
  equipment_enum::grade grade = equipment_enum::grade::NONE;
  int star = -1;
  int type_order = -1;
};

}  // namespace ns_equipment
