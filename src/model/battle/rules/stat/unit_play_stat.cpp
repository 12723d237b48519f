/*
 * Carries out the writes to a unit's hit points and mana, each kept as a current, a previous and a
 * maximum value. set_hp and set_mp move the old current value into the previous slot; the resets
 * then overwrite that slot too, so current and previous end up equal. Mana counts as set up only
 * once reset_mp has been given 0 or more.
 */
#include "src/model/battle/rules/stat/unit_play_stat.h"

#include "src/framework/core/util_infinity_number.h"

namespace ns_unit {

void unit_play_stat::copy_into(number& out_target, const number* in_source) {
  if (in_source == &out_target) return;
  // clone leaves zero for a missing or empty source.
  if (!out_target.clone(in_source)) out_target.reset();
}

void unit_play_stat::set_hp(const number* in_value) {
  // Must run before hp_ is overwritten. An amount that is prev_hp_ itself would be replaced here
  // before it is read, so reset_hp passes in copies.
  copy_into(prev_hp_, &hp_);
  copy_into(hp_, in_value);
}

bool unit_play_stat::sub_hp(const number* in_value) {
  if (!in_value) return false;
  // Hit points taken off themselves leave zero; answering here keeps sub from reading the number
  // it is changing.
  if (in_value == &hp_) {
    hp_.reset();
    return true;
  }
  hp_.sub(in_value, true, true);
  return true;
}

bool unit_play_stat::is_max_hp() const {
  const auto result = lib_infinity_number::util_infinity_number::instance().compare(&hp_, &max_hp_);
  return result == lib_infinity_number::infinity_number_enum::BIG ||
         result == lib_infinity_number::infinity_number_enum::SAME;
}

bool unit_play_stat::init() {
  hp_ = number();
  prev_hp_ = number();
  max_hp_ = number();
  mp_ = -1;
  max_mp_ = -1;
  prev_mp_ = -1;
  berserker_buff_id_ = -1;
  return true;
}

bool unit_play_stat::reset(bool in_is_init) {
  if (in_is_init) return init();
  set_hp(&max_hp_);
  copy_into(prev_hp_, &max_hp_);
  reset_mp(-1);
  return true;
}

bool unit_play_stat::reset_hp(const number* in_value) {
  if (!in_value || in_value->is_empty()) {
    set_hp(&max_hp_);
    copy_into(prev_hp_, &max_hp_);
    return true;
  }
  // The amount may be one of this record's own numbers: take a copy first.
  const number value(*in_value);
  set_hp(&value);
  copy_into(prev_hp_, &value);
  copy_into(max_hp_, &value);
  return true;
}

bool unit_play_stat::reset_hp(const number* in_value_current, const number* in_value_max) {
  if (!in_value_current || !in_value_max) return false;
  const number current(*in_value_current);
  const number maximum(*in_value_max);
  set_hp(&current);
  copy_into(prev_hp_, &current);
  copy_into(max_hp_, &maximum);
  return true;
}

bool unit_play_stat::reset_mp(int in_value) {
  if (in_value >= 0) {
    set_mp(in_value);
    max_mp_ = in_value;
    did_reset_mp_ = true;
    prev_mp_ = in_value;
    return true;
  }
  // With mana set up at 100 and now at 30, this leaves mp 100 and prev_mp 30; the next line then
  // raises prev_mp to 100.
  set_mp(did_reset_mp_ ? max_mp_ : -1);
  prev_mp_ = did_reset_mp_ ? max_mp_ : -1;
  return true;
}

bool unit_play_stat::reset_max_mp(int in_value) {
  if (in_value < 1) return false;
  max_mp_ = in_value;
  return true;
}

}  // namespace ns_unit
