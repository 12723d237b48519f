// ns_unit::stat_item_mp: mana, multiplicative, at least 1.
#pragma once

#include "src/model/battle/rules/stat/stat_item_abstract.h"

namespace ns_unit {

// Recalculates current and origin value with the type 1 helpers, passing itself as input and
// storing each result.
class stat_item_mp : public stat_item_abstract {
 public:
  // The first number is the lower limit of 1.
  stat_item_mp() : stat_item_abstract(stat_enum::index::MP, 1.0f, 0.0f) {}

  bool calc_value() override { return store_value(util_calc_value().calc_type1(*this)); }
  bool calc_origin_value() override { return store_origin_value(util_calc_origin_value().calc_type1(*this)); }
};

}  // namespace ns_unit
