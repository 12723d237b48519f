// ns_unit::stat_item_abstract: a float stat (attack interval, move speed, critical ratio and
// probability, dodge, hit, mana, resistance): its origin value (table, level, growth), its buffs
// and its current value, which calc_value works out by the kind's formula and clamps to the
// kind's limits. Owned by a unit stat set; the kinds (stat_item_attack_speed ...) pick limits
// and formulas.
//
// The origin-buff operations fold their running totals into the origin as it was last written
// (origin_base_value), so calling them again does not fold earlier amounts in twice.
#pragma once

#include "src/model/battle/rules/stat/stat_item_buff_abstract.h"
#include "src/model/battle/rules/stat/util_calc_origin_value.h"
#include "src/model/battle/rules/stat/util_calc_value.h"

namespace ns_unit {

class stat_item_abstract : public stat_item_buff_abstract {
 public:
  // A limit takes effect only when above 0.
  stat_item_abstract(stat_enum::index in_stat_index, float in_min_value, float in_max_value);

  // Values 0, both lists new and empty; true.
  bool init();
  // Values and origin buffs 0, both lists emptied; true.
  bool reset();

  float value() const { return value_; }
  // Stores the clamped amount as the current value.
  void set_value(float in_value) { value_ = check_exception(in_value); }
  // Rounded to a whole number, halves to even.
  float value_int() const { return convert_to_int(value_); }
  float origin_value() const { return origin_value_; }
  // Stores the clamped amount as origin and current value (the buffs apply at the next
  // calc_value).
  void set_origin_value(float in_value);
  float origin_value_int() const { return convert_to_int(origin_value_); }
  // The origin as last written, before the origin buffs were folded in.
  float origin_base_value() const { return origin_base_value_; }
  float origin_buff_value() const { return origin_buff_value_; }
  float min_value() const { return min_value_; }
  float max_value() const { return max_value_; }

  // A value of 0 or below passes unchanged; else raised to the minimum or lowered to the maximum
  // where those are above 0.
  float check_exception(float in_value) const;

  // Folds an amount into the origin (the kind picks the flat amount or the ratio), then
  // calc_origin_value and calc_value; false for an amount of exactly 0.
  virtual bool buff_origin_value(float in_value);
  // Adds to origin_buff_value without recalculation; false for exactly 0.
  bool add_buff_origin_value(float in_value);

  // NONE: the value-list total without id 9993; any other type: the sum of that type's value
  // entries, id 9993 included.
  float get_total_buff_using_value(stat_enum::buff_type in_buff_type) const;

  // The current and origin values and copies of both buff lists of the source; its origin buffs
  // are not copied. False for no source.
  bool clone(const stat_item_abstract* in_source);

  // Halves to even (2.5 gives 2, 3.5 gives 4, -2.5 gives -2), as a float.
  static float convert_to_int(float in_value);

  const ns_unit::util_calc_value& util_calc_value() const { return util_calc_value_; }
  const ns_unit::util_calc_origin_value& util_calc_origin_value() const { return util_calc_origin_value_; }

 protected:
  bool is_zero_origin_amount(float in_value) const override { return in_value == 0.0f; }
  // The raw result clamped and stored as the current value; true.
  bool store_value(float in_raw);
  // The raw result clamped and stored as origin and current value; true.
  bool store_origin_value(float in_raw);
  // The kinds' origin-buff targets.
  bool fold_origin_value(float in_value);
  bool fold_origin_ratio(float in_value) { return buff_origin_ratio(in_value); }

 private:
  float value_ = 0.0f;
  float origin_value_ = 0.0f;
  float origin_base_value_ = 0.0f;
  float origin_buff_value_ = 0.0f;
  float min_value_ = 0.0f;
  float max_value_ = 0.0f;
  ns_unit::util_calc_value util_calc_value_;
  ns_unit::util_calc_origin_value util_calc_origin_value_;
};

}  // namespace ns_unit
