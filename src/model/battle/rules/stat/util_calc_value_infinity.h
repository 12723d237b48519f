// ns_unit::util_calc_value_infinity: the formula of a big-number stat item's current value: a new
// number, the origin plus V when V > 0, times 1 + R + R9993 when that sum is not zero (the big
// number refuses a factor of 0 or below and exactly 1). So a total ratio of -100 % or below
// leaves origin + V, and negative value buffs are never subtracted. Stateless; one per item.
#pragma once

#include <memory>

#include "src/framework/core/infinity_number.h"

namespace ns_unit {

class stat_item_infinity_abstract;

class util_calc_value_infinity {
 public:
  std::shared_ptr<lib_infinity_number::infinity_number> calc_type1(const stat_item_infinity_abstract& in_item) const;
};

}  // namespace ns_unit
