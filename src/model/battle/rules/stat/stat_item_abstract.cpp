/*
 * Keeps a float stat as a written base, an origin with the origin buffs folded in, and a current
 * value with the buffs applied. Writes from the calculations pass through one clamp before they
 * are stored. A change to the origin resets the current value to it, so calc_value has to follow
 * before the buffs show again.
 */
#include "src/model/battle/rules/stat/stat_item_abstract.h"

#include <cmath>

#include "src/framework/core/util_mgr.h"

namespace ns_unit {

stat_item_abstract::stat_item_abstract(stat_enum::index in_stat_index, float in_min_value, float in_max_value)
    : stat_item_buff_abstract(in_stat_index), min_value_(in_min_value), max_value_(in_max_value) {
  init();
}

bool stat_item_abstract::init() {
  value_ = 0.0f;
  origin_value_ = 0.0f;
  origin_base_value_ = 0.0f;
  origin_buff_value_ = 0.0f;
  reset_buffs_and_origin_ratio();
  return true;
}

bool stat_item_abstract::reset() { return init(); }

void stat_item_abstract::set_origin_value(float in_value) {
  origin_value_ = check_exception(in_value);
  origin_base_value_ = origin_value_;
  value_ = origin_value_;
}

float stat_item_abstract::check_exception(float in_value) const {
  // With a minimum of 0.1, an input of 0.05 becomes 0.1 but 0 stays 0: the minimum does not lift
  // zero or negative amounts.
  if (in_value <= 0.0f) return in_value;
  if (min_value_ > 0.0f && in_value < min_value_) return min_value_;
  if (max_value_ > 0.0f && in_value > max_value_) return max_value_;
  return in_value;
}

bool stat_item_abstract::buff_origin_value(float in_value) { return fold_origin_value(in_value); }

bool stat_item_abstract::fold_origin_value(float in_value) {
  if (!add_buff_origin_value(in_value)) return false;
  calc_origin_value();
  // Must come after calc_origin_value, which through store_origin_value overwrites the current
  // value with the bare origin; in the other order the buffs would drop out of it.
  calc_value();
  return true;
}

bool stat_item_abstract::add_buff_origin_value(float in_value) {
  if (in_value == 0.0f || !std::isfinite(in_value)) return false;
  origin_buff_value_ += in_value;
  return true;
}

float stat_item_abstract::get_total_buff_using_value(stat_enum::buff_type in_buff_type) const {
  if (in_buff_type == stat_enum::buff_type::NONE) return total_buff_value();
  float sum = 0.0f;
  for (const buff_ptr& e : buff_value_list_) {
    if (e && e->buff_type() == in_buff_type) sum += e->ratio();
  }
  return sum;
}

bool stat_item_abstract::clone(const stat_item_abstract* in_source) {
  if (!in_source) return false;
  value_ = in_source->value_;
  origin_value_ = in_source->origin_value_;
  origin_base_value_ = in_source->origin_value_;
  clone_buff_lists(*in_source);
  return true;
}

float stat_item_abstract::convert_to_int(float in_value) {
  return static_cast<float>(util_mgr::round_half_even(static_cast<double>(in_value)));
}

bool stat_item_abstract::store_value(float in_raw) {
  value_ = check_exception(in_raw);
  return true;
}

bool stat_item_abstract::store_origin_value(float in_raw) {
  origin_value_ = check_exception(in_raw);
  // origin_base_value_ is left alone, so the next fold starts from the written amount again. For a
  // flat sum on base 10, folding 2 and then 3 gives 10 + 5 = 15, not 12 + 5 = 17.
  value_ = origin_value_;
  return true;
}

}  // namespace ns_unit
