/*
 * Computes a float stat item's origin value in three ways, each read through the item's getters
 * and returned without storing anything.
 */
#include "src/model/battle/rules/stat/util_calc_origin_value.h"

#include "src/model/battle/rules/stat/stat_item_abstract.h"

namespace ns_unit {

float util_calc_origin_value::calc_type1(const stat_item_abstract& in_item) const {
  const float base = in_item.origin_base_value() + in_item.origin_buff_value();
  return base + base * in_item.origin_buff_ratio();
}

float util_calc_origin_value::calc_type2(const stat_item_abstract& in_item) const {
  return in_item.origin_base_value() + in_item.origin_buff_value() + in_item.origin_buff_ratio();
}

float util_calc_origin_value::calc_type3(const stat_item_abstract& in_item) const {
  const float base = in_item.origin_base_value() + in_item.origin_buff_value();
  // Exactly -1 would make the divisor 0; otherwise a base of 100 with ratio 0.25 gives 80.
  if (in_item.origin_buff_ratio() == -1.0f) return base;
  return base / (in_item.origin_buff_ratio() + 1.0f);
}

}  // namespace ns_unit
