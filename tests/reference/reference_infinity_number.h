// reference_infinity_number::infinity_number: the big number as it was first built (a keyed
// table of decimal groups, every read a lookup), kept unchanged as the reference the differential
// test holds the game's faster infinity_number to: same results, refusals, texts and saved forms.
#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "src/framework/core/data_struct.h"
#include "src/framework/core/decimal.h"
#include "src/framework/core/infinity_number_enum.h"

namespace reference_infinity_number {

using lib_infinity_number::infinity_number_enum;

class infinity_number {
 public:
  static constexpr const char* TAG = "lib_infinity_number.infinity_number";
  // A single-group result above this (ten times the base) forces normalisation.
  static constexpr decimal LIMIT_VALUE = decimal(100000000000LL);

  // Zero with the default group size.
  infinity_number() : infinity_number(zero_tag{}, 0) {}
  // Zero with `in_digit` digits per group (below 1, or above 18 where a group could no longer
  // hold ten times its base: the default 10).
  static infinity_number with_digit(int in_digit) { return infinity_number(zero_tag{}, in_digit); }
  // Zero, then the value added and normalised (a value of 0 or less leaves zero).
  explicit infinity_number(const decimal& in_value, int in_digit = 0);
  explicit infinity_number(float in_value, int in_digit = 0);
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  explicit infinity_number(T in_value, int in_digit = 0) : infinity_number(decimal(in_value), in_digit) {}
  // A copy of the source; with no source the number has no group store: it reads as zero,
  // prints "0" and no operation changes it.
  explicit infinity_number(const infinity_number* in_src);
  infinity_number(const infinity_number& in_src) : infinity_number(&in_src) {}
  infinity_number& operator=(const infinity_number& in_src);
  infinity_number(infinity_number&&) noexcept = default;
  infinity_number& operator=(infinity_number&&) noexcept = default;

  // An empty group store and a recomputed base.
  void init();
  // Recomputes the base; false (unchanged) when digit is below 1.
  bool set_digit_offset_value();

  // --- Reading ---
  // v(in_digit); 0 for a negative index or an absent group.
  decimal get_value(int in_digit) const;
  // Stores the value as it is (no normalisation, no checks); false for a negative index.
  bool set_value(int in_digit, const decimal& in_value);
  const data_struct<int, decimal>& items() const { return items_; }
  int digit() const { return digit_; }
  // The base B.
  const decimal& digit_offset_value() const { return digit_offset_value_; }
  bool has_store() const { return has_store_; }
  // The key list of the group store, live.
  std::vector<int>& index_list() { return items_.index_list(); }
  const std::vector<int>& index_list() const { return items_.index_list(); }
  // The zero test: no groups, or every group exactly 0 (a group of 0.4 is not empty).
  bool is_empty() const;
  // The highest group index whose value is 1 or more; 0 when there is none.
  int max_digit() const;
  // The number as one decimal; the largest decimal when the number is beyond its range
  // (about 7.9 * 10^28), so callers never see an overflow.
  decimal real_value() const;

  // --- Changing (true: done; false: refused, unchanged) ---
  // Into group 0; refused for a value of 0 or less.
  bool add(const decimal& in_value, bool in_need_refresh);
  // The float taken to 7 significant digits; one beyond the decimal's range goes into the
  // group its exponent names. Refused for 0 or less, NaN and infinities.
  bool add(float in_value, bool in_need_refresh);
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  bool add(T in_value, bool in_need_refresh) {
    return add(decimal(in_value), in_need_refresh);
  }
  // Into group in_digit.
  bool add(int in_digit, const decimal& in_value, bool in_need_refresh);
  // Group by group; normalises only when asked. Refused when the target is missing or has no
  // groups.
  bool add(const infinity_number* in_target_value, bool in_need_refresh);
  bool add(const infinity_number& in_target_value, bool in_need_refresh) { return add(&in_target_value, in_need_refresh); }

  // Below the target: refused, or (in_is_below_0_enable) the number becomes zero.
  // The comparison sorts the target's key list too, so the target is not const.
  bool sub(infinity_number* in_target_value, bool in_is_below_0_enable, bool in_need_refresh);
  bool sub(infinity_number& in_target_value, bool in_is_below_0_enable, bool in_need_refresh) {
    return sub(&in_target_value, in_is_below_0_enable, in_need_refresh);
  }
  // Refused for a value of 0 or less and for a value above the number.
  bool sub(const decimal& in_value, bool in_need_refresh);
  bool sub(float in_value, bool in_need_refresh);
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  bool sub(T in_value, bool in_need_refresh) {
    return sub(decimal(in_value), in_need_refresh);
  }
  // From group in_digit, without a below-zero test (normalisation clamps a negative total).
  bool sub(int in_digit, const decimal& in_value, bool in_need_refresh);

  // Every group scaled; refused for a factor of 0 or less, exactly 1, a number without groups, or
  // a group result beyond the decimal's range.
  bool multiply(const decimal& in_value, bool in_need_refresh);
  bool multiply(float in_value, bool in_need_refresh);
  bool divide(const decimal& in_value, bool in_need_refresh);
  bool divide(float in_value, bool in_need_refresh);

  // Zero (no groups); false without a group store.
  bool reset();
  // Zero, then add(value, true); a value of 0 or less leaves zero.
  bool reset(const decimal& in_value);
  bool reset(float in_value);
  // Every non-zero group of the source, in its key-list order; a missing source or one without
  // groups leaves zero and answers false.
  bool clone(const infinity_number* in_src);
  bool clone(const infinity_number& in_src) { return clone(&in_src); }
  // Normalisation: negatives borrow, fractions move down, carries move up; then sort_digit.
  bool refresh();
  // Sorts the key list ascending; false without groups.
  bool sort_digit();

  // --- Texts ---
  // The display text ("123.5a"), with thousands separators.
  std::string ToString() const { return ToString(true); }
  std::string ToString(bool in_use_comma) const;
  // Every non-zero group, last key first, as "[g]value" with the decimal's own text.
  std::string ToStringDebug() const;

 private:
  struct zero_tag {};
  infinity_number(zero_tag, int in_digit);

  // The three forms of the internal operation.
  bool calc(infinity_number_enum::operator_type in_operator_type, const infinity_number* in_target_value,
            bool in_need_refresh);
  bool calc(infinity_number_enum::operator_type in_operator_type, int in_digit, const decimal& in_value,
            bool in_need_refresh);
  bool calc(infinity_number_enum::operator_type in_operator_type, const decimal& in_value, bool in_need_refresh);

  // A plain group update (a new group joins the end of the key list).
  void put(int in_digit, const decimal& in_value);
  // The three passes of refresh over the groups' values; each answers whether it repaired
  // anything.
  class group_cache;
  bool refresh_negative(group_cache& io_groups);
  bool refresh_fraction(group_cache& io_groups);
  bool refresh_carry(group_cache& io_groups);

  data_struct<int, decimal> items_;
  int digit_ = infinity_number_enum::DIGIT_DEFAULT;
  decimal digit_offset_value_;
  bool has_store_ = true;
};

}  // namespace reference_infinity_number
