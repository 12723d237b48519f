// ns_unit::soldier::soldier_index_comparer: key comparer of the soldier roster's table (keys
// compared by value, hashed as themselves). Its class name travels with the saved table.
#pragma once

#include "src/model/battle/unit/soldier_enum.h"
#include "src/framework/core/enum_key_comparer.h"

namespace ns_unit::soldier {

struct soldier_index_comparer : enum_key_comparer<soldier_enum::index> {
  static constexpr const char* nrbf_name = "ns_unit.soldier.soldier_index_comparer";
};

}  // namespace ns_unit::soldier
