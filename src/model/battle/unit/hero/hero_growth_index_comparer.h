// ns_unit::hero::hero_growth_index_comparer: key comparer of the growth roster's table (keys compared by value, hashed
// as themselves). Its class name travels with the saved table.
#pragma once

#include "src/model/battle/unit/hero_enum.h"
#include "src/framework/core/enum_key_comparer.h"

namespace ns_unit::hero {

struct hero_growth_index_comparer : enum_key_comparer<hero_enum::growth_index> {
  static constexpr const char* nrbf_name = "ns_unit.hero.hero_growth_index_comparer";
};

}  // namespace ns_unit::hero
