// ns_unit::stat_item_dodge: dodge, additive; the hit rules apply its limits.
#pragma once

#include "src/model/battle/rules/stat/stat_item_abstract.h"

namespace ns_unit {

// Both recalculations hand this item to a type 2 helper and store what it returns, the origin
// first whenever that has changed, since the current value builds on it.
class stat_item_dodge : public stat_item_abstract {
 public:
  stat_item_dodge() : stat_item_abstract(stat_enum::index::DODGE, 0.0f, 0.0f) {}

  bool calc_value() override { return store_value(util_calc_value().calc_type2(*this)); }
  bool calc_origin_value() override { return store_origin_value(util_calc_origin_value().calc_type2(*this)); }
  // Treats the amount as a ratio to fold in, not as an absolute addition.
  bool buff_origin_value(float in_value) override { return fold_origin_ratio(in_value); }
};

}  // namespace ns_unit
