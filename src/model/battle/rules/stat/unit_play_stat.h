// ns_unit::unit_play_stat: what changes of a unit during a fight: current, previous and maximum
// hit points (big numbers the record owns: every write copies), current, previous and maximum
// mana, and the buff id of berserker mode's stat buffs. The previous values let gauges run from
// the old value to the new one. Mana reads -1 until reset_mp sets it up (for the record's life).
// Owned by a unit's brain or a hero's play data.
#pragma once

#include "src/framework/core/infinity_number.h"

namespace ns_unit {

class unit_play_stat {
 public:
  using number = lib_infinity_number::infinity_number;

  unit_play_stat() { init(); }

  const number& hp() const { return hp_; }
  // The old hp becomes prev_hp, then a copy of the amount (zero for none or an empty amount).
  void set_hp(const number* in_value);
  // Takes the amount off the hit points in place (prev_hp stays), stopping at zero; false for
  // none.
  bool sub_hp(const number* in_value);
  // The hit points become zero in place (prev_hp stays).
  void zero_hp() { hp_.reset(); }
  const number& prev_hp() const { return prev_hp_; }
  void set_prev_hp(const number* in_value) { copy_into(prev_hp_, in_value); }
  const number& max_hp() const { return max_hp_; }
  void set_max_hp(const number* in_value) { copy_into(max_hp_, in_value); }
  // hp >= max_hp; an empty maximum counts as reached.
  bool is_max_hp() const;

  // -1 until mana is set up.
  int mp() const { return did_reset_mp_ ? mp_ : -1; }
  // The old mana becomes prev_mp, then the value (mana is not set up by this).
  void set_mp(int in_value) {
    prev_mp_ = mp_;
    mp_ = in_value;
  }
  int max_mp() const { return did_reset_mp_ ? max_mp_ : -1; }
  void set_max_mp(int in_value) { max_mp_ = in_value; }
  int prev_mp() const { return prev_mp_; }
  // True until mana is set up; then mp >= max_mp.
  bool is_max_mp() const { return !did_reset_mp_ || mp_ >= max_mp_; }
  bool did_reset_mp() const { return did_reset_mp_; }

  int berserker_buff_id() const { return berserker_buff_id_; }
  void set_berserker_buff_id(int in_value) { berserker_buff_id_ = in_value; }

  // Zero hit points, mana numbers and berserker id -1; whether mana was set up stays. True.
  bool init();
  // is_init: init. Otherwise hp back to max_hp (prev_hp takes the old hp first), prev_hp =
  // max_hp, then reset_mp(-1). True.
  bool reset(bool in_is_init);
  // No or an empty amount: hp back to max_hp (max_hp stays); else hp, prev_hp and max_hp take
  // the amount. True.
  bool reset_hp(const number* in_value);
  // hp and prev_hp take the current amount, max_hp the maximum; false when either is missing.
  bool reset_hp(const number* in_value_current, const number* in_value_max);
  // 0 or more: mana set up at that value (mp, max_mp and prev_mp). Below 0: mp and prev_mp
  // back to max_mp once set up, else -1. True.
  bool reset_mp(int in_value);
  // false below 1.
  bool reset_max_mp(int in_value);

 private:
  // A copy of the source (zero for none or an empty one); copying a number onto itself keeps it.
  static void copy_into(number& out_target, const number* in_source);

  // util_infinity_number::compare sorts the key lists it compares; already-normalised numbers
  // stay as they are.
  mutable number hp_;
  number prev_hp_;
  mutable number max_hp_;
  int mp_ = -1;
  int max_mp_ = -1;
  int prev_mp_ = -1;
  bool did_reset_mp_ = false;
  int berserker_buff_id_ = -1;
};

}  // namespace ns_unit
