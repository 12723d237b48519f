// Normalisation: the reference's refresh (its three passes refresh_negative, refresh_fraction and
// refresh_carry over the key list, then sort_digit). The sweeps straight over the group arrays
// take the common shapes; the passes here (run_passes) follow the reference's step by step and
// take everything else.
#include "src/framework/core/infinity_number.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "src/framework/core/infinity_number_digits.h"
#include "src/framework/core/infinity_number_group.h"
#include "src/framework/core/infinity_number_sweep.h"

namespace lib_infinity_number {

namespace {

// The carry pass over a dense number's groups from in_from up (every group below it settled):
// each carry goes straight into the group above while it fits there at its scale. Answers the
// group where it stopped (n - 1 when it came to the top) and adds the kinds of the groups it
// settled to io_kinds.
[[gnu::always_inline]] inline int carry_dense(std::int64_t* w, std::uint8_t* sc, std::uint8_t* k, int n,
                                              unsigned& io_kinds, int in_from = 0) {
  unsigned kinds = 0;
  int g = in_from;
  for (; g + 1 < n; ++g) {
    if (k[g] == gv::BIG) break;
    const std::int64_t v = w[g];
    const bool over = v >= BASE;
    const std::int64_t q = over ? v / BASE : 0;
    const std::int64_t up = w[g + 1] + q;
    if (over && (k[g + 1] == gv::BIG || up > CARRY_LIMIT[sc[g + 1]])) break;
    w[g + 1] = up;
    w[g] = v - q * BASE;
    sc[g] = over ? std::uint8_t{11} : sc[g];
    const std::uint8_t kg = over ? gv::WHOLE : k[g];
    k[g] = kg;
    kinds |= kg;
  }
  io_kinds |= kinds;
  return g;
}

}  // namespace

// Each pass repairs the first group that needs it and looks again from the start of the key
// list. A repair changes only group g and its neighbour, so the scan resumes where it was,
// except when the neighbour sits earlier in the list and now needs repair itself: the same
// repairs in the same order, without rescanning a number's groups after every one.
//
// The ascending view walks the stored indices directly and knows the highest positive group
// without a scan; when a repair would need a neighbour that is missing inside the number (it
// would join the end of the key list, out of order) it stops before changing anything, and the
// listed view, which keeps positions, carries on from there: the groups before that point need
// no repair, so both views make the same repairs.
struct infinity_number::sorted_keys {
  static constexpr int END = -1;
  infinity_number& n;
  int top_positive = -1;

  explicit sorted_keys(infinity_number& in_n) : n(in_n) { find_top_positive(n.size_ - 1); }
  void find_top_positive(int in_from) {
    top_positive = -1;
    for (int g = in_from; g >= 0; --g) {
      if (present(g) && n.read(g).sign() > 0) {
        top_positive = g;
        return;
      }
    }
  }
  bool present(int in_g) const { return n.kind_data()[in_g] != gv::ABSENT; }
  int first() const { return next(-1); }
  int last() const { return previous(n.size_); }
  int next(int in_i) const {
    for (int g = in_i + 1; g < n.size_; ++g) {
      if (present(g)) return g;
    }
    return END;
  }
  int previous(int in_i) const {
    for (int g = in_i - 1; g >= 0; --g) {
      if (present(g)) return g;
    }
    return END;
  }
  int key(int in_i) const { return in_i; }
  gv value(int in_i) const { return n.read(in_i); }
  // Cheap tests that a group needs no repair in a pass (a group beyond 2^62 is always looked at).
  bool clean_negative(int in_i) const {
    const std::uint8_t k = n.kind_data()[in_i];
    return k != gv::BIG && n.whole_data()[in_i] >= 0;
  }
  bool clean_fraction(int in_i) const {
    const std::uint8_t k = n.kind_data()[in_i];
    return k == gv::WHOLE || (k == gv::SPLIT && n.whole_data()[in_i] < 0);
  }
  bool clean_carry(int in_i) const {
    const std::uint8_t k = n.kind_data()[in_i];
    return k != gv::BIG && n.whole_data()[in_i] < BASE;
  }
  void set(int in_i, const gv& in_v) {
    n.put(in_i, in_v);
    if (in_v.sign() > 0) {
      top_positive = std::max(top_positive, in_i);
    } else if (in_i == top_positive) {
      find_top_positive(in_i - 1);
    }
  }
  bool positive_above(int in_g) const { return top_positive > in_g; }
  // The position of group g, made (as 0) at the end when it is missing; END to stop.
  int slot(int in_g) {
    if (in_g < n.size_ && present(in_g)) return in_g;
    if (in_g < n.size_) return END;
    n.put(in_g, gv::zero());
    return in_g;
  }
  void zero_all() {
    for (int g = 0; g < n.size_; ++g) {
      if (present(g)) n.put(g, gv::zero());
    }
    top_positive = -1;
  }
};

struct infinity_number::listed_keys {
  static constexpr int END = -1;
  infinity_number& n;
  std::vector<int> keys;

  explicit listed_keys(infinity_number& in_n) : n(in_n) {
    keys.reserve(static_cast<std::size_t>(n.count_) + 4);
    n.walk_keys(false, [this](int g) {
      keys.push_back(g);
      return true;
    });
    // The key list is kept here while the passes run; normalisation ends sorted.
    n.sorted_ = true;
    n.order_.clear();
  }
  int size() const { return static_cast<int>(keys.size()); }
  int first() const { return keys.empty() ? END : 0; }
  int last() const { return size() - 1; }
  int next(int in_i) const { return in_i + 1 < size() ? in_i + 1 : END; }
  int previous(int in_i) const { return in_i - 1; }
  int key(int in_i) const { return keys[static_cast<std::size_t>(in_i)]; }
  gv value(int in_i) const { return n.read(key(in_i)); }
  bool clean_negative(int) const { return false; }
  bool clean_fraction(int) const { return false; }
  bool clean_carry(int) const { return false; }
  void set(int in_i, const gv& in_v) { n.put(key(in_i), in_v); }
  bool positive_above(int in_g) const {
    for (const int g : keys) {
      if (g > in_g && n.read(g).sign() > 0) return true;
    }
    return false;
  }
  int slot(int in_g) {
    const auto it = std::find(keys.begin(), keys.end(), in_g);
    if (it != keys.end()) return static_cast<int>(it - keys.begin());
    keys.push_back(in_g);
    if (in_g < n.size_) {
      // Stored without joining any order: the list here is the order until the end.
      n.reserve_group(in_g);
      n.shape_ = SHAPE_UNKNOWN;
      n.whole_data()[in_g] = 0;
      n.scale_data()[in_g] = 0;
      n.kind_data()[in_g] = gv::WHOLE;
      ++n.count_;
    } else {
      n.put(in_g, gv::zero());
    }
    return size() - 1;
  }
  void zero_all() {
    for (const int g : keys) n.put(g, gv::zero());
  }
};

template <class Keys>
// Must equal the reference's refresh_negative, refresh_fraction and refresh_carry, step by step.
int infinity_number::run_passes(Keys& io_keys, int in_first_pass) {
  infinity_number& n = io_keys.n;
  const decimal& base = n.digit_offset_value_;
  const bool fast = n.digit_ == infinity_number_enum::DIGIT_DEFAULT;
  constexpr int END = Keys::END;

  // Negatives, first entry to last: a negative group borrows |v| / B from the group above, and
  // a borrow from a group that is absent or too small moves on upward, until a group repays it
  // (or it fades below the decimal's scale, far under a positive group: rounding only).
  // Where nothing above the negative group is positive, borrowing upward could only lose the
  // debt (5 - 10^20 would stay 5): the debt moves down instead, exactly (v * B into the group
  // below), so the lower groups repay it, and a debt reaching group 0 means a negative total,
  // which ends as zero with every group left at 0.
  if (in_first_pass <= 0) {
    for (int i = io_keys.first(); i != END;) {
      if (io_keys.clean_negative(i)) {
        i = io_keys.next(i);
        continue;
      }
      const int g = io_keys.key(i);
      const gv v = io_keys.value(i);
      if (g < 0 || v.sign() >= 0) {
        i = io_keys.next(i);
        continue;
      }
      int j = END;
      if (io_keys.positive_above(g)) {
        const gv amount = gv::abs_over_base(v, base, fast);
        if (!amount.is_zero()) {
          j = io_keys.slot(g + 1);
          if (j == END) return 0;
          io_keys.set(j, gv::sum(io_keys.value(j), amount, true));
        }
      } else if (g == 0) {
        io_keys.zero_all();
        break;
      } else {
        const gv moved = gv::times_base(v, base, fast);
        j = io_keys.slot(g - 1);
        if (j == END) return 0;
        io_keys.set(j, gv::sum(io_keys.value(j), moved, false));
      }
      io_keys.set(i, gv::zero());
      i = (j != END && j < i && io_keys.value(j).sign() < 0) ? j : io_keys.next(i);
    }
  }

  // Fractions, last entry to first: a fractional group above 0 passes its fraction times B to
  // the group below; the first fractional group 0 met ends the pass (it keeps its fraction).
  if (in_first_pass <= 1) {
    for (int i = io_keys.last(); i != END && i >= 0;) {
      if (io_keys.clean_fraction(i)) {
        i = io_keys.previous(i);
        continue;
      }
      const int g = io_keys.key(i);
      const gv v = io_keys.value(i);
      if (g < 0 || !v.fractional()) {
        i = io_keys.previous(i);
        continue;
      }
      if (g == 0) break;
      const gv whole = v.floor();
      const gv moved = gv::times_base(gv::sum(v, whole, true), base, fast);
      const int j = io_keys.slot(g - 1);
      if (j == END) return 1;
      io_keys.set(j, gv::sum(io_keys.value(j), moved, false));
      io_keys.set(i, whole);
      i = (j > i && io_keys.value(j).fractional()) ? j : io_keys.previous(i);
    }
  }

  // Carries, first entry to last: a group at or above B keeps Floor(v) mod B and passes
  // Floor(Floor(v) / B) up (a fraction of such a group is dropped).
  const std::int64_t b = fast ? BASE : 0;
  for (int i = io_keys.first(); i != END;) {
    if (fast && io_keys.clean_carry(i)) {
      i = io_keys.next(i);
      continue;
    }
    const int g = io_keys.key(i);
    const gv v = io_keys.value(i);
    if (g < 0 || (fast ? !v.at_least(b) : v.to_decimal() < base)) {
      i = io_keys.next(i);
      continue;
    }
    gv carry, rest;
    gv::split_carry(v, base, fast, carry, rest);
    int j = END;
    if (carry.sign() > 0 && g < INT_MAX) {
      j = io_keys.slot(g + 1);
      if (j == END) return 2;
      io_keys.set(j, gv::sum(io_keys.value(j), carry, false));
    }
    io_keys.set(i, rest);
    const bool again =
        j != END && j < i && (fast ? io_keys.value(j).at_least(b) : io_keys.value(j).to_decimal() >= base);
    i = again ? j : io_keys.next(i);
  }
  return -1;
}

// Must equal the reference's refresh() for a number with only carries to make.
// The common case in one sweep: ascending keys, the default base, every group whole and not
// negative (group 0 may hold a fraction). The negative and fraction passes have nothing to do
// then, and the carry pass is this loop. -1 when done; 2 when a carry would go into a missing
// group inside the number (left to the carry pass, nothing changed at that group yet); 0 when
// the case does not apply.
int infinity_number::carry_sweep() {
  if (!sorted_ || digit_ != infinity_number_enum::DIGIT_DEFAULT) return 0;
  {
    const std::int64_t* w = whole_data();
    const std::uint8_t* k = kind_data();
    const int size = size_;
    for (int g = 0; g < size; ++g) {
      const std::uint8_t kg = k[g];
      if (kg == gv::ABSENT) continue;
      if ((kg != gv::WHOLE && !(kg == gv::SPLIT && g == 0)) || w[g] < 0) return 0;
    }
  }
  return carry_sweep_from_clean();
}

// Must equal the reference's refresh_carry.
// The carry pass alone, for ascending keys with no negative group and no fraction above group 0.
int infinity_number::carry_sweep_from_clean() {
  shape_ = SHAPE_UNKNOWN;
  if (count_ == size_) {
    // Every group present: a carry goes straight into the group above while it fits there at its
    // scale. Anything else (a group beyond 2^62, a carry that does not fit, a carry out of the top
    // group) leaves the rest to the loop below, which finds the groups under it settled.
    std::int64_t* w = whole_data();
    std::uint8_t* sc = scale_data();
    std::uint8_t* k = kind_data();
    const int n = size_;
    unsigned kinds = 0;
    const int g = carry_dense(w, sc, k, n, kinds);
    if (g + 1 == n && k[g] != gv::BIG && w[g] < BASE) {
      kinds |= k[g];
      shape_ = (kinds & gv::SPLIT) != 0 ? SHAPE_DENSE : SHAPE_PLAIN;
      return -1;
    }
  }
  std::int64_t* w = whole_data();
  std::uint8_t* sc = scale_data();
  std::uint8_t* k = kind_data();
  int size = size_;
  bool plain = count_ == size_;
  for (int g = 0; g < size; ++g) {
    const std::uint8_t kg = k[g];
    if (kg == gv::ABSENT) continue;
    if (kg == gv::BIG) return 2;  // a carry made a group beyond the integer range
    // A carry comes as often as not: the common step takes no branch on it.
    const std::int64_t v = w[g];
    const bool over = v >= BASE;
    plain &= kg == gv::WHOLE || over;  // a carried group ends whole
    const std::int64_t carry = over ? v / BASE : 0;
    bool slow = over;  // a carry the group above cannot simply take
    if (g + 1 < size) {
      const std::uint8_t ku = k[g + 1];
      if (over & ((ku == gv::ABSENT) | (ku == gv::BIG))) return 2;
      const std::int64_t up = w[g + 1] + carry;
      // An absent group's scale is not kept: the index is held inside the table (the answer then
      // goes unused, as nothing carries into it).
      const int su = std::min(static_cast<int>(sc[g + 1]), decimal::MAX_SCALE);
      slow = over & !((up < FIT64[su]) & (up <= WHOLE_MAX));
      if (!slow) w[g + 1] = up;
    }
    if (slow) {
      put(g + 1, g + 1 < size ? gv::sum(read(g + 1), gv::whole(carry, 0), false) : gv::whole(carry, 0));
      w = whole_data();
      sc = scale_data();
      k = kind_data();
      size = size_;
    }
    w[g] = v - carry * BASE;
    sc[g] = over ? std::uint8_t{11} : sc[g];
    k[g] = over ? gv::WHOLE : kg;
  }
  // Every group now below B; plain when dense and whole (a group made by a carry is both).
  shape_ = count_ != size_ ? SHAPE_UNKNOWN : (plain ? SHAPE_PLAIN : SHAPE_DENSE);
  return -1;
}

// Must equal the reference's refresh_negative and refresh_fraction on a dense number.
// The negative and fraction passes over a dense number with ascending keys and no group beyond
// 2^62, at the default base, straight on the group arrays: the same repairs as the passes make
// through the ascending view (a dense number never needs a missing neighbour), looking only at
// the groups that need one. Then the carry sweep. Answers as run_passes does; 0 (nothing done)
// when the case does not apply, or where a negative group has nothing positive above it.
int infinity_number::dense_sweep() {
  if (!sorted_ || count_ != size_ || digit_ != infinity_number_enum::DIGIT_DEFAULT) return 0;
  const int n = size_;
  {
    const std::uint8_t* k = kind_data();
    bool big = false;
    for (int g = 0; g < n; ++g) big |= k[g] == gv::BIG;
    if (big) return 0;
  }
  const decimal& base = digit_offset_value_;
  const std::int64_t* w = whole_data();
  const std::uint8_t* k = kind_data();
  auto positive = [&](int g) { return w[g] > 0 || (w[g] == 0 && k[g] == gv::SPLIT); };
  // Negatives, ascending; the highest positive group tells whether one is above.
  int top_positive = n - 1;
  while (top_positive >= 0 && !positive(top_positive)) --top_positive;
  std::int64_t* ww = whole_data();
  std::uint8_t* sc = scale_data();
  std::uint8_t* kk = kind_data();
  for (int g = 0; g < n; ++g) {
    if (w[g] >= 0) continue;
    if (top_positive <= g) return 0;  // the passes take it from here
    if (g + 1 < n && kk[g] == gv::WHOLE && w[g] > -BASE && kk[g + 1] == gv::WHOLE && w[g + 1] >= 1) {
      // The common borrow: a whole group below 0 under a whole group of 1 or more. It borrows
      // |d| / B: kept at scale s - 11 when that is whole (s + zeros >= 21), otherwise with every
      // trailing zero dropped (scale 10 - zeros); the lender becomes (v - 1) + (B - |d|) / B at
      // the larger scale, exactly when its coefficient fits there.
      const std::int64_t d = -ww[g];
      std::int64_t x = d;
      int zeros = 0;
      while (x % 10 == 0) {
        x /= 10;
        ++zeros;
      }
      const int amount_scale = sc[g] + zeros >= 21 ? sc[g] - 11 : 10 - zeros;
      const int ls = std::max(static_cast<int>(sc[g + 1]), amount_scale);
      if (static_cast<u128>(ww[g + 1]) >= TABLES.fit96[ls]) goto general;
      const auto rest = static_cast<u128>(BASE - d);
      const u128 f = ls >= 10 ? rest * pow10(ls - 10) : rest / pow10(10 - ls);
      ww[g + 1] -= 1;
      frac_data()[g + 1] = f;
      sc[g + 1] = static_cast<std::uint8_t>(ls);
      kk[g + 1] = gv::SPLIT;
      ww[g] = 0;
      sc[g] = 0;
      shape_ = SHAPE_UNKNOWN;
      continue;
    }
  general:
    const gv amount = gv::abs_over_base(read(g), base, true);
    if (!amount.is_zero()) {
      put(g + 1, gv::sum(read(g + 1), amount, true));
      w = whole_data();
      k = kind_data();
      if (g + 1 == top_positive && !positive(g + 1)) {
        while (top_positive >= 0 && !positive(top_positive)) --top_positive;
      }
    }
    put(g, gv::zero());
    w = whole_data();
    k = kind_data();
  }
  return fraction_sweep();
}

// Must equal the reference's refresh_fraction (then refresh_carry).
// The fraction pass of a dense number with ascending keys, no group beyond 2^62 and none below
// 0, at the default base, descending until group 0 (which keeps its fraction); then the carry
// sweep.
int infinity_number::fraction_sweep() {
  std::int64_t* w = whole_data();
  u128* fr = frac_data();
  std::uint8_t* sc = scale_data();
  std::uint8_t* k = kind_data();
  for (int g = size_ - 1; g > 0; --g) {
    if (k[g] != gv::SPLIT || w[g] < 0) continue;
    // (Every group is there: the general step stores in place, the arrays stay.)
    if (!move_fraction_down(w, fr, sc, k, g)) fraction_step(g);
  }
  return fraction_sweep_end();
}

void infinity_number::fraction_step(int g) {
  const decimal& base = digit_offset_value_;
  std::int64_t* w = whole_data();
  u128* fr = frac_data();
  std::uint8_t* sc = scale_data();
  std::uint8_t* k = kind_data();
  // The common step in closed form: the fraction f / 10^s moved down is f * 10^(10 - s) (below
  // B), whole when s <= 10, at the largest scale up to s + 11 (at most 28) where it fits; added
  // to a whole group it takes the larger scale, or less where the sum would not fit.
  const u128 f = fr[g];
  const int fs = sc[g];
  std::uint64_t mq = 0;
  u128 rest = 0;  // the places beyond ten, in units of 10^-fs
  if (fs <= 10) {
    mq = static_cast<std::uint64_t>(f) * POW10_64[10 - fs];
  } else {
    u128 q = 0;
    divmod_pow10(f, fs - 10, q, rest);
    mq = static_cast<std::uint64_t>(q);
  }
  const bool exact = rest == 0;
  const std::uint8_t below = k[g - 1];
  if (exact) {
    gv b = group_below(w, fr, sc, k, g);
    if (settle_exact(b, mq, fs)) {
      land_below(w, fr, sc, k, g, b);
      return;
    }
  }
  if (!exact && w[g - 1] >= 0 && w[g - 1] < BASE && (below == gv::WHOLE || below == gv::SPLIT)) {
    // A fraction of more than ten places moved down in closed form: the part beyond ten places
    // stays a fraction, at the scale the product with B gives it (its coefficient fitting 96
    // bits), and the sum with the group below takes the larger scale, or fits as it must.
    const int drop = fs - 10;
    const int e = fit_scale(f, std::min(fs + 11, decimal::MAX_SCALE) - fs + 10);
    if (e >= 0) {
      const int t = e + drop;
      const int own = sc[g - 1];
      const int s2 = std::max(own, t);
      const u128 fa = below == gv::WHOLE ? 0 : fr[g - 1] * pow10(s2 - own);
      // rest * 10^e at scale t, then at s2: rest * 10^(s2 - drop), below 10^s2.
      const int up = s2 - drop;
      u128 sum =
          fa + ((rest >> 64) == 0 && up <= 19 ? static_cast<u128>(static_cast<std::uint64_t>(rest)) * POW10_64[up]
                                              : rest * pow10(up));
      std::int64_t whole = w[g - 1] + static_cast<std::int64_t>(mq);
      if (sum >= pow10(s2)) {
        sum -= pow10(s2);
        ++whole;
      }
      if (const std::optional<gv> down = fit_group(whole, sum, s2)) {
        land_below(w, fr, sc, k, g, *down);
        return;
      }
    }
  }
  const gv v = read(g);
  const gv whole = v.floor();
  const gv moved = gv::times_base(gv::sum(v, whole, true), base, true);
  put(g - 1, gv::sum(read(g - 1), moved, false));
  put(g, whole);
}

// Must equal the reference's refresh_carry after the fraction pass.
int infinity_number::fraction_sweep_end() {
  std::int64_t* w = whole_data();
  std::uint8_t* sc = scale_data();
  std::uint8_t* k = kind_data();
  if (count_ == size_ && !far_ && kinds_of(k, size_, gv::BIG) == 0) {
    // Inline groups: the carries only where a group reached B, as the carry sweep makes them; the
    // groups at rest stay as they are.
    if (!carry_marks(w, sc, k, size_, groups_over(w, size_))) return carry_sweep_from_clean();
    shape_ = kinds_of(k, size_, gv::SPLIT) != 0 ? SHAPE_DENSE : SHAPE_PLAIN;
    return -1;
  }
  if (count_ == size_) {
    // Often no group reached B (a division's fractions moved down): then the carry sweep would
    // change nothing but the shape it finds.
    const int n = size_;
    unsigned kinds = 0;
    int g = 0;
    while (g < n && w[g] < BASE && k[g] != gv::BIG) kinds |= k[g++];
    // Otherwise the carry pass from the first group that carries, as the carry sweep would make it.
    if (g < n) g = carry_dense(w, sc, k, n, kinds, g);
    if (g == n || (g + 1 == n && k[g] != gv::BIG && w[g] < BASE)) {
      if (g < n) kinds |= k[g];
      shape_ = (kinds & gv::SPLIT) != 0 ? SHAPE_DENSE : SHAPE_PLAIN;
      return -1;
    }
  }
  return carry_sweep_from_clean();
}

// The passes from in_stopped on (the code a sweep answers; -1: nothing left), then the sorting.
void infinity_number::finish_passes(int in_stopped) {
  int stopped = in_stopped;
  if (stopped == 0 && sorted_) {
    sorted_keys keys(*this);
    stopped = run_passes(keys, 0);
  }
  if (stopped >= 0) {
    listed_keys keys(*this);
    run_passes(keys, stopped);
  }
}

bool infinity_number::refresh() {
  if (!has_store_) return false;
  int stopped = carry_sweep();
  if (stopped == 0) stopped = dense_sweep();
  return finish_refresh(stopped);
}

}  // namespace lib_infinity_number
