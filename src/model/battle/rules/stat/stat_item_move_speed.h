// ns_unit::stat_item_move_speed: the move speed, multiplicative, at most 32.
#pragma once

#include "src/model/battle/rules/stat/stat_item_abstract.h"

namespace ns_unit {

// Feeds this item through the type 1 helpers for current and origin value and stores each result;
// the constructor only fixes the stat index and limits.
class stat_item_move_speed : public stat_item_abstract {
 public:
  // Lower limit first, then upper.
  stat_item_move_speed() : stat_item_abstract(stat_enum::index::MOVE_SPEED, 0.0f, stat_enum::MOVE_SPEED_MAX) {}

  bool calc_value() override { return store_value(util_calc_value().calc_type1(*this)); }
  bool calc_origin_value() override { return store_origin_value(util_calc_origin_value().calc_type1(*this)); }
};

}  // namespace ns_unit
