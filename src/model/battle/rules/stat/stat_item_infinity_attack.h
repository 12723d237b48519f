// ns_unit::stat_item_infinity_attack: attack as a big number (the big type 1 formulas).
#pragma once

#include "src/model/battle/rules/stat/stat_item_infinity_abstract.h"

namespace ns_unit {

class stat_item_infinity_attack : public stat_item_infinity_abstract {
 public:
  stat_item_infinity_attack() : stat_item_infinity_abstract(stat_enum::index::ATTACK) {}

  bool calc_value() override { return store_value(util_calc_value_infinity().calc_type1(*this)); }
  bool calc_origin_value() override { return store_origin_value(util_calc_origin_value_infinity().calc_type1(*this)); }
};

}  // namespace ns_unit
