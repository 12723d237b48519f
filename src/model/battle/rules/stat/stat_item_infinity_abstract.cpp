/*
 * Keeps three separately allocated numbers per stat: the origin as written, the origin with its
 * ratio folded in, and the current value. Derived kinds compute a result and pass it to the store
 * methods, which swap pointers instead of changing a number in place.
 */
#include "src/model/battle/rules/stat/stat_item_infinity_abstract.h"

namespace ns_unit {

stat_item_infinity_abstract::stat_item_infinity_abstract(stat_enum::index in_stat_index)
    : stat_item_buff_abstract(in_stat_index) {
  init();
}

bool stat_item_infinity_abstract::init() {
  value_ = std::make_shared<number>();
  origin_value_ = std::make_shared<number>();
  origin_base_value_ = std::make_shared<number>();
  reset_buffs_and_origin_ratio();
  return true;
}

bool stat_item_infinity_abstract::reset() { return init(); }

void stat_item_infinity_abstract::set_value(const number& in_value) { value_ = std::make_shared<number>(in_value); }

void stat_item_infinity_abstract::set_origin_value(const number& in_value) {
  origin_value_ = std::make_shared<number>(in_value);
  origin_base_value_ = std::make_shared<number>(in_value);
  value_ = std::make_shared<number>(in_value);
}

bool stat_item_infinity_abstract::clone(const stat_item_infinity_abstract* in_source) {
  if (!in_source) return false;
  value_ = std::make_shared<number>(*in_source->value_);
  origin_value_ = std::make_shared<number>(*in_source->origin_value_);
  // The origin-buff ratio is not copied, so the source's already folded origin serves as the base
  // here.
  origin_base_value_ = std::make_shared<number>(*in_source->origin_value_);
  clone_buff_lists(*in_source);
  return true;
}

bool stat_item_infinity_abstract::store_value(number_ptr in_value) {
  value_ = std::move(in_value);
  return true;
}

bool stat_item_infinity_abstract::store_origin_value(number_ptr in_value) {
  origin_value_ = in_value;
  // A copy, so origin and current never share one number; in_value must not be null.
  value_ = std::make_shared<number>(*in_value);
  return true;
}

}  // namespace ns_unit
