/*
 * Computes a float stat item's current value from its origin and buff totals, leaving the item
 * untouched and any clamping to the caller.
 */
#include "src/model/battle/rules/stat/util_calc_value.h"

#include <algorithm>

#include "src/model/battle/rules/stat/stat_item_abstract.h"

namespace ns_unit {

float util_calc_value::calc_type1(const stat_item_abstract& in_item) const {
  const float base = in_item.origin_value() + in_item.total_buff_value();
  const float ratio = in_item.total_buff_ratio() + in_item.infinity_revise_buff_ratio();
  return base + ratio * base;
}

float util_calc_value::calc_type2(const stat_item_abstract& in_item) const {
  return in_item.origin_value() + in_item.total_buff_ratio() + in_item.total_buff_value();
}

float util_calc_value::calc_type3(const stat_item_abstract& in_item) const {
  // The floor keeps the divisor at 0.1 or more: origin 2 with a sum of -0.95 gives 20, not 40.
  const float sum = std::max(in_item.total_buff_ratio() + in_item.total_buff_value(), -0.9f);
  return in_item.origin_value() / (1.0f + sum);
}

}  // namespace ns_unit
