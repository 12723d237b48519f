// ns_equipment::equipment_type_comparer: the key comparer of every table keyed by equipment type
// (equal values are equal keys, a key hashes as its value). Its class name travels with the saved
// tables that use it.
#pragma once

#include "src/framework/core/enum_key_comparer.h"
#include "src/model/player/equipment_enum.h"

namespace ns_equipment {

struct equipment_type_comparer : enum_key_comparer<equipment_enum::type> {
  static constexpr const char* nrbf_name = "ns_equipment.equipment_type_comparer";
};

}  // namespace ns_equipment
