// ns_unit::util_calc_origin_value_infinity: the formula of a big-number stat item's origin value:
// a copy of the origin as last written, times 1 + BR when BR is not zero (skipped for a factor of
// 0 or below and exactly 1). Stateless; one per item.
#pragma once

#include <memory>

#include "src/framework/core/infinity_number.h"

namespace ns_unit {

class stat_item_infinity_abstract;

class util_calc_origin_value_infinity {
 public:
  std::shared_ptr<lib_infinity_number::infinity_number> calc_type1(const stat_item_infinity_abstract& in_item) const;
};

}  // namespace ns_unit
