/*
 * Computes a big-number stat item's current value on a fresh copy, flat amount first and ratio
 * second, so the ratio also scales the flat part.
 */
#include "src/model/battle/rules/stat/util_calc_value_infinity.h"

#include "src/model/battle/rules/stat/stat_item_infinity_abstract.h"

namespace ns_unit {

std::shared_ptr<lib_infinity_number::infinity_number> util_calc_value_infinity::calc_type1(
    const stat_item_infinity_abstract& in_item) const {
  // Copied because add and multiply change the number in place.
  auto result = std::make_shared<lib_infinity_number::infinity_number>(*in_item.origin_value());
  const float value = in_item.total_buff_value();
  if (value > 0.0f) result->add(value, true);
  const float ratio = in_item.total_buff_ratio() + in_item.infinity_revise_buff_ratio();
  if (!stat_item_buff_abstract::is_zero_amount(ratio)) result->multiply(1.0f + ratio, true);
  return result;
}

}  // namespace ns_unit
