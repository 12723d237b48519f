// infinity_number: the game's non-negative big number without an upper bound (gold, attack, hit
// points, damage, costs, rewards, scores). A sparse set of decimal groups of ten digits: the value
// is the sum of v(g) * B^g with B = 10^10. Every operation changes the number in place and answers
// false when it refused (the number is then unchanged); nothing throws. Main thread only.
//
// Normalised form (after refresh): no negative group, every group below B, only group 0 may hold
// a fraction, key list ascending. Operations without normalisation may leave groups above B or
// below 0 until the next refresh.
//
// Each group keeps the exact decimal the arithmetic gives it (value and scale: texts and saved
// records show both), held as a whole part and a fraction in a group-indexed array: 32 groups
// inline, more on the heap. Whole groups take plain integer paths; the decimal arithmetic runs
// only where a group holds a fraction that needs it, or leaves the integer range.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/framework/core/data_struct.h"
#include "src/framework/core/decimal.h"
#include "src/framework/core/infinity_number_enum.h"

namespace lib_infinity_number {

class util_infinity_number;

namespace detail {
__extension__ typedef unsigned __int128 u128;
struct small_divisor;
struct group_arrays;
}  // namespace detail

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
  requires(!std::same_as<T, bool>) explicit infinity_number(T in_value, int in_digit = 0)
      : infinity_number(decimal(in_value), in_digit) {}
  // A copy of the source's non-zero groups in its key order; with no source the number has no
  // group store: it reads as zero, prints "0" and no operation changes it.
  explicit infinity_number(const infinity_number* in_src);
  infinity_number(const infinity_number& in_src) : infinity_number(&in_src) {}
  infinity_number& operator=(const infinity_number& in_src);
  infinity_number(infinity_number&& in_src) noexcept;
  infinity_number& operator=(infinity_number&& in_src) noexcept;
  ~infinity_number();

  // An empty group store and a recomputed base.
  void init();
  // Recomputes the base; false (unchanged) when digit is below 1.
  bool set_digit_offset_value();

  // --- Reading ---
  // v(in_digit); 0 for a negative index or an absent group.
  decimal get_value(int in_digit) const;
  // Stores the value as it is (no normalisation, no checks); false for a negative index.
  bool set_value(int in_digit, const decimal& in_value);
  // A snapshot of the groups as a keyed table, in key order.
  data_struct<int, decimal> items() const;
  // The number of stored groups (zero groups included).
  int group_count() const { return count_; }
  int digit() const { return digit_; }
  // The base B.
  const decimal& digit_offset_value() const { return digit_offset_value_; }
  bool has_store() const { return has_store_; }
  // The key list of the group store (group indices in the order they were first stored; sorted
  // by normalisation), valid until the number next changes.
  const std::vector<int>& index_list() const;
  // Every stored group as (index, value), in key order or (in_last_first) the other way.
  template <class F>
  void for_each_group(F&& in_f, bool in_last_first = false) const {
    walk_keys(in_last_first, [&](int g) {
      in_f(g, get_value(g));
      return true;
    });
  }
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
  requires(!std::same_as<T, bool>) bool add(T in_value, bool in_need_refresh) {
    return add(decimal(in_value), in_need_refresh);
  }
  // Into group in_digit.
  bool add(int in_digit, const decimal& in_value, bool in_need_refresh);
  // Group by group; normalises only when asked. Refused when the target is missing or has no
  // groups.
  bool add(const infinity_number* in_target_value, bool in_need_refresh) {
    if (!in_need_refresh) return calc(infinity_number_enum::ADD, in_target_value, false);
    if (in_target_value != nullptr && plain_pair(*in_target_value)) {
      // Both plain, or either with a fraction in group 0 (hit points, damages).
      if ((shape_ & in_target_value->shape_) == SHAPE_PLAIN) {
        add_plain(*in_target_value);
      } else {
        add_split(*in_target_value);
      }
      return true;
    }
    return add_general(in_target_value, in_need_refresh);
  }
  bool add(const infinity_number& in_target_value, bool in_need_refresh) {
    return add(&in_target_value, in_need_refresh);
  }

  // Below the target: refused, or (in_is_below_0_enable) the number becomes zero. Through a
  // non-const target the comparison leaves the target's key list sorted, as it always has.
  bool sub(infinity_number* in_target_value, bool in_is_below_0_enable, bool in_need_refresh);
  bool sub(infinity_number& in_target_value, bool in_is_below_0_enable, bool in_need_refresh) {
    return sub(&in_target_value, in_is_below_0_enable, in_need_refresh);
  }
  // The same without touching the target.
  bool sub(const infinity_number* in_target_value, bool in_is_below_0_enable, bool in_need_refresh);
  bool sub(const infinity_number& in_target_value, bool in_is_below_0_enable, bool in_need_refresh) {
    return sub(&in_target_value, in_is_below_0_enable, in_need_refresh);
  }
  // Refused for a value of 0 or less and for a value above the number.
  bool sub(const decimal& in_value, bool in_need_refresh);
  bool sub(float in_value, bool in_need_refresh);
  template <std::integral T>
  requires(!std::same_as<T, bool>) bool sub(T in_value, bool in_need_refresh) {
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
  bool sort_digit() {
    if (!has_store_ || count_ == 0) return false;
    sorted_ = true;
    order_.clear();
    return true;
  }

  // --- Texts ---
  // The display text ("123.5a"), with thousands separators.
  std::string ToString() const { return ToString(true); }
  std::string ToString(bool in_use_comma) const;
  // Every non-zero group, last key first, as "[g]value" with the decimal's own text.
  std::string ToStringDebug() const;

  // One group's value in the form the arithmetic works on (see the source file).
  struct group_value;

 private:
  friend class util_infinity_number;
  struct zero_tag {};
  explicit infinity_number(zero_tag, int in_digit);

  static constexpr int INLINE_GROUPS = 32;
  // The group arrays of a number with more groups than the inline ones hold.
  struct far_groups {
    int cap = 0;
    std::vector<std::int64_t> whole;
    std::vector<detail::u128> frac;
    std::vector<std::uint8_t> scale;
    std::vector<std::uint8_t> kind;
  };

  // The three forms of the internal operation. The whole-number form here: its commonest case (the
  // calls without the refresh, inline groups) without a call in between.
  bool calc(infinity_number_enum::operator_type in_operator_type, const infinity_number* in_target_value,
            bool in_need_refresh) {
    if (in_target_value == nullptr || !has_store_ || !in_target_value->has_store_ || in_target_value->count_ == 0) {
      return false;
    }
    if (in_operator_type != infinity_number_enum::ADD && in_operator_type != infinity_number_enum::SUB) return false;
    const bool is_sub = in_operator_type == infinity_number_enum::SUB;
    const infinity_number& t = *in_target_value;
    if (!far_ && !t.far_ && t.sorted_ && this != &t && calc_inline_any(t, is_sub)) {
      if (in_need_refresh) refresh();
      return true;
    }
    return calc_groups(t, is_sub, in_need_refresh);
  }
  bool calc(infinity_number_enum::operator_type in_operator_type, int in_digit, const decimal& in_value,
            bool in_need_refresh);
  bool calc(infinity_number_enum::operator_type in_operator_type, const decimal& in_value, bool in_need_refresh);
  // The whole-number form's other cases (groups on the heap, an unsorted target, a group beyond
  // 2^62), out of line.
  bool calc_groups(const infinity_number& in_t, bool in_subtract, bool in_need_refresh);
  bool subtract_checked(const infinity_number* in_target_value, bool in_is_below_0_enable, bool in_need_refresh);
  bool subtract_general(const infinity_number* in_target_value, bool in_is_below_0_enable, bool in_need_refresh);
  // Taking off a smaller plain number (see subtract_general for when it applies).
  bool sub_plain(const infinity_number& in_target);
  // The whole-number form's group loop on inline groups; false (nothing done) where it does not
  // apply.
  template <int From>
  bool calc_inline(const infinity_number& in_t, bool in_subtract);
  // It or its form for a target of one group, as the target's size asks.
  bool calc_inline_any(const infinity_number& in_t, bool in_subtract) {
    if (in_t.size_ == 1) return calc_one(in_t, in_subtract);
    // Both groups 0 whole (kind 1) or not.
    return (kind_[0] | in_t.kind_[0]) == 1 ? calc_inline<0>(in_t, in_subtract) : calc_inline<1>(in_t, in_subtract);
  }
  // The same for a target of one group.
  bool calc_one(const infinity_number& in_t, bool in_subtract);
  // Its other shapes, group by group (out of line).
  [[gnu::noinline]] bool calc_each(const infinity_number& in_t, bool in_subtract);
  // Its group by group form, for the groups its passes leave; answers whether the group is left
  // as normalisation leaves it.
  bool one_group(const infinity_number& in_t, int in_g, bool in_subtract);
  // The shape after them (true, their answer), and where it was not known before, found from
  // group in_from up.
  bool keep_shape(bool in_dense, bool in_was_known, int in_from);
  // Adding a plain number to a plain one with normalisation, in one loop; false (nothing done)
  // when the case does not apply.
  bool add_normalised(const infinity_number& in_target);
  // Its commonest cases: both dense (plain, or with a fraction in group 0) with inline groups, the
  // target not empty, this number at least as long as it and with room for a carry.
  bool plain_pair(const infinity_number& in_t) const {
    return (shape_ != SHAPE_UNKNOWN) & (in_t.shape_ != SHAPE_UNKNOWN) & !far_ & !in_t.far_ & (this != &in_t) &
           (in_t.size_ > 0) & (in_t.size_ <= size_) & (size_ < INLINE_GROUPS);
  }
  // Both plain; either not known plain (a fraction perhaps in group 0).
  void add_plain(const infinity_number& in_target);
  void add_split(const infinity_number& in_target);
  bool add_general(const infinity_number* in_target_value, bool in_need_refresh);
  // The same for taking off a number found smaller.
  bool sub_normalised(const infinity_number& in_target);
  // Its work on numbers known to fit it (both dense, this one the larger, the target not empty).
  bool sub_dense(const infinity_number& in_target);
  // The same where both numbers' groups are inline (the commonest call).
  bool sub_dense_inline(const infinity_number& in_target);
  // sub_normalised's borrows beyond its closed forms, and the passes after them.
  bool settle_borrows(std::uint64_t in_negative);
  // Normalisation from where a sweep stopped (its answer; -1: nothing left), then the sorting.
  bool finish_refresh(int in_stopped);
  // Its passes, out of line (most sweeps leave nothing to do).
  void finish_passes(int in_stopped);
  // Plain, or plain but for a fraction in group 0.
  bool plain_above_zero() const { return shape_ != SHAPE_UNKNOWN || find_plain_above_zero(); }
  bool find_plain_above_zero() const;
  // The same, found in one pass where the cache was forgotten.
  bool dense_known() const { return shape_ != SHAPE_UNKNOWN || find_dense(); }
  bool find_dense() const;
  // The order of two numbers (-1, 0, 1): the top group of 1 or more first, then the floors of
  // the groups from there down.
  [[gnu::always_inline]] static int compare_order(const infinity_number& in_a, const infinity_number& in_b) {
    // Two dense numbers with inline groups: one test for the four conditions.
    if ((in_a.shape_ != SHAPE_UNKNOWN) & (in_b.shape_ != SHAPE_UNKNOWN) & !in_a.far_ & !in_b.far_) {
      return compare_wholes(in_a.whole_, in_a.size_, in_b.whole_, in_b.size_);
    }
    if (in_a.shape_ != SHAPE_UNKNOWN && in_b.shape_ != SHAPE_UNKNOWN) return compare_dense(in_a, in_b);
    return compare_general(in_a, in_b);
  }
  // Of two dense numbers: their whole parts side by side.
  static int compare_dense(const infinity_number& in_a, const infinity_number& in_b) {
    if (in_a.far_ || in_b.far_) return compare_dense_far(in_a, in_b);
    return compare_wholes(in_a.whole_, in_a.size_, in_b.whole_, in_b.size_);
  }
  static int compare_dense_far(const infinity_number& in_a, const infinity_number& in_b);
  // The same for util_infinity_number::compare, answering 2 where in_b has no group store (a
  // known shape implies one, so the test waits for the other cases).
  [[gnu::always_inline]] static int compare_or_no_store(const infinity_number& in_a, const infinity_number& in_b) {
    if ((in_a.shape_ != SHAPE_UNKNOWN) & (in_b.shape_ != SHAPE_UNKNOWN) & !in_a.far_ & !in_b.far_) {
      return compare_wholes(in_a.whole_, in_a.size_, in_b.whole_, in_b.size_);
    }
    if (!in_b.has_store_) return 2;
    if (in_a.shape_ != SHAPE_UNKNOWN && in_b.shape_ != SHAPE_UNKNOWN) return compare_dense(in_a, in_b);
    return compare_general(in_a, in_b);
  }
  // Whole parts of dense groups: the top group of 1 or more, then the groups from there down (a
  // fraction of group 0 does not count). The common case inline: the same top group, 1 or more
  // on both sides, numbers of up to eight groups compared here, longer ones out of line.
  static int compare_wholes(const std::int64_t* in_a, int in_na, const std::int64_t* in_b, int in_nb) {
    const int g = in_na - 1, gb = in_nb - 1;
    // Whole parts lie below 2^62: both top groups are 1 or more when neither less one is negative.
    if (in_na == in_nb) {
      if (in_na > 0 && ((in_a[g] - 1) | (in_b[g] - 1)) >= 0) {
        if (g > 7) return in_a[g] != in_b[g] ? (in_a[g] > in_b[g] ? 1 : -1) : compare_down(in_a, in_b, g);
        for (int i = g; i >= 0; --i) {
          if (in_a[i] != in_b[i]) return in_a[i] > in_b[i] ? 1 : -1;
        }
        return 0;
      }
    } else if ((g | gb) >= 0 && ((in_a[g] - 1) | (in_b[gb] - 1)) >= 0) {
      // Each top group is then its number's highest of 1 or more: the longer number is the larger.
      return in_na > in_nb ? 1 : -1;
    }
    return compare_wholes_general(in_a, in_na, in_b, in_nb);
  }
  static int compare_wholes_general(const std::int64_t* in_a, int in_na, const std::int64_t* in_b, int in_nb);
  // Groups in_g (3 or more) down to 0 of two dense numbers whose groups above in_g agree, the
  // first difference from the top deciding.
  static int compare_down(const std::int64_t* in_a, const std::int64_t* in_b, int in_g);
  static int compare_general(const infinity_number& in_a, const infinity_number& in_b);

  // --- Group storage ---
  int capacity() const { return far_ ? far_->cap : INLINE_GROUPS; }
  std::int64_t* whole_data() { return far_ ? far_->whole.data() : whole_; }
  const std::int64_t* whole_data() const { return far_ ? far_->whole.data() : whole_; }
  detail::u128* frac_data() { return far_ ? far_->frac.data() : frac_; }
  const detail::u128* frac_data() const { return far_ ? far_->frac.data() : frac_; }
  std::uint8_t* scale_data() { return far_ ? far_->scale.data() : scale_; }
  const std::uint8_t* scale_data() const { return far_ ? far_->scale.data() : scale_; }
  std::uint8_t* kind_data() { return far_ ? far_->kind.data() : kind_; }
  const std::uint8_t* kind_data() const { return far_ ? far_->kind.data() : kind_; }
  // Room for group in_digit (new slots absent).
  void reserve_group(int in_digit);
  group_value read(int in_digit) const;
  // A plain group update (a new group joins the end of the key list).
  void put(int in_digit, const group_value& in_value);
  void clear_groups();
  void copy_nonzero_groups(const infinity_number& in_src);
  // The key list, first entry to last or the other way; in_f answers whether to go on.
  template <class F>
  void walk_keys(bool in_last_first, F&& in_f) const;
  void materialise_order();

  // Normalisation. Sweeps straight over the group arrays take the common shapes (only carries;
  // a dense number); the three passes take everything, walking the key list through one of two
  // views: the stored indices ascending, or the keys in their listed order. Each answers -1 when
  // done, or the pass (0 negatives, 1 fractions, 2 carries) it leaves to the next way.
  struct sorted_keys;
  struct listed_keys;
  int carry_sweep();
  int carry_sweep_from_clean();
  int dense_sweep();
  int fraction_sweep();
  // The fraction pass's step at a group whose fraction the closed forms do not move (group
  // in_g, a fraction, 0 or more), out of line.
  void fraction_step(int in_g);
  // The end of the fraction pass: the carries left, as the carry sweep answers.
  int fraction_sweep_end();
  // Whole groups from in_first up divided by the integer io_d (2 to below 2^32), with the
  // fraction pass in the same descending loop; answers as the fraction pass.
  int divide_sweep(detail::small_divisor& io_d, int in_first);
  int divide_sweep_from(const detail::group_arrays& in_a, detail::small_divisor& io_d, int in_g, int in_first);
  // The same on inline groups (Coprime: a divisor with neither twos nor fives).
  template <bool Coprime>
  int divide_sweep_inline(detail::small_divisor& io_d, int in_first);
  // The same for a divisor of twos and fives only with quotients of up to ten places (2, 4, 5, 500).
  int divide_sweep_exact(detail::small_divisor& io_d, int in_first);
  // Whole groups (a fraction in group 0 aside) divided by a whole number (2 to below 2^32), or
  // times a short factor (coefficient below 2^28, scale 0 to 4).
  bool divide_groups(const decimal& in_value, std::uint64_t in_d, bool in_need_refresh);
  bool multiply_groups(const decimal& in_value, std::uint64_t in_c, int in_fs, bool in_need_refresh);
  template <int FS>
  bool multiply_plain(std::uint64_t in_c, int in_first);
  int multiply_carry(std::uint64_t in_c, int in_first);
  // A short factor with places on inline groups, with the fraction pass in the same loop.
  template <int FS>
  int multiply_sweep(std::uint64_t in_c, int in_first);
  // The fraction pass of those two loops, each group's own value as it comes.
  template <bool Big, class Own, class Rest>
  int sweep_down(int in_first, Own&& in_own, Rest&& in_rest);
  template <class Keys>
  static int run_passes(Keys& io_keys, int in_first_pass);

  std::int64_t whole_[INLINE_GROUPS];
  detail::u128 frac_[INLINE_GROUPS];
  std::uint8_t scale_[INLINE_GROUPS];
  std::uint8_t kind_[INLINE_GROUPS];
  std::unique_ptr<far_groups> far_;
  int size_ = 0;                       // one past the highest stored group index
  int count_ = 0;                      // stored groups
  bool sorted_ = true;                 // the key list is the stored indices ascending
  std::vector<int> order_;             // the key list otherwise
  mutable std::vector<int> key_view_;  // index_list()'s answer
  int digit_ = infinity_number_enum::DIGIT_DEFAULT;
  decimal digit_offset_value_;
  bool has_store_ = true;
  // What is known of the groups' shape. Dense: keys ascending and dense, every group from 0 to
  // below 10^10 and whole, but for a fraction group 0 may hold (what normalisation leaves);
  // plain: group 0 whole too. A cache: every change of the groups forgets it, check_plain() and
  // plain_above_zero() find it again.
  enum : std::uint8_t { SHAPE_UNKNOWN, SHAPE_DENSE, SHAPE_PLAIN };
  mutable std::uint8_t shape_ = SHAPE_UNKNOWN;
  bool check_plain() const { return shape_ == SHAPE_PLAIN || find_plain(); }
  bool find_plain() const;
};

template <class F>
void infinity_number::walk_keys(bool in_last_first, F&& in_f) const {
  if (!has_store_) return;
  if (!sorted_) {
    const auto n = static_cast<std::ptrdiff_t>(order_.size());
    for (std::ptrdiff_t i = 0; i < n; ++i) {
      if (!in_f(order_[static_cast<std::size_t>(in_last_first ? n - 1 - i : i)])) return;
    }
    return;
  }
  const std::uint8_t* kinds = kind_data();  // 0: no group at that index
  if (in_last_first) {
    for (int g = size_ - 1; g >= 0; --g) {
      if (kinds[g] != 0 && !in_f(g)) return;
    }
  } else {
    for (int g = 0; g < size_; ++g) {
      if (kinds[g] != 0 && !in_f(g)) return;
    }
  }
}

}  // namespace lib_infinity_number
