// ns_unit::stat_item_resistance: a resistance (the unit stat set makes RESISTANCE_POISON),
// additive, at most 1; its origin-buff amounts fold in as a ratio.
#pragma once

#include "src/model/battle/rules/stat/stat_item_abstract.h"

namespace ns_unit {

class stat_item_resistance : public stat_item_abstract {
 public:
  explicit stat_item_resistance(stat_enum::index in_stat_index)
      : stat_item_abstract(in_stat_index, 0.0f, stat_enum::RESISTANCE_RAITO_MAX) {}

  bool calc_value() override { return store_value(util_calc_value().calc_type2(*this)); }
  bool calc_origin_value() override { return store_origin_value(util_calc_origin_value().calc_type2(*this)); }
  bool buff_origin_value(float in_value) override { return fold_origin_ratio(in_value); }
};

}  // namespace ns_unit
