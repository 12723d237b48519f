// ns_unit::stat_item_infinity_abstract: a stat without upper bound (ATTACK, HP) as big numbers:
// origin value, buffs and the current value calc_value works out. The item owns its numbers:
// current and origin value are independent amounts even when written from one number, and a
// recalculation makes a new current number (a reader keeps the one it read). No limits. Owned
// by a unit stat set; the kinds are stat_item_infinity_attack and stat_item_infinity_hp.
#pragma once

#include <memory>

#include "src/model/battle/rules/stat/stat_item_buff_abstract.h"
#include "src/model/battle/rules/stat/util_calc_origin_value_infinity.h"
#include "src/model/battle/rules/stat/util_calc_value_infinity.h"
#include "src/framework/core/infinity_number.h"

namespace ns_unit {

class stat_item_infinity_abstract : public stat_item_buff_abstract {
 public:
  using number = lib_infinity_number::infinity_number;
  using number_ptr = std::shared_ptr<number>;

  explicit stat_item_infinity_abstract(stat_enum::index in_stat_index);

  // Zero numbers, both lists new and empty; true.
  bool init();
  // Numbers zeroed, origin buffs 0, both lists emptied; true.
  bool reset();

  const number_ptr& value() const { return value_; }
  // A copy of the amount becomes the current value.
  void set_value(const number& in_value);
  const number_ptr& origin_value() const { return origin_value_; }
  // Copies of the amount become origin and current value (the buffs apply at the next
  // calc_value).
  void set_origin_value(const number& in_value);
  // The origin as last written, before the origin-buff ratio was folded in.
  const number_ptr& origin_base_value() const { return origin_base_value_; }

  // No limits: the argument unchanged.
  const number& check_exception(const number& in_value) const { return in_value; }

  // Copies of the source's current and origin numbers and of both buff lists; its origin buffs
  // are not copied. False for no source.
  bool clone(const stat_item_infinity_abstract* in_source);

  const ns_unit::util_calc_value_infinity& util_calc_value_infinity() const { return util_calc_value_infinity_; }
  const ns_unit::util_calc_origin_value_infinity& util_calc_origin_value_infinity() const {
    return util_calc_origin_value_infinity_;
  }

 protected:
  bool store_value(number_ptr in_value);
  bool store_origin_value(number_ptr in_value);

 private:
  number_ptr value_;
  number_ptr origin_value_;
  number_ptr origin_base_value_;
  ns_unit::util_calc_value_infinity util_calc_value_infinity_;
  ns_unit::util_calc_origin_value_infinity util_calc_origin_value_infinity_;
};

}  // namespace ns_unit
