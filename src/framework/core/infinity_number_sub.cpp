// Taking off: the reference's sub (its comparison, then calc(SUB, target) and refresh), with the
// negative pass of that refresh done in closed forms on the group arrays where the comparison
// found this number the larger: every debt then borrows upward.
#include "src/framework/core/infinity_number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "src/framework/core/infinity_number_digits.h"
#include "src/framework/core/infinity_number_group.h"

namespace lib_infinity_number {

bool infinity_number::sub(const decimal& in_value, bool in_need_refresh) {
  if (in_value.sign() <= 0) return false;
  const infinity_number target(in_value, digit_);
  return sub(&target, false, in_need_refresh);
}

bool infinity_number::sub(float in_value, bool in_need_refresh) {
  if (const auto v = decimal::from_float(in_value)) return sub(*v, in_need_refresh);
  const infinity_number target(in_value, digit_);  // a float beyond one decimal, as add reads it
  if (target.is_empty()) return false;
  return sub(&target, false, in_need_refresh);
}

bool infinity_number::sub(int in_digit, const decimal& in_value, bool in_need_refresh) {
  if (in_digit < 0 || in_value.sign() <= 0) return false;
  return calc(infinity_number_enum::SUB, in_digit, in_value, in_need_refresh);
}

namespace {

// A fraction below 1 held as its places 1-10, 11-20, 21-30 and 31-40, each a ten-digit integer:
// moving a value by one group is moving a limb, and rounding at a place touches one limb.
constexpr std::uint64_t LIMB = 10000000000ULL;

// Trailing decimal zeros of a nonzero value, by halving steps of 16, 8, 4, 2 and 1 zeros. x is a
// multiple of 10^k exactly when x times the inverse of 5^k, turned right k bits, is at most
// (2^64 - 1) / 10^k; that is then x / 10^k.
template <int K>
constexpr std::uint64_t INVERSE_POW5 = [] {
  std::uint64_t p = 1;
  for (int i = 0; i < K; ++i) p *= 5;
  std::uint64_t v = p;  // correct to 3 bits (p is odd); each step doubles them
  for (int i = 0; i < 5; ++i) v *= 2 - p * v;
  return v;
}();

template <int K>
[[gnu::always_inline]] inline void strip_zeros(std::uint64_t& io_x, int& io_z) {
  const std::uint64_t q = std::rotr(io_x * INVERSE_POW5<K>, K);
  if (q <= ~std::uint64_t{0} / POW10_64[K]) {
    io_x = q;
    io_z += K;
  }
}

[[gnu::always_inline]] inline int zeros10(std::uint64_t in_x) {
  constexpr std::uint64_t TENTH_LIMIT = ~std::uint64_t{0} / 10;
  if (std::rotr(in_x * INVERSE_POW5<1>, 1) > TENTH_LIMIT) return 0;  // the commonest answer
  int z = 0;
  strip_zeros<16>(in_x, z);
  strip_zeros<8>(in_x, z);
  strip_zeros<4>(in_x, z);
  strip_zeros<2>(in_x, z);
  strip_zeros<1>(in_x, z);
  return z;
}

using limbs = std::array<std::uint64_t, 4>;

// The place of the last nonzero digit (0 for a zero fraction).
int last_place(const limbs& in_l) {
  for (int i = 3; i >= 0; --i) {
    if (in_l[static_cast<std::size_t>(i)] != 0) return 10 * (i + 1) - zeros10(in_l[static_cast<std::size_t>(i)]);
  }
  return 0;
}

// Rounds to in_places places (1..30), half to even as the decimal does; answers the carry into
// the whole part.
std::uint64_t round_places(limbs& io_l, int in_places) {
  const auto j = static_cast<std::size_t>((in_places - 1) / 10);  // the limb of the last kept place
  const std::uint64_t unit = POW10_64[10 * (j + 1) - static_cast<std::size_t>(in_places)];
  const std::uint64_t q = io_l[j] / unit, r = io_l[j] % unit;
  bool later = false;
  for (std::size_t i = j + 1; i < 4; ++i) later |= io_l[i] != 0;
  bool up = false;
  if (unit > 1) {
    up = r > unit / 2 || (r == unit / 2 && (later || (q & 1) != 0));
  } else if (j + 1 < 4) {
    // Nothing of this limb goes: the next one's digits are the dropped part.
    bool rest = false;
    for (std::size_t i = j + 2; i < 4; ++i) rest |= io_l[i] != 0;
    const std::uint64_t next = io_l[j + 1];
    up = next > LIMB / 2 || (next == LIMB / 2 && (rest || (q & 1) != 0));
  }
  for (std::size_t i = j + 1; i < 4; ++i) io_l[i] = 0;
  io_l[j] = (q + (up ? 1 : 0)) * unit;
  for (std::size_t i = j; io_l[i] == LIMB;) {
    io_l[i] = 0;
    if (i == 0) return 1;
    ++io_l[--i];
  }
  return 0;
}

// 1 - x for a fraction 0 < x < 1 in limbs (the same last place).
limbs complement(const limbs& in_x) {
  // The common amount of one limb: ten places or fewer.
  if ((in_x[1] | in_x[2] | in_x[3]) == 0 && in_x[0] != 0) return limbs{LIMB - in_x[0], 0, 0, 0};
  limbs out{};
  std::uint64_t borrow = 0;
  for (int i = 3; i >= 0; --i) {
    const std::uint64_t v = in_x[static_cast<std::size_t>(i)] + borrow;
    out[static_cast<std::size_t>(i)] = v == 0 ? 0 : LIMB - v;
    borrow = v == 0 ? 0 : 1;
  }
  return out;
}

// The fraction's coefficient at in_scale places (every place beyond it is 0).
u128 coefficient_at(const limbs& in_l, int in_scale) {
  u128 c = 0;
  for (std::size_t i = 0; i < 4 && 10 * static_cast<int>(i) < in_scale; ++i) {
    const int end = 10 * static_cast<int>(i + 1);  // the limb's last place
    c += end <= in_scale ? static_cast<u128>(in_l[i]) * pow10(in_scale - end)
                         : static_cast<u128>(in_l[i] / POW10_64[end - in_scale]);
  }
  return c;
}

// The largest scale up to in_cap where a value of whole part in_w (below B) and some fraction is
// sure to fit 96 bits; -1 where the whole part sits exactly at a limit (the fraction decides).
[[gnu::always_inline]] inline int fit_whole(std::int64_t in_w, int in_cap) {
  const int t = fit_scale64(in_w, in_cap);
  return in_w == FIT64[t] ? -1 : t;
}

// The same for a whole part from 0 to below B, its commonest answers without a search.
[[gnu::always_inline]] inline int fit_whole_below_base(std::int64_t in_w, int in_cap) {
  if (in_cap <= 18) return in_cap;  // B is well inside FIT64[18]
  if (in_w > FIT64[19]) return 18;
  if (in_w > FIT64[20]) return in_w == FIT64[19] ? -1 : 19;
  return fit_whole(in_w, in_cap);
}

// What a lender of a borrow keeps for the fraction pass: 1 - (what it lent), as the decimal's
// difference rounded it, at the lender's scale; and the lowest group of its chain.
struct lent_fraction {
  limbs c;
  int scale;
  int last;    // the place of c's last nonzero digit
  int bottom;  // the group that first borrowed
};

// The negative pass over one borrow chain, in closed form: the whole group g0 (below 0) borrows
// |d| / B from the group above; a group of 0 or less there goes below 0 and borrows in turn,
// until a group of 1 or more lends. Each amount is the decimal's quotient, the debt's digits ten
// places down with trailing zeros dropped, rounded at 28 places; each debt and the lender's value
// the decimal's difference, rounded where its coefficient would not fit 96 bits. On limbs, so
// that a group's move is a limb's. Answers the lender, or the group whose amount faded to 0
// (the chain then ends there, out.last == -1), or -1 with nothing changed where an edge (a debt
// reaching B, a whole part at the very limit of a scale, a difference rounding to 0) needs the
// general arithmetic. The borrowers end at 0; the lender as (v - 1) + c at its scale, its
// fraction's coefficient left for the caller to fill in (lent_fraction.c holds it).
// (Chains are short: with GCC their groups are cleared in a plain loop, not through library
// calls.)
#if defined(__GNUC__) && !defined(__clang__)
#define TW_PLAIN_LOOPS [[gnu::optimize("no-tree-loop-distribute-patterns")]]
#else
#define TW_PLAIN_LOOPS
#endif
// Must equal the reference's refresh_negative over one borrow chain.
TW_PLAIN_LOOPS int borrow_chain(const group_arrays& io_a, int in_g0, lent_fraction& out) {
  std::int64_t* w = io_a.w;
  std::uint8_t* sc = io_a.s;
  std::uint8_t* k = io_a.k;
  // The amount borrowed: |d| / B, whole at its own scale - 11 when that holds every digit. (A debt
  // of B or more, left where an amount rounded up to 1, lends a whole number: not a limb's.)
  const auto debt = static_cast<std::uint64_t>(-w[in_g0]);
  if (debt >= LIMB) return -1;
  limbs amount{debt, 0, 0, 0};
  const int zeros = zeros10(debt);
  int amount_scale = sc[in_g0] + zeros >= 21 ? sc[in_g0] - 11 : 10 - zeros;
  int amount_last = 10 - zeros;
  int g = in_g0 + 1;
  for (;; ++g) {
    if (g >= io_a.n || k[g] != gv::WHOLE) return -1;
    if (w[g] >= 1) break;
    // |v| = |d| + amount, at the larger scale where it fits.
    auto whole = static_cast<std::uint64_t>(-w[g]);
    limbs v = amount;
    const int t = fit_whole(static_cast<std::int64_t>(whole), std::max(static_cast<int>(sc[g]), amount_scale));
    if (t < 0) return -1;
    int last = amount_last;
    if (t < last) {
      whole += round_places(v, t);
      last = last_place(v);
      if (whole >= LIMB || (whole == 0 && last == 0)) return -1;
    }
    // Its quotient by B: the whole part becomes the first ten places. Exact at the debt's scale
    // - 11 when that holds every digit (the quotient keeps that scale); otherwise every trailing
    // zero goes, after rounding at 28 places.
    const int whole_last = last != 0 ? last : -zeros10(whole);  // places of |v| (<= 0 for whole)
    const bool beyond = whole_last > t - 21;
    amount = limbs{whole, v[0], v[1], v[2]};
    amount_last = whole_last + 10;
    const int kept = std::max(amount_last, std::max(t - 11, 0));
    if (kept > decimal::MAX_SCALE) {
      if (round_places(amount, decimal::MAX_SCALE) != 0) return -1;
      amount_last = last_place(amount);
      if (amount_last == 0) {
        // Faded below the decimal's scale: nothing is borrowed, the chain ends here.
        for (int i = in_g0; i <= g; ++i) {
          w[i] = 0;
          sc[i] = 0;
        }
        out.last = -1;
        return g;
      }
    }
    amount_scale = beyond ? amount_last : kept;
  }
  // The lender: (v - 1) + (1 - amount) at the larger scale where it fits.
  const std::int64_t lend = w[g] - 1;
  const int t = fit_whole(lend, std::max(static_cast<int>(sc[g]), amount_scale));
  if (t < 0) return -1;
  limbs c = complement(amount);
  int last = amount_last;
  std::int64_t whole = lend;
  if (t < last) {
    whole += static_cast<std::int64_t>(round_places(c, t));
    last = last_place(c);
    if (whole != lend || last == 0) return -1;  // a difference rounding to a whole number
  }
  for (int i = in_g0; i < g; ++i) {
    w[i] = 0;
    sc[i] = 0;
  }
  w[g] = whole;
  sc[g] = static_cast<std::uint8_t>(t);
  k[g] = gv::SPLIT;
  out.c = c;
  out.scale = t;
  out.last = last;
  out.bottom = in_g0;
  return g;
}

// Must equal the reference's refresh_negative then refresh_fraction over one borrow.
// The common borrow in closed form: a whole group g below 0 (and above -B) under a whole group
// of 1 or more. What the borrow chain and the fraction pass give it: the debt |d| / B lent at its
// scale, the lender left at v - 1 (scale 0, its floor), and 1 - |d| / B moved back down as
// B - |d|, at the largest scale up to the lender's fraction scale + 11 where it fits. False, and
// nothing changed, at the edges (a whole part at the very limit of a scale, a scale too small
// for the lent digits): the chain takes those.
[[gnu::always_inline]] inline bool simple_borrow(const group_arrays& io_a, int in_g) {
  std::int64_t* w = io_a.w;
  std::uint8_t* sc = io_a.s;
  const auto debt = static_cast<std::uint64_t>(-w[in_g]);
  if (debt >= LIMB) return false;
  const auto back = static_cast<std::int64_t>(LIMB - debt);
  const int lender_scale = sc[in_g + 1];
  if (lender_scale <= 18 && back > FIT64[20] && back != FIT64[19]) {
    // The commonest case without a search: the lender's scale is the larger one (B lies well
    // inside FIT64[18]), and B - |d| fits at 18 or 19 unless that is beyond the lender's scale +
    // 11 (a debt not ending in 0 or 5 is lent at ten places or more).
    int down = back > FIT64[19] ? 18 : 19;
    if (debt * 0xCCCCCCCCCCCCCCCDULL <= 0x3333333333333333ULL) {
      const int zeros = zeros10(debt);
      const int amount_scale = sc[in_g] + zeros >= 21 ? sc[in_g] - 11 : 10 - zeros;
      down = std::min(std::max(lender_scale, amount_scale) + 11, down);
    }
    w[in_g] = back;
    sc[in_g] = static_cast<std::uint8_t>(down);
    w[in_g + 1] -= 1;
    sc[in_g + 1] = 0;
    return true;
  }
  const int zeros = zeros10(debt);
  const int amount_scale = sc[in_g] + zeros >= 21 ? sc[in_g] - 11 : 10 - zeros;
  const std::int64_t lend = w[in_g + 1] - 1;
  const int t = fit_whole(lend, std::max(lender_scale, amount_scale));
  if (t < 10 - zeros) return false;  // the lender's fraction would round
  const int down = fit_whole(back, std::min(t + 11, decimal::MAX_SCALE));
  if (down < 0) return false;
  w[in_g] = back;
  sc[in_g] = static_cast<std::uint8_t>(down);
  w[in_g + 1] = lend;
  sc[in_g + 1] = 0;
  return true;
}

// 1 - amount of a two-group borrow (c0 its places 1-10, c1 places 11-20) with its last in_drop
// places rounded off, half to even; false where that reaches a whole number or 0. The lender's
// scale is 18 or 19 but for small lenders: those two divisors as constants.
[[gnu::always_inline]] inline bool round_lent(std::uint64_t& io_c0, std::uint64_t& io_c1, int in_drop) {
  const std::uint64_t unit = POW10_64[in_drop];
  const std::uint64_t q = in_drop == 1 ? io_c1 / 10 : (in_drop == 2 ? io_c1 / 100 : io_c1 / unit);
  const std::uint64_t r = io_c1 - q * unit;
  const bool up = r > unit / 2 || (r == unit / 2 && (q & 1) != 0);
  io_c1 = (q + (up ? 1 : 0)) * unit;
  if (io_c1 == LIMB) {
    io_c1 = 0;
    if (++io_c0 == LIMB) return false;  // rounds to a whole number
  }
  return (io_c0 | io_c1) != 0;
}

// A two-group borrow's result: the lender at v - 1 (its floor), the middle group and the lowest
// holding 1 - amount (at scales in_ta and in_tb; the middle group whole at scale 0 once the lowest
// takes the second ten places).
[[gnu::always_inline]] inline void hand_down_pair(std::int64_t* io_w, std::uint8_t* io_sc, int in_g,
                                                  std::uint64_t in_c0, std::uint64_t in_c1, int in_ta, int in_tb,
                                                  std::int64_t in_lend) {
  io_w[in_g] = static_cast<std::int64_t>(in_c1);
  io_sc[in_g] = static_cast<std::uint8_t>(in_c1 == 0 ? 0 : in_tb);
  io_w[in_g + 1] = static_cast<std::int64_t>(in_c0);
  io_sc[in_g + 1] = static_cast<std::uint8_t>(in_c1 == 0 ? in_ta : 0);
  io_w[in_g + 2] = in_lend;
  io_sc[in_g + 2] = 0;
}

// Must equal the reference's refresh_negative then refresh_fraction over a chain of two.
// A borrow chain of two in closed form: a whole group g below 0 (above -B), the whole group
// above it 0 or less, and a whole group of 1 or more above that. The amount the middle group
// passes on holds both debts' digits, twenty places (no rounding on the way: the middle group's
// scale holds them); the lender keeps (v - 1) + (1 - amount) rounded to its scale, and the fraction
// pass hands that down a limb a group: the middle group takes the first ten places and gives the
// rest on (ending at scale 0), the lowest group takes the second ten. What borrow_chain and the
// fraction pass give it; false, and nothing changed, at every edge they would treat otherwise (a
// whole part at the very limit of a scale, a rounding that reaches the whole part).
[[gnu::always_inline]] inline bool pair_borrow(const group_arrays& io_a, int in_g) {
  std::int64_t* w = io_a.w;
  std::uint8_t* sc = io_a.s;
  const auto debt = static_cast<std::uint64_t>(-w[in_g]);
  const auto middle = static_cast<std::uint64_t>(-w[in_g + 1]);
  if (debt >= LIMB || middle >= LIMB) return false;
  const int zeros = debt * 0xCCCCCCCCCCCCCCCDULL > 0x3333333333333333ULL ? 0 : zeros10(debt);
  const int s0 = sc[in_g];
  const int amount_scale = s0 + zeros >= 21 ? s0 - 11 : 10 - zeros;
  const int t1 = fit_whole_below_base(static_cast<std::int64_t>(middle), std::max(static_cast<int>(sc[in_g + 1]), amount_scale));
  if (t1 < 0) return false;
  // The middle group's amount: its debt in places 1-10, the lower one's in 11-20.
  const int amount_last = 20 - zeros;
  const int scale1 = 10 - zeros > t1 - 21 ? amount_last : std::max(amount_last, std::max(t1 - 11, 0));
  const std::int64_t lend = w[in_g + 2] - 1;
  const int t2 = fit_whole_below_base(lend, std::max(static_cast<int>(sc[in_g + 2]), scale1));
  if (t2 < 11) return false;
  // 1 - amount, rounded to the lender's scale.
  std::uint64_t c0 = LIMB - 1 - middle, c1 = LIMB - debt;
  if (t2 < amount_last && !round_lent(c0, c1, 20 - t2)) return false;
  // Handed down: the middle group at up to the lender's scale + 11, the lowest at up to that + 11.
  const int ta = fit_whole_below_base(static_cast<std::int64_t>(c0), std::min(t2 + 11, decimal::MAX_SCALE));
  if (ta < 0) return false;
  const int tb =
      c1 == 0 ? 0 : fit_whole_below_base(static_cast<std::int64_t>(c1), std::min(ta + 11, decimal::MAX_SCALE));
  if (tb < 0) return false;
  hand_down_pair(w, sc, in_g, c0, c1, ta, tb, lend);
  return true;
}

// Must equal the reference's refresh_negative then refresh_fraction for group 0.
// The borrow of a group 0 below 0 with a fraction (what taking off a number with a fraction there
// leaves) from a whole group 1 of 1 or more, in closed form: what the negative and fraction passes
// give it. |v| / B is lent at the scale its digits need (s + 10 less the trailing zeros of |v|'s
// fraction), the lender keeps (v - 1) + (1 - |v| / B) at the larger scale and then its floor
// (scale 0), and B - |v| comes back down at the largest scale up to the lender's + 11 where it
// fits: the whole part B + floor(v), the fraction unchanged. False, and nothing changed, at the
// edges those passes treat otherwise (a scale beyond 18, a debt of B or more, a lender's sum that
// would round, a whole part at the very limit of its scale).
[[gnu::always_inline]] inline bool split_borrow(const group_arrays& io_a) {
  std::int64_t* w = io_a.w;
  std::uint8_t* sc = io_a.s;
  const int s0 = sc[0];
  if (io_a.n < 2 || io_a.k[0] != gv::SPLIT || io_a.k[1] != gv::WHOLE || w[1] < 1 || s0 > 18 || w[0] < -BASE) {
    return false;
  }
  const auto f0 = static_cast<std::uint64_t>(io_a.f[0]);  // below 10^18
  const int lent_scale = std::max<int>(sc[1], s0 + 10 - zeros10(POW10_64[s0] - f0));
  const std::int64_t lend = w[1] - 1;
  if (lend >= FIT64[lent_scale]) return false;
  const std::int64_t back = BASE + w[0];
  const u128 coefficient = static_cast<u128>(back) * POW10_64[s0] + f0;  // below 10^28
  const int t = s0 + fit_scale(coefficient, std::min(lent_scale + 11, decimal::MAX_SCALE) - s0);
  if (back >= FIT64[t]) return false;
  w[0] = back;
  store_halves(io_a.f, static_cast<u128>(f0) * pow10(t - s0));
  sc[0] = static_cast<std::uint8_t>(t);
  w[1] = lend;
  sc[1] = 0;
  return true;
}

// |v| / B for a group below 0 with a fraction, as the negative pass lends it: beyond scale 18, in
// integers, as the decimal divides (a quotient whole at the dividend's scale less 11 keeps that
// scale; any other is rounded half to even at 28 places and loses every trailing zero); within, the
// group arithmetic. False where that would not be a fraction of the group above: a
// debt of B or more, a quotient that underflows or rounds to 1.
[[gnu::always_inline]] inline bool lent_over_base(const gv& in_v, const decimal& in_base, gv& out) {
  if (in_v.k != gv::SPLIT || in_v.w >= 0 || in_v.w < -BASE) return false;
  const int s = in_v.s;
  if (s <= 18) {
    out = gv::abs_over_base(in_v, in_base, true);
    return out.k == gv::SPLIT && out.w == 0;
  }
  // |v|'s coefficient at scale s, below 10^(s + 10) (and 2^96); B's is 10^21 at scale 11.
  const u128 c = static_cast<u128>(-in_v.w) * pow10(s) - in_v.f;
  if (c % pow10(21) == 0) {
    out = {0, c / pow10(21), static_cast<std::uint8_t>(s - 11), gv::SPLIT};  // whole at scale s - 11: kept
    return true;
  }
  // At 28 places, then without any trailing zero.
  const u128 unit = pow10(s - 18), q = c / unit, r = c - q * unit;
  u128 lent = q + ((r > unit / 2 || (r == unit / 2 && (q & 1) != 0)) ? 1 : 0);
  if (lent == 0 || lent == pow10(decimal::MAX_SCALE)) return false;
  const int zeros = trailing_zeros(lent, decimal::MAX_SCALE);
  out = {0, lent / pow10(zeros), static_cast<std::uint8_t>(decimal::MAX_SCALE - zeros), gv::SPLIT};
  return true;
}

// Must equal the reference's refresh_negative then refresh_fraction for group 0.
// The other borrows of a group 0 below 0 with a fraction: from the first whole group of 1 or more
// above it, through up to three whole groups of 0 or less, as the negative and fraction passes take
// them. Each group lends |v| / B upward and is left at 0 (a middle group then holds its own value
// less that, with a fraction, and lends on); the lender keeps its floor, and each fraction comes
// back down a group at a time. Answers the lender's index; -1, and nothing changed, at every edge
// those passes treat otherwise (see lent_over_base; a middle group the sum leaves whole, or no
// longer below 0; what comes back reaching B).
[[gnu::noinline]] int split_chain(const group_arrays& io_a, const decimal& in_base) {
  constexpr int LONGEST = 4;
  const int n = io_a.n;
  const std::int64_t* w = io_a.w;
  int m = 1;
  while (m < n && m < LONGEST && io_a.k[m] == gv::WHOLE && w[m] < 1) ++m;
  if (m >= n || io_a.k[m] != gv::WHOLE || w[m] < 1) return -1;
  gv chain[LONGEST + 1];
  gv v{w[0], io_a.f[0], io_a.s[0], io_a.k[0]};
  for (int g = 0; g < m; ++g) {
    gv amount;
    if (!lent_over_base(v, in_base, amount)) return -1;
    v = gv::sum(gv::whole(w[g + 1], io_a.s[g + 1]), amount, true);
    if (v.k == gv::BIG || (g + 1 < m && (v.k != gv::SPLIT || v.w >= 0)) || (g + 1 == m && v.w < 0)) return -1;
    chain[g] = gv::zero();
  }
  chain[m] = v;
  for (int g = m; g >= 1 && chain[g].fractional(); --g) {
    const gv whole = chain[g].floor();
    const gv down = gv::sum(chain[g - 1], gv::times_base(gv::sum(chain[g], whole, true), in_base, true), false);
    if (down.k == gv::BIG || down.at_least(BASE)) return -1;
    chain[g - 1] = down;
    chain[g] = whole;
  }
  for (int g = 0; g <= m; ++g) store_group(io_a, g, chain[g]);
  return m;
}

// The largest scale up to 28 where a value from 0 to below 2^63 fits (fit_scale64(x, 28)), in one
// look-up and one test: a value's top bit leaves two scales at most, the table holds the larger and
// its limit. The value can only sit exactly at the limit of that larger scale (the smaller one's
// limit is ten times as large), so out_at_limit tells fit_whole's edge for every cap from the answer
// up.
struct fit_by_top_bit_table {
  std::uint64_t limit[64];
  std::uint8_t scale[64];
  constexpr fit_by_top_bit_table() : limit(), scale() {
    for (int bit = 0; bit < 64; ++bit) {
      const std::uint64_t least = std::uint64_t{1} << bit;
      int s = decimal::MAX_SCALE;
      while (s > 0 && least > static_cast<std::uint64_t>(FIT64[s])) --s;
      scale[bit] = static_cast<std::uint8_t>(s);
      limit[bit] = static_cast<std::uint64_t>(FIT64[s]);
    }
  }
};
constexpr fit_by_top_bit_table FIT_BY_TOP_BIT;

[[gnu::always_inline]] inline int fit_scale_top(std::uint64_t in_x, bool& out_at_limit) {
  const int bit = 63 ^ __builtin_clzll(in_x | 1);
  const std::uint64_t limit = FIT_BY_TOP_BIT.limit[bit];
  out_at_limit = in_x == limit;
  return FIT_BY_TOP_BIT.scale[bit] - (in_x > limit ? 1 : 0);
}

// The fraction of a group 0 below 0, |v|'s (in_f, in units of 10^-in_s, below 1), to 18 places
// rounded half to even: places 11 to 28 of the amount |v| / B it lends. 10^18 where it rounds up to
// a whole unit. Up to scale 19 inside 64 bits.
[[gnu::always_inline]] inline std::uint64_t lent_places(u128 in_f, int in_s) {
  if (in_s <= 19) {
    // Exact up to 18, one place rounded off at 19: both found, then the one of the scale taken (hit
    // points' group 0 is at 18 or 19 from hit to hit, which a test between them would guess wrong).
    const auto f = static_cast<std::uint64_t>(in_f);
    const std::uint64_t q = f / 10, r = f - q * 10;
    const std::uint64_t rounded = q + static_cast<std::uint64_t>((r > 5) | ((r == 5) & ((q & 1) != 0)));
    const std::uint64_t exact = f * POW10_64[18 - std::min(in_s, 18)];
    return in_s == 19 ? rounded : exact;
  }
  u128 q = 0, r = 0;
  divmod_pow10(in_f, in_s - 18, q, r);
  const u128 unit = pow10(in_s - 18);
  return static_cast<std::uint64_t>(q) + (r > unit / 2 || (r == unit / 2 && (q & 1) != 0) ? 1 : 0);
}

// Places 11 to 28 of a fraction (in_places, an 18-digit integer) kept to 28 - in_drop places,
// rounded half to even: the kept places as an integer (10^(18 - in_drop) where they reach 1).
// (A tie goes up from an odd place: r + 1 passes half of the unit, 10 or more, just then.)
[[gnu::always_inline]] inline std::uint64_t kept_places(std::uint64_t in_places, int in_drop) {
  const std::uint64_t unit = POW10_64[in_drop];
  const std::uint64_t q = div_pow10_64(in_places, in_drop), r = in_places - q * unit;
  return q + (r + (q & 1) > unit / 2 ? 1 : 0);
}

// Must equal the reference's refresh_negative then refresh_fraction for group 0.
// The borrow of split_borrow as borrow_run takes that chain of one, at any scale of group 0 (19 is
// what borrows hand group 0 back at, and so what hit points carry from hit to hit; split_borrow
// stops beyond 18, and where the lender's sum rounds): group 0 below 0 with a fraction under a
// whole group 1 of 1 or more. The amount |v| / B keeps 28 places, rounded half to even (only beyond
// scale 18 does anything round): its places 1 to 10 are |v|'s whole part (the debt), 11 to 28
// (rho) its fraction to 18 places. The lender keeps (v - 1) + (1 - amount) at the larger of its
// scale and the amount's where it fits, rounded half to even there, then its floor at scale 0;
// 1 - amount comes back to group 0 at the largest scale up to the lender's + 11 where it fits, its
// places below the first ten as group 0's fraction.
//
// Here the commonest results, without a count of the amount's places: an amount with places beyond
// the tenth (rho neither 0 nor rounded up to the next unit) has 11 to 28, so the lender's scale is
// at least the smaller of 11 and its own fit (18 or more, the lender being below B), and group 0's
// cap at least 22 (21 where the amount keeps the dividend's scale less 11, 10 or more): group 0
// takes the scale c0 fits at where that is 21 or less, and 1 - amount is rounded at the lender's
// fit exactly where it has places beyond it. False, and nothing changed, where the shape does not
// apply and at the edges (an amount of whole units, whose places decide group 0's scale; a lender
// less 1 or a c0 at the very limit of a scale, or a c0 below FIT64[22], a debt near B; 1 - amount
// rounding to a whole number): split_borrow and borrow_run take those.
// (Group 0 of a dense number less a dense target's lies from -B; above it every group is whole.)
[[gnu::always_inline]] inline bool split_borrow_any_scale(const group_arrays& io_a) {
  constexpr std::uint64_t P18 = POW10_64[18];
  std::int64_t* w = io_a.w;
  const int s0 = io_a.s[0];
  if (io_a.n < 2 || io_a.k[0] != gv::SPLIT || w[1] < 1) return false;
  const auto debt = static_cast<std::uint64_t>(-w[0] - 1);  // |v|'s whole part
  const std::uint64_t rho = lent_places(pow10(s0) - io_a.f[0], s0);
  const std::int64_t lend = w[1] - 1;
  bool at_limit = false;
  const int fit = fit_scale_top(static_cast<std::uint64_t>(lend), at_limit);
  if (rho - 1 >= P18 - 1 || at_limit) return false;  // (rho 0 or 10^18: whole units)
  std::uint64_t c0 = LIMB - 1 - debt, cr = P18 - rho;
  // (Only places beyond the lender's fit need the rounding.)
  if (const int drop = 28 - fit; drop > 0 && div_pow10_64(cr, drop) * POW10_64[drop] != cr) {
    cr = kept_places(cr, drop) * POW10_64[drop];
    if (cr == P18) {
      cr = 0;
      if (++c0 == LIMB) return false;
    }
  }
  const int s = fit_scale_top(c0, at_limit);
  if (s > 21 || at_limit) return false;
  w[0] = static_cast<std::int64_t>(c0);
  io_a.s[0] = static_cast<std::uint8_t>(s);
  if (cr != 0) {
    store_halves(io_a.f, static_cast<u128>(cr) * pow10(s - 18));
  } else {
    io_a.k[0] = gv::WHOLE;
  }
  w[1] = lend;
  io_a.s[1] = 0;
  return true;
}

// Whether x is a multiple of 1000: times the inverse of 125, turned by three bits (the twos).
[[gnu::always_inline]] inline bool multiple_of_1000(std::uint64_t in_x) {
  constexpr std::uint64_t INVERSE_125 = [] {
    std::uint64_t v = 125;  // correct to 3 bits; each step doubles them
    for (int i = 0; i < 5; ++i) v *= 2 - 125 * v;
    return v;
  }();
  static_assert(INVERSE_125 * 125 == 1);
  return std::rotr(in_x * INVERSE_125, 3) <= ~std::uint64_t{0} / 1000;
}

// Rounding an amount's places 19 to 28 off (m, as a ten-digit integer) for the next quotient's 28
// places: the amount joins a debt whose sum keeps t places (18 to 28), and the quotient by B keeps
// the first 18 of those: two roundings half to even, at t and then at 18. The amount's 18th place
// rounds up exactly when m > above[t], or m >= from[t] and that place is odd. The same for places
// 19 to 30 (m times 100 and two more digits): at least wide_above[t], or wide_from[t].
struct place_18_rounding_table {
  std::uint64_t above[29];
  std::uint64_t from[29];
  std::uint64_t wide_above[29];
  std::uint64_t wide_from[29];
  constexpr place_18_rounding_table() : above(), from(), wide_above(), wide_from() {
    constexpr std::uint64_t HALF = 5000000000ULL;
    for (int t = 18; t <= 28; ++t) {
      const std::uint64_t unit = POW10_64[28 - t];  // of the first rounding
      if (t == 18) {
        above[t] = from[t] = HALF;
      } else if (t == 19) {
        // Place 19 rounds to 6 or more from 5.5e9 (5.5 ties to 6), to 5 above 4.5e9.
        above[t] = HALF + unit / 2 - 1;
        from[t] = HALF - unit / 2 + 1;
      } else {
        // The first rounding's units are even multiples of half: ties there go to the half.
        above[t] = HALF + unit / 2;
        from[t] = HALF - unit / 2;
      }
      wide_above[t] = (above[t] + 1) * 100;
      wide_from[t] = from[t] * 100;
    }
  }
};
constexpr place_18_rounding_table PLACE_18_ROUNDING;

// Whether the amount's 18th place rounds up: m its places 19 to 28, high its places 11 to 18, t
// the places the next sum keeps (see PLACE_18_ROUNDING).
[[gnu::always_inline]] inline bool rounds_up_at_18(std::uint64_t in_m, std::uint64_t in_high, int in_t) {
  return (in_m > PLACE_18_ROUNDING.above[in_t]) | ((in_m >= PLACE_18_ROUNDING.from[in_t]) & ((in_high & 1) != 0));
}

// The same from the places 19 to 30 (in_wide).
[[gnu::always_inline]] inline bool wide_rounds_up_at_18(std::uint64_t in_wide, std::uint64_t in_high, int in_t) {
  return (in_wide >= PLACE_18_ROUNDING.wide_above[in_t]) |
         ((in_wide >= PLACE_18_ROUNDING.wide_from[in_t]) & ((in_high & 1) != 0));
}

// The edges of a chain's middle groups (each 0 or less) that the closed form leaves to the steps:
// whether one owes NEAR_B or more, and whether one is 0.
struct chain_edges {
  bool near_base;
  bool zero;
};
constexpr std::int64_t NEAR_B = static_cast<std::int64_t>(LIMB) - 100;  // first eight digits all nines

#if defined(__SSE2__)
// Those edges two groups at a time: a debt of NEAR_B or more makes w + NEAR_B - 1 negative, and a
// group of 0 clears the sign of all of them ANDed.
struct edge_lanes {
  __m128i near = _mm_setzero_si128();
  __m128i all = _mm_set1_epi64x(-1);
  [[gnu::always_inline]] void take(__m128i in_v) {
    near = _mm_or_si128(near, _mm_add_epi64(in_v, _mm_set1_epi64x(NEAR_B - 1)));
    all = _mm_and_si128(all, in_v);
  }
  [[gnu::always_inline]] chain_edges edges() const {
    return {_mm_movemask_pd(_mm_castsi128_pd(near)) != 0, _mm_movemask_pd(_mm_castsi128_pd(all)) != 3};
  }
};
#endif

// The same over in_count middle groups (2 or more), the last pair overlapping the one before
// where the count is odd.
[[gnu::always_inline]] inline chain_edges middle_edges(const std::int64_t* in_w, int in_count) {
#if defined(__SSE2__)
  edge_lanes lanes;
  const auto load = [&](int in_at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_w + in_at)); };
  for (int i = 0; i + 2 <= in_count; i += 2) lanes.take(load(i));
  if ((in_count & 1) != 0) lanes.take(load(in_count - 2));
  return lanes.edges();
#else
  std::int64_t least = 0, most = -1;
  for (int i = 0; i < in_count; ++i) {
    least = std::min(least, in_w[i]);
    most = std::max(most, in_w[i]);
  }
  return {least <= -NEAR_B, most == 0};
#endif
}

// Whether one of in_count middle groups (3 or more) owes NEAR_B or more: four groups a step, the
// last four ending at the top one (overlapping the ones before; of three, the group below them
// too, the chain's lowest debt, which chain_amount looks at as widely): the count decides only the
// loop's end.
[[gnu::always_inline]] inline bool owes_near_base(const std::int64_t* in_w, int in_count) {
#if defined(__SSE2__)
  const auto near = [&](int in_at) __attribute__((always_inline)) {
    return _mm_add_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in_w + in_at)), _mm_set1_epi64x(NEAR_B - 1));
  };
  __m128i signs = _mm_or_si128(near(in_count - 4), near(in_count - 2));
  for (int i = 0; i + 4 < in_count; i += 4) signs = _mm_or_si128(signs, _mm_or_si128(near(i), near(i + 2)));
  return _mm_movemask_pd(_mm_castsi128_pd(signs)) != 0;
#else
  std::int64_t least = 0;
  for (int i = 0; i < in_count; ++i) least = std::min(least, in_w[i]);
  return least <= -NEAR_B;
#endif
}

// The first group from in_first up that is 1 or more (the lender of a chain of whole groups), or
// -1 where there is none below in_n; and the edges of the middle groups below it. in_below: groups
// known to be below 0 (as the differences found them; none where not known): where the first one
// from in_first not among them is 1 or more, it is the lender, no middle group is 0, and only the
// debts near B are looked for. Otherwise four groups a step, their "below 1" signs (of w - 1) side
// by side; the edges of a step's four middle groups as it goes, of the last step's below the lender
// by pairs ending there (for three or more middle groups those are all middle groups too).
[[gnu::always_inline]] inline int first_lender(const std::int64_t* in_w, int in_first, int in_n, std::uint64_t in_below,
                                               chain_edges& out) {
  // (in_first is below in_n, at most 64: the shift leaves a zero on top.)
  const int known = in_first + std::countr_zero(~(in_below >> in_first));
  if (known < in_n && in_w[known] >= 1) {
    // (Only the closed form of three or more reads the edges.)
    if (known - in_first >= 3) out = {owes_near_base(in_w + in_first, known - in_first), false};
    return known;
  }
  int g = in_first;
#if defined(__SSE2__)
  const auto load = [&](int in_at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_w + in_at)); };
  const __m128i one = _mm_set1_epi64x(1);
  const auto below_1 = [&](__m128i in_v) { return _mm_movemask_pd(_mm_castsi128_pd(_mm_sub_epi64(in_v, one))); };
  edge_lanes lanes;
  for (; g + 4 <= in_n; g += 4) {
    const __m128i low = load(g), high = load(g + 2);
    const int owing = below_1(low) | below_1(high) << 2;
    if (owing != 0xF) {
      const int lender = g + std::countr_zero(static_cast<unsigned>(~owing));
      if (lender - in_first >= 3) {  // (only the closed form of three or more reads them)
        if (lender > g) lanes.take(load(lender - 2));
        if (lender == g + 3) lanes.take(low);
        out = lanes.edges();
      }
      return lender;
    }
    lanes.take(low);
    lanes.take(high);
  }
  out = lanes.edges();
#else
  out = {false, false};
#endif
  for (; g < in_n; ++g) {
    if (in_w[g] >= 1) return g;
    out.near_base |= in_w[g] <= -NEAR_B;
    out.zero |= in_w[g] == 0;
  }
  return -1;
}

// borrow_run's amount over a chain of three or more middle groups (in_w, in_count of them, each 0
// or less), from io_debt and io_rho (the amount's places 11 to 28) as the first group takes them;
// on return the same for the lender. False, and nothing changed, where an edge of the step-by-step
// amounts may lie (looked at more widely than they are: a debt near B, a run of groups of 0 where
// the amount may fade, the top debt at the very limit of a scale) or at a tie (below): the steps
// then take it.
//
// Each step's amount is the group's debt, ten digits, then the previous amount's places 11 to 18
// and its rounding (0 or 1). Its places 11 to 18 are thus the first eight digits of the debt
// before, and its places 19 to 28 the last two of that debt, then the first eight of the one
// before it and the rounding: all known from the debts but for that rounding bit, which can
// change the next rounding only where the places 19 to 28 sit exactly at one of its thresholds.
// The lender's amount takes the last step's rounding, found from the debts where both values of
// the bit before give the same. (So only the top debt's scale counts: a debt lower down at the very
// limit of its scale, whose sum may keep a place fewer, changes no more than a rounding bit, which
// the test of both values covers.)
[[gnu::always_inline]] inline bool chain_amount(const std::int64_t* in_w, int in_count, const chain_edges& in_edges,
                                                std::uint64_t& io_debt, std::uint64_t& io_rho) {
  constexpr std::uint64_t HUNDRED_MILLION = 100000000ULL;
  const std::uint64_t high0 = io_rho / LIMB;
  // Each edge is rare: looked at together (in_edges: the middle groups'), the fading only where a
  // debt is 0.
  if (in_edges.near_base | (io_debt >= static_cast<std::uint64_t>(NEAR_B)) | (high0 >= HUNDRED_MILLION - 1)) {
    return false;
  }
  if (in_edges.zero) {
    // An amount fades only after two groups of 0 over a debt below 100 (places 11 to 18 then 0).
    // The debt of the group below each one (the first one's: io_debt), and of the one below that.
    std::uint64_t below = io_debt, below2 = 0;
    for (int i = 0; i < in_count; ++i) {
      const auto d = static_cast<std::uint64_t>(-in_w[i]);
      if ((d | below) == 0 && (i == 0 ? high0 == 0 : below2 < 100)) return false;
      below2 = below;
      below = d;
    }
  }
  // The last step: the debt of the group below the top one (d1), and of the two below that.
  const auto d_top = static_cast<std::uint64_t>(-in_w[in_count - 1]);
  const auto d1 = static_cast<std::uint64_t>(-in_w[in_count - 2]);
  const auto d2 = static_cast<std::uint64_t>(-in_w[in_count - 3]);
  const std::uint64_t d3 = in_count == 3 ? io_debt : static_cast<std::uint64_t>(-in_w[in_count - 4]);
  bool at_limit = false;
  const int t = fit_scale_top(d_top, at_limit);
  if (at_limit) return false;
  // The places 19 to 30 as the debts tell them (the rounding bit from below adds 100 there).
  const std::uint64_t high = d2 / 100, wide = (d2 - high * 100) * LIMB + d3;
  const bool up = wide_rounds_up_at_18(wide, high, t);
  if (up != wide_rounds_up_at_18(wide + 100, high, t)) return false;
  io_rho = d1 * HUNDRED_MILLION + high + static_cast<std::uint64_t>(up);
  io_debt = d_top;
  return true;
}

// in_count values (0 or more) set to 0, two a store: up to 16 in stores from either end that
// overlap in the middle (no loop), beyond that eight a step.
[[gnu::always_inline]] inline void clear_values(std::int64_t* io_w, int in_count) {
  if (in_count < 2) {
    if (in_count == 1) io_w[0] = 0;
    return;
  }
#if defined(__SSE2__)
  const auto put = [&](int in_at) __attribute__((always_inline)) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(io_w + in_at), _mm_setzero_si128());
  };
  const int end = in_count - 2;  // the last pair
  if (in_count > 4) {
    if (in_count > 8) {
      for (int i = 0; i + 8 < in_count; i += 8) {
        put(i);
        put(i + 2);
        put(i + 4);
        put(i + 6);
      }
      put(end - 6);
      put(end - 4);
    } else {
      put(0);
      put(2);
    }
    put(end - 2);
  }
  put(0);
  put(end);
#else
  for (int i = 0; i < in_count; ++i) io_w[i] = 0;
#endif
}

// in_count scales (2 or more) set to 0: two overlapping stores of the widest of 16, 8, 4 or 2 bytes
// that fits, more of 16 beyond 32.
[[gnu::always_inline]] inline void clear_scales(std::uint8_t* io_sc, int in_count) {
  const auto two = [&](auto in_zero) __attribute__((always_inline)) {
    std::memcpy(io_sc, &in_zero, sizeof in_zero);
    std::memcpy(io_sc + in_count - static_cast<int>(sizeof in_zero), &in_zero, sizeof in_zero);
  };
  if (in_count >= 8) {
    if (in_count >= 16) {
      for (int i = 0; i + 16 < in_count; i += 16) std::memset(io_sc + i, 0, 16);
      std::memset(io_sc + in_count - 16, 0, 16);
    } else {
      two(std::uint64_t{0});
    }
  } else if (in_count >= 4) {
    two(std::uint32_t{0});
  } else {
    two(std::uint16_t{0});
  }
}

// The scale of a group handed down in_limb (a fraction's ten places, whole there) under one at
// io_scale: the largest up to io_scale + 11 (28 at most) where it fits; false where that is a
// scale at whose very limit it sits (an edge the passes decide).
[[gnu::always_inline]] inline bool hand_down_scale(std::uint64_t in_limb, int& io_scale) {
  const int limit = std::min(io_scale + 11, decimal::MAX_SCALE);
  bool at_limit = false;
  const int fit = fit_scale_top(in_limb, at_limit);
  if (at_limit && fit <= limit) return false;
  io_scale = std::min(fit, limit);
  return true;
}

// borrow_run's amount over a chain of two middle groups (in_w) over a whole debt (io_debt), its
// steps in one: the first lends on both debts' twenty places as they are (its sum keeps 18 places
// or more, one fewer at the very limit of its scale: never fewer than the lowest debt's ten), the
// second its own debt, the first one's and the lowest one's first eight places, rounded at the
// second one's scale. On return io_debt and out_rho as borrow_run's debt and rho for the lender;
// false at the edges the steps stop at.
[[gnu::always_inline]] inline bool two_middle_amount(const std::int64_t* in_w, std::uint64_t& io_debt,
                                                     std::uint64_t& out_rho) {
  constexpr std::uint64_t P18 = 1000000000000000000ULL;
  const auto d1 = static_cast<std::uint64_t>(-in_w[0]), d2 = static_cast<std::uint64_t>(-in_w[1]);
  bool at_limit = false;
  const int t = fit_scale_top(d2, at_limit);
  const std::uint64_t high = io_debt / 100;
  out_rho = d1 * 100000000ULL + high + static_cast<std::uint64_t>(rounds_up_at_18(io_debt % 100 * 100000000ULL, high, t));
  io_debt = d2;
  return !(at_limit | (d1 >= LIMB) | (d2 >= LIMB) | (out_rho >= P18) | ((d2 | out_rho) == 0));
}

// 1 - amount (places 1 to 10 in io_c0, 11 to 28 in io_cr) rounded at in_t places, where in_t is
// below 28; false where it rounds to a whole number or to 0.
[[gnu::always_inline]] inline bool round_one_less_amount(std::uint64_t& io_c0, std::uint64_t& io_cr, int in_t) {
  constexpr std::uint64_t P18 = 1000000000000000000ULL;
  if (in_t >= 28) return true;
  io_cr = kept_places(io_cr, 28 - in_t) * POW10_64[28 - in_t];  // places 11 to in_t
  if (io_cr == P18) {
    io_cr = 0;
    if (++io_c0 == LIMB) return false;  // rounds to a whole number
  }
  return (io_c0 | io_cr) != 0;
}

// What a lender hands down, stored: the lender less 1, places 1 to 10, 11 to 20 and 21 to 28 of 1 -
// amount to the `in_taken` groups below it (mid and low where taken), the groups below them and
// down to in_g0 0 and whole, every scale of the chain cleared but the lowest group taken's.
[[gnu::always_inline]] inline void store_handed_down(const group_arrays& io_a, int in_g0, int lender, std::int64_t lend,
                                                     std::uint64_t c0, std::uint64_t mid, std::uint64_t low,
                                                     int taken, int scale) {
  std::int64_t* w = io_a.w;
  std::uint8_t* sc = io_a.s;
  clear_scales(sc + in_g0, lender - in_g0 + 1);
  io_a.k[in_g0] = gv::WHOLE;
  w[lender] = lend;
  w[lender - 1] = static_cast<std::int64_t>(c0);
  if (lender - in_g0 >= 3) {
    // (The groups below the ones taken end at 0, as the places not taken are: all three stored.)
    clear_values(w + in_g0, lender - 3 - in_g0);
    w[lender - 2] = static_cast<std::int64_t>(mid);
    w[lender - 3] = static_cast<std::int64_t>(low);
  } else {
    clear_values(w + in_g0, lender - taken - in_g0);
    if (taken >= 2) w[lender - 2] = static_cast<std::int64_t>(mid);
  }
  sc[lender - taken] = static_cast<std::uint8_t>(scale);
}

// borrow_run's end, from the amount that reaches the lender at in_lender (in_debt its places 1 to
// 10, in_rho 11 to 28; in_first_scale: the first amount's scale where it is the last, or -1): the
// lender and what comes back down the chain to in_g0. Answers the lender, or -1 with nothing
// changed at its edges.
[[gnu::always_inline]] inline int lend_down(const group_arrays& io_a, int in_g0, int in_lender, std::uint64_t in_debt,
                                            std::uint64_t in_rho, int in_first_scale) {
  constexpr std::uint64_t P18 = 1000000000000000000ULL;
  std::int64_t* w = io_a.w;
  std::uint8_t* sc = io_a.s;
  std::uint8_t* k = io_a.k;
  const int lender = in_lender;
  const std::uint64_t debt = in_debt, rho = in_rho;
  // The amount reaching a lender over middle groups has 18 places or more (a shorter one, whose
  // scale its digits do not tell, is an edge): rho not a multiple of 10^11.
  // (rho / 10^11 times 10^11 is rho exactly when rho times the inverse of 5^11, turned right 11 bits,
  // is at most (2^64 - 1) / 10^11: see strip_zeros.)
  constexpr std::uint64_t MULTIPLES_OF_10_11 = ~std::uint64_t{0} / POW10_64[11];
  if (lender - in_g0 >= 2 && std::rotr(rho * INVERSE_POW5<11>, 11) <= MULTIPLES_OF_10_11) return -1;
  // The lender: (v - 1) + (1 - amount) at the larger scale where it fits, 1 - amount rounded there.
  // That scale is the lender's fit or, where the larger of the two scales is smaller, that one: its
  // places beyond it are then 0 (the amount's last place is its scale or below). Of a chain of
  // middle groups that is 18 or more (B fits at 18): only a lender's fit matters, but for the
  // edge of a lender at the very limit of a scale.
  const std::int64_t lend = w[lender] - 1;
  bool at_limit = false;
  const int fit = fit_scale_top(static_cast<std::uint64_t>(lend), at_limit);
  int t = fit;
  if (lender - in_g0 == 1 || at_limit) {
    const int last = rho != 0 ? 28 - zeros10(rho) : 10 - zeros10(debt);
    const int cap = std::max(static_cast<int>(sc[lender]), lender - in_g0 == 1 && in_first_scale >= 0 ? in_first_scale : last);
    if (at_limit && fit <= cap) return -1;
    t = std::min(fit, cap);
  }
  std::uint64_t c0 = rho != 0 ? LIMB - 1 - debt : LIMB - debt;  // 1 - amount: places 1 to 10
  std::uint64_t cr = rho != 0 ? P18 - rho : 0;                   // and 11 to 28
  // Rounded at t places, which changes nothing where the places beyond are all 0. (t is 9 or more:
  // a lender's fit, below 2^63, or a cap of 10 or more, the amount having 11 places or keeping the
  // dividend's scale less 11.)
  if (cr != 0 && !round_one_less_amount(c0, cr, t)) return -1;
  // Handed down: groups lender - 1, - 2 and - 3 take places 1 to 10, 11 to 20 and 21 to 28 (ten
  // digits, the last two 0) of 1 - amount, as far as the places and the chain go; the scales are
  // found before anything is stored, each group's from the one above it. The places need a group
  // each for 1 to 10 and for each of 11 to 20 and 21 to 28 that is not all 0 (the last place
  // beyond 10, beyond 20).
  const std::uint64_t mid = cr / 100000000ULL, low = cr % 100000000ULL * 100;
  const int needed = 1 + (cr != 0 ? 1 : 0) + (low != 0 ? 1 : 0);
  const int taken = std::min(needed, lender - in_g0);
  int scale = t;
  if (!hand_down_scale(c0, scale) || (taken >= 2 && !hand_down_scale(mid, scale)) ||
      (taken == 3 && !hand_down_scale(low, scale))) {
    return -1;
  }
  store_handed_down(io_a, in_g0, lender, lend, c0, mid, low, taken, scale);
  if (needed > taken) {
    // Group 0 keeps the places below its limb as its fraction (at a scale of 18 or more): places 11
    // to 28 of 1 - amount below limb 0, 21 to 28 below limb 1.
    const int s = scale;
    store_halves(io_a.f, taken == 1 ? static_cast<u128>(cr) * pow10(s - 18)
                                    : static_cast<u128>(cr % 100000000ULL) * pow10(s - 8));
    k[0] = gv::SPLIT;
  }
  return lender;
}

// One step of a chain's amount: the group owing in_d takes the amount lent to it (io_debt and
// io_rho, its places 1 to 10 and 11 to 28) and lends on its own debt and that amount's first 18
// places, rounded as its sum keeps them (see borrow_run); true at the edges the passes decide (a
// debt at the very limit of a scale, the amount reaching the next place of the debt, or fading
// below the decimal's scale).
[[gnu::always_inline]] inline bool amount_step(std::uint64_t in_d, std::uint64_t& io_debt, std::uint64_t& io_rho) {
  constexpr std::uint64_t P18 = 1000000000000000000ULL;
  bool at_limit = false;
  const int t = fit_scale_top(in_d, at_limit);
  const std::uint64_t high = io_rho / LIMB, m = io_rho - high * LIMB;
  io_rho = io_debt * 100000000ULL + high + static_cast<std::uint64_t>(rounds_up_at_18(m, high, t));
  io_debt = in_d;
  return at_limit | (in_d >= LIMB) | (io_rho >= P18) | ((in_d | io_rho) == 0);
}

// Must equal the reference's refresh_negative then refresh_fraction over one borrow chain.
// A borrow chain of any length in closed form, from a whole group below 0 or from a group 0 below 0
// with a fraction, through whole groups of 0 or less, to a whole group of 1 or more that lends.
//
// The values: each amount lent is the debt's digits ten places down, rounded at 28 places, and the
// next group's debt takes the amount with the places its sum keeps (t, as many as fit 96 bits
// beside the debt's whole part, or fewer where neither scale needs them): the amount the group
// lends on is debt * 10^-10 + the previous amount's places, rounded at t and then at 18, ten places
// further down. Fewer places than t are never rounded, so the amounts are the same whatever the
// scales: held as the debt and the next 18 places (rho), each step one division by 10^10 and a
// rounding by table. The scale of the amount reaching the lender is its last place when that is 18
// or more (the quotient was rounded or held more places than its dividend's scale less 11); the
// lender keeps (v - 1) + (1 - amount) at the scale where it fits, then its floor, and 1 - amount
// goes back down a limb a group, each group at the largest scale up to the one above's + 11 where it
// fits, the last (or a group 0 with what is left as its fraction) keeping its scale, the ones
// passing on at 0; the groups below those end at 0.
//
// Answers the lender, or -1 with nothing changed at every edge the passes treat otherwise (a debt
// at the very limit of a scale, an amount fading to 0 or reaching 1, a lender's sum rounding to a
// whole number, a shorter amount whose scale its digits do not tell) and for a single whole borrow
// (simple_borrow's), and where a group of the chain or its lender is not whole. (Whole: every group
// above in_g0 is known to be whole, as the differences of dense numbers leave them.) in_below: groups
// known to be below 0, where the caller holds them (see first_lender). (The entry is borrow_run, below:
// its commonest chains on a path of their own.)
template <bool Whole>
[[gnu::noinline]] TW_PLAIN_LOOPS int borrow_run_any(const group_arrays& io_a, int in_g0, std::uint64_t in_below) {
  constexpr std::uint64_t P18 = 1000000000000000000ULL;
  std::int64_t* w = io_a.w;
  std::uint8_t* sc = io_a.s;
  std::uint8_t* k = io_a.k;
  const int n = io_a.n;
  if (in_g0 + 1 >= n || (!Whole && k[in_g0 + 1] != gv::WHOLE)) return -1;
  const bool split = k[in_g0] == gv::SPLIT;
  std::uint64_t debt = 0;  // the whole part of |v| of the group that lends last
  std::uint64_t rho = 0;   // the amount's places 11 to 28
  int first_scale = -1;    // the scale of the first amount, where it is the last
  if (split) {
    if (in_g0 != 0 || w[0] >= 0 || w[0] < -BASE) return -1;
    const int s0 = sc[0];
    debt = static_cast<std::uint64_t>(-w[0] - 1);
    if (s0 <= 19) {
      // (The commonest scales, 18 and 19, in 64 bits: the fraction is below 10^19.)
      rho = lent_places(POW10_64[s0] - static_cast<std::uint64_t>(io_a.f[0]), s0);
    } else {
      const u128 f = pow10(s0) - io_a.f[0];  // |v|'s fraction, in units of 10^-s0
      rho = lent_places(f, s0);
      // A quotient whole at the dividend's scale less 11 keeps that scale.
      if (s0 >= 21 && f % pow10(21) == 0) first_scale = s0 - 11;
    }
    if (rho == P18) {
      rho = 0;
      if (++debt == LIMB) return -1;
    }
    if ((debt | rho) == 0) return -1;
  } else {
    if (w[in_g0 + 1] >= 1 || w[in_g0] >= 0 || w[in_g0] <= -BASE) return -1;
    debt = static_cast<std::uint64_t>(-w[in_g0]);
  }
  // The middle groups up to the lender: three or more in closed form where it applies, fewer (and
  // the rest) a group at a time, the edges gathered and looked at once.
  const int first = in_g0 + 1;
  int lender = first;
  chain_edges edges{};
  if constexpr (Whole) {
    lender = first_lender(w, first, n, in_below, edges);
    if (lender < 0) return -1;
  } else {
    for (; w[lender] < 1; ++lender) {
      if (lender + 1 >= n || k[lender + 1] != gv::WHOLE) return -1;
    }
    if (lender - first >= 3) edges = middle_edges(w + first, lender - first);
  }
  if (!split && lender - first == 2) {
    if (!two_middle_amount(w + first, debt, rho)) return -1;
  } else if (lender - first < 3 || !chain_amount(w + first, lender - first, edges, debt, rho)) {
    bool edge = false;
    for (int g = first; g < lender; ++g) edge |= amount_step(static_cast<std::uint64_t>(-w[g]), debt, rho);
    if (edge) return -1;
  }
  return lend_down(io_a, in_g0, lender, debt, rho, first_scale);
}

// lend_down out of line, for the edges chain_lend_down leaves to it.
[[gnu::noinline, gnu::cold]] int lend_down_edge(const group_arrays& io_a, int in_g0, int in_lender, std::uint64_t in_debt,
                                                std::uint64_t in_rho) {
  return lend_down(io_a, in_g0, in_lender, in_debt, in_rho, -1);
}

// lend_down for a chain through one middle group or more, at the values a chain of groups below B
// reaches: the lender less 1 at no limit and fitting at 17 or more, the amount holding places
// beyond the 11th. Every cap of a group handed down is then 28 (each one above fits at 17 or
// more), so a group handed down takes the scale it fits at, and one at the very limit of its
// scale is the edge lend_down stops at. The rest goes to lend_down itself.
[[gnu::always_inline]] inline int chain_lend_down(const group_arrays& io_a, int in_g0, int in_lender, std::uint64_t in_debt,
                                                  std::uint64_t in_rho) {
  constexpr std::uint64_t P18 = 1000000000000000000ULL;
  constexpr std::uint64_t MULTIPLES_OF_10_11 = ~std::uint64_t{0} / POW10_64[11];
  std::int64_t* w = io_a.w;
  const int lender = in_lender;
  const std::int64_t lend = w[lender] - 1;
  bool at_limit = false;
  const int t = fit_scale_top(static_cast<std::uint64_t>(lend), at_limit);
  if (at_limit | (t < 17) | (std::rotr(in_rho * INVERSE_POW5<11>, 11) <= MULTIPLES_OF_10_11)) [[unlikely]] {
    return lend_down_edge(io_a, in_g0, lender, in_debt, in_rho);
  }
  // 1 - amount, places 1 to 10 and 11 to 28 (the amount's places beyond the 10th are not all 0),
  // rounded at t places.
  std::uint64_t c0 = LIMB - 1 - in_debt, cr = P18 - in_rho;
  if (t <= 20) {
    // The commonest lenders (18 and 19): the places kept end by the 20th, so places 11 to 20 are the
    // kept places times 10^(20 - t) and nothing is left for a third group. The group above them then
    // holds places 1 to 20 at 18 or more, so that places 1 to 10 at the very limit of a scale change
    // no digit, only the scale it passes them on at, before it ends whole at 0. Where they round to 0
    // or to a whole unit the steps below take it.
    const std::uint64_t mid = kept_places(cr, 28 - t) * POW10_64[20 - t];
    const int scale = fit_scale_top(mid, at_limit);
    if ((mid - 1 < LIMB - 1) & !at_limit) {
      store_handed_down(io_a, in_g0, lender, lend, c0, mid, 0, 2, scale);
      return lender;
    }
  }
  if (!round_one_less_amount(c0, cr, t)) return -1;
  // Handed down: places 1 to 10, 11 to 20 and 21 to 28 to the groups below the lender, as far as
  // the places and the chain go; the lowest one taken keeps its scale.
  const std::uint64_t mid = cr / 100000000ULL, low = cr % 100000000ULL * 100;
  const int needed = 1 + (cr != 0 ? 1 : 0) + (low != 0 ? 1 : 0);
  const int taken = std::min(needed, lender - in_g0);
  // (Places 21 to 28 end in two zeros, which no limit of a scale does.)
  bool limit_mid = false, limit_low = false;
  int scale = fit_scale_top(c0, at_limit);
  const int scale_mid = fit_scale_top(mid, limit_mid), scale_low = fit_scale_top(low, limit_low);
  if (taken >= 2) scale = scale_mid;
  if (taken == 3) scale = scale_low;
  if (at_limit | (taken >= 2 && limit_mid)) return -1;
  store_handed_down(io_a, in_g0, lender, lend, c0, mid, low, taken, scale);
  if (needed > taken) {
    // (A chain of one middle group from group 0: it keeps places 21 to 28 as its fraction.)
    store_halves(io_a.f, static_cast<u128>(cr % 100000000ULL) * pow10(scale - 8));
    io_a.k[0] = gv::SPLIT;
  }
  return lender;
}

// The first amount of a chain in borrow_run's commonest shapes: a whole debt above -B, or a group
// 0 below 0 with a fraction at a scale of 19 or less (out_debt the whole part of |v|, out_rho its
// fraction as the amount's places 11 to 28). False for every other shape, and where the amount is 0
// (borrow_run_any takes those; a fraction rounding up to a whole unit, rho 10^18, is an edge
// chain_amount stops at).
[[gnu::always_inline]] inline bool first_amount(const group_arrays& in_a, int in_g0, std::uint64_t& out_debt,
                                                std::uint64_t& out_rho) {
  const std::int64_t v = in_a.w[in_g0];
  if (in_a.k[in_g0] != gv::SPLIT) {
    out_debt = static_cast<std::uint64_t>(-v);
    out_rho = 0;
    return v < 0 && v > -BASE;
  }
  const int s0 = in_a.s[0];
  if (in_g0 != 0 || s0 > 19 || v >= 0 || v < -BASE) return false;
  out_debt = static_cast<std::uint64_t>(-v - 1);
  out_rho = lent_places(POW10_64[s0] - static_cast<std::uint64_t>(in_a.f[0]), s0);
  return (out_debt | out_rho) != 0;
}

// Must equal the reference's refresh_negative then refresh_fraction over one borrow chain.
// borrow_run_any's commonest chains on their own path, without its searches and its other shapes: three
// or more middle groups known to be below 0 (in_below) under a whole lender, the first amount as
// first_amount takes it and the chain's amount in closed form. Where lend_down is reached its answer
// is borrow_run_any's (the same steps); every other chain goes there.
template <bool Whole>
[[gnu::always_inline]] inline int borrow_run_inline(const group_arrays& io_a, int in_g0, std::uint64_t in_below = 0) {
  if constexpr (Whole) {
    const std::int64_t* w = io_a.w;
    const int first = in_g0 + 1;
    if (first < io_a.n) {
      const int lender = first + std::countr_zero(~(in_below >> first));
      const int count = lender - first;
      std::uint64_t debt = 0, rho = 0;
      if (count >= 3 && lender < io_a.n && w[lender] >= 1 && first_amount(io_a, in_g0, debt, rho) &&
          chain_amount(w + first, count, {owes_near_base(w + first, count), false}, debt, rho)) {
        return chain_lend_down(io_a, in_g0, lender, debt, rho);
      }
    }
  }
  return borrow_run_any<Whole>(io_a, in_g0, in_below);
}

// The same out of line, for every caller but the chain from group 0 of a hit (one a call, which takes
// it in line: there the chain's path runs without a call's saves and loads).
template <bool Whole>
TW_PLAIN_LOOPS int borrow_run(const group_arrays& io_a, int in_g0, std::uint64_t in_below = 0) {
  return borrow_run_inline<Whole>(io_a, in_g0, in_below);
}

// borrow_run for a group 0 below 0 with a fraction at a scale of 19 or less (its commonest) under
// Middle whole groups of 0 or less (1 or 2) and a whole lender above them: the same steps, the
// chain's length known, without the search for the lender. -1, and nothing changed, where borrow_run
// would stop, and at scales beyond 19 (whose first amount it takes).
template <int Middle>
[[gnu::always_inline]] inline int split_short_chain(const group_arrays& io_a) {
  constexpr std::uint64_t P18 = 1000000000000000000ULL;
  const std::int64_t* w = io_a.w;
  const int s0 = io_a.s[0];
  if (s0 > 19 || w[0] < -BASE) return -1;
  std::uint64_t debt = static_cast<std::uint64_t>(-w[0] - 1);
  std::uint64_t rho = lent_places(POW10_64[s0] - static_cast<std::uint64_t>(io_a.f[0]), s0);
  if (rho == P18) {
    rho = 0;
    if (++debt == LIMB) return -1;
  }
  if ((debt | rho) == 0) return -1;
  bool edge = false;
  for (int g = 1; g <= Middle; ++g) edge |= amount_step(static_cast<std::uint64_t>(-w[g]), debt, rho);
  if (edge) return -1;
  return chain_lend_down(io_a, 0, Middle + 1, debt, rho);
}

// borrow_run for a whole debt at in_g (above -B) under two whole groups of 0 or less and a lender:
// the same result without its search.
[[gnu::noinline]] int two_middle_chain(const group_arrays& io_a, int in_g) {
  std::uint64_t debt = static_cast<std::uint64_t>(-io_a.w[in_g]), rho = 0;
  if (!two_middle_amount(io_a.w + in_g + 1, debt, rho)) return -1;
  return chain_lend_down(io_a, in_g, in_g + 3, debt, rho);
}

// The same under three whole groups of 0 or less or more (in_below: the groups the differences found
// below 0, see first_lender), the chain's closed form where it applies and borrow_run's steps where
// not.
[[gnu::noinline, gnu::cold]] int long_chain_searched(const group_arrays& io_a, int in_g, std::uint64_t in_below) {
  const std::int64_t* w = io_a.w;
  const int first = in_g + 1;
  std::uint64_t debt = static_cast<std::uint64_t>(-w[in_g]), rho = 0;
  chain_edges edges{};
  const int lender = first_lender(w, first, io_a.n, in_below, edges);
  if (lender < 0) return -1;
  if (!chain_amount(w + first, lender - first, edges, debt, rho)) {
    bool edge = false;
    for (int g = first; g < lender; ++g) edge |= amount_step(static_cast<std::uint64_t>(-w[g]), debt, rho);
    if (edge) return -1;
  }
  return chain_lend_down(io_a, in_g, lender, debt, rho);
}

// long_chain_searched's commonest chains without its search and steps: the lender the first group
// above in_g not known below 0, three middle groups or more, the closed form applying.
[[gnu::noinline]] int long_chain(const group_arrays& io_a, int in_g, std::uint64_t in_below) {
  const std::int64_t* w = io_a.w;
  const int first = in_g + 1;
  const int lender = first + std::countr_zero(~(in_below >> first));
  const int count = lender - first;
  std::uint64_t debt = static_cast<std::uint64_t>(-w[in_g]), rho = 0;
  if (count >= 3 && lender < io_a.n && w[lender] >= 1 &&
      chain_amount(w + first, count, {owes_near_base(w + first, count), false}, debt, rho)) {
    return chain_lend_down(io_a, in_g, lender, debt, rho);
  }
  return long_chain_searched(io_a, in_g, in_below);
}

// The commonest of those, under three middle groups, without the search (the steps where the
// closed form does not apply).
[[gnu::noinline]] int three_middle_chain(const group_arrays& io_a, int in_g) {
  std::uint64_t debt = static_cast<std::uint64_t>(-io_a.w[in_g]), rho = 0;
  const std::int64_t* middle = io_a.w + in_g + 1;
  if (!chain_amount(middle, 3, middle_edges(middle, 3), debt, rho)) return long_chain_searched(io_a, in_g, 0);
  return chain_lend_down(io_a, in_g, in_g + 4, debt, rho);
}

// Scale in_s at io_sc[0] and 0 at io_sc[1], in one store where the byte order allows.
[[gnu::always_inline]] inline void store_scale_pair(std::uint8_t* io_sc, std::uint8_t in_s) {
  if constexpr (std::endian::native == std::endian::little) {
    const std::uint16_t both = in_s;
    std::memcpy(io_sc, &both, sizeof both);
  } else {
    io_sc[0] = in_s;
    io_sc[1] = 0;
  }
}

// x (below 2^34) rounded to a multiple of Unit (10 or 100), half to even; the quotient by one
// product.
template <std::uint64_t Unit>
[[gnu::always_inline]] inline std::uint64_t round_even(std::uint64_t in_x) {
  constexpr u128 M = ((static_cast<u128>(1) << 67) + Unit - 1) / Unit;  // exact below 2^34
  static_assert(M >> 64 == 0);
  const auto q = static_cast<std::uint64_t>((in_x * M) >> 67);
  const std::uint64_t down = q * Unit;
  return down + (in_x - down + (q & 1) > Unit / 2 ? Unit : 0);
}

// simple_borrow where both groups' scales are at most 19 (the sweep of small scales): the same
// result, with its searches folded into one. The lender's sum keeps its scale cap or, at 19 above
// FIT64[19], 18 (B lies well inside FIT64[18]), and the lent amount's scale (10 less its zeros, or
// the debt's scale less 11) never needs rounding there; what goes back down takes the largest scale
// up to the lender's + 11 where it fits (at a lender's scale of 17 or more, 28: a lender on the
// limit of 19, whose sum drops to 18, changes nothing). The groups are differences of groups below
// B: the debt is below B. (Out of line: borrows_low takes the commonest results itself.)
[[gnu::noinline, gnu::cold]] bool simple_borrow_low(std::int64_t* io_w, std::uint8_t* io_sc, int in_g) {
  const auto debt = static_cast<std::uint64_t>(-io_w[in_g]);
  const auto back = LIMB - debt;
  int amount_scale = 10;  // no trailing zero (and a scale of at most 18)
  if (debt * 0xCCCCCCCCCCCCCCCDULL <= 0x3333333333333333ULL) {
    const int zeros = zeros10(debt);
    const int s0 = io_sc[in_g];
    amount_scale = s0 + zeros >= 21 ? s0 - 11 : 10 - zeros;
  }
  const int cap = std::min(std::max(static_cast<int>(io_sc[in_g + 1]), amount_scale) + 11, decimal::MAX_SCALE);
  bool at_limit = false;
  const int fit = fit_scale_top(back, at_limit);
  if (at_limit && fit <= cap) return false;
  const int down = std::min(fit, cap);
  io_w[in_g] = static_cast<std::int64_t>(back);
  io_sc[in_g] = static_cast<std::uint8_t>(down);
  io_w[in_g + 1] -= 1;
  io_sc[in_g + 1] = 0;
  return true;
}

// pair_borrow where the three groups' scales are at most 19: the middle group's scale then always
// holds the lower debt's ten places (at 18 where it drops from 19), so that the amount it passes on
// holds both debts' twenty; the lender's scale is the larger of its own and that amount's, or the
// smaller where it fits, and both groups handed down take the largest scale where they fit (each
// cap reaches 28). Both debts are below B, as in simple_borrow_low. (Out of line, as that one.)
[[gnu::noinline, gnu::cold]] bool pair_borrow_low(std::int64_t* io_w, std::uint8_t* io_sc, int in_g) {
  const auto debt = static_cast<std::uint64_t>(-io_w[in_g]);
  const auto middle = static_cast<std::uint64_t>(-io_w[in_g + 1]);
  // The debt's trailing zeros up to two (the lender fits at 18 or more, so beyond two no place is
  // rounded off and nothing sits at a limit): multiples of 10 and of 100 by their inverses.
  const int zeros = (std::rotr(debt * 0xCCCCCCCCCCCCCCCDULL, 1) <= 0x1999999999999999ULL ? 1 : 0) +
                    (std::rotr(debt * 0x8F5C28F5C28F5C29ULL, 2) <= 0x028F5C28F5C28F5CULL ? 1 : 0);
  const int amount_last = 20 - zeros;
  const std::int64_t lend = io_w[in_g + 2] - 1;
  const int cap2 = std::max(static_cast<int>(io_sc[in_g + 2]), amount_last);
  bool at_limit = false;
  const int fit2 = fit_scale_top(static_cast<std::uint64_t>(lend), at_limit);
  if (at_limit && fit2 <= cap2) return false;
  const int t2 = std::min(fit2, cap2);
  // 1 - amount, rounded to the lender's scale (18 or 19 then: one or two places go).
  std::uint64_t c0 = LIMB - 1 - middle, c1 = LIMB - debt;
  if (t2 < amount_last && !round_lent(c0, c1, 20 - t2)) return false;
  const int ta = fit_scale_top(c0, at_limit);
  if (at_limit) return false;
  const int tb = fit_scale_top(c1, at_limit);
  if (at_limit && c1 != 0) return false;
  hand_down_pair(io_w, io_sc, in_g, c0, c1, ta, tb, lend);
  return true;
}

}  // namespace

namespace {

// Whether the group just above the differences, when it is 0 (a middle group of a borrow through
// two groups), is at scale 19 or less: the closed-form borrows' reach (see borrows_low).
[[gnu::always_inline]] inline bool above_low(const std::int64_t* in_w, const std::uint8_t* in_sc, int in_n, int in_nt) {
  return in_nt >= in_n || in_w[in_nt] >= 1 || in_sc[in_nt] <= 19;
}

// After the differences, the groups differences_and_scales gave a scale beyond 18 (in_wide) brought
// down to where they fit (a difference near B may not fit there: its zeros go until it does). Answers
// whether every one of those that went to 0 or below (a debt, or a middle group of a borrow) is at
// 19 or less, the closed-form borrows' reach (see borrows_low); those above 0 can be at any scale.
[[gnu::always_inline]] inline bool fit_wide(const std::int64_t* in_w, std::uint8_t* io_sc, std::uint32_t in_wide) {
  bool low = true;
  for (; in_wide != 0; in_wide &= in_wide - 1) {
    const auto g = static_cast<std::size_t>(std::countr_zero(in_wide));
    const std::int64_t d = in_w[g];
    const std::int64_t m = d < 0 ? -d : d;
    int s = io_sc[g];
    if (m > FIT64[s]) {
      // The largest scale where it fits, below this one.
      bool at_limit = false;
      s = fit_scale_top(static_cast<std::uint64_t>(m), at_limit);
      io_sc[g] = static_cast<std::uint8_t>(s);
    }
    if ((s > 19) & (d < 1)) low = false;
  }
  return low;
}

// The group differences over [in_first, in_end) of inline arrays (both hold 32 groups), with their
// scales: each the larger of the group's own and the target's where the target's group is not 0.
// Answers the groups that went below zero and those given a scale beyond 18, where a difference
// near B may not fit.
struct group_differences {
  std::uint64_t negative;
  std::uint32_t wide;
};

#if defined(__SSE2__)
// The scales of the eight groups from in_at, in_t0 to in_t3 their target values, lanes from in_keep
// on left as they are (8: none); adds those given a scale beyond 18 to io_wide. The larger of a
// scale and the target's changes nothing a second time: a window may cover groups already set.
[[gnu::always_inline]] inline void scales_step(std::uint8_t* io_sc, const std::uint8_t* in_ts, int in_at, __m128i in_t0,
                                               __m128i in_t1, __m128i in_t2, __m128i in_t3, int in_keep,
                                               std::uint32_t& io_wide) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i own = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(io_sc + in_at));
  std::uint64_t theirs = 0;
  std::memcpy(&theirs, in_ts + in_at, sizeof theirs);
  __m128i given = own;
  // (Whole targets, prices, hold scales of 0: nothing changes.)
  if (theirs != 0) {
    // The target groups' "is 0" as bytes: saturating packs keep a value 0 exactly where it was
    // (the groups are 0 or more), halves to two bytes each, then each pair of bytes to one.
    const __m128i halves = _mm_packs_epi16(_mm_packs_epi32(in_t0, in_t1), _mm_packs_epi32(in_t2, in_t3));
    const __m128i zeros = _mm_cmpeq_epi8(_mm_packs_epi16(halves, zero), zero);
    given = _mm_max_epu8(own, _mm_andnot_si128(zeros, _mm_cvtsi64_si128(static_cast<long long>(theirs))));
    if (in_keep < 8) {
      const __m128i inside = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(RUN + 32 - in_keep));
      given = _mm_or_si128(_mm_and_si128(inside, given), _mm_andnot_si128(inside, own));
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(io_sc + in_at), given);
  }
  // (Scales are at most 28, so compared as signed bytes; the upper eight lanes are 0.)
  const auto wide = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(given, _mm_set1_epi8(18))));
  io_wide |= (in_keep < 8 ? wide & ((1u << in_keep) - 1) : wide) << in_at;
}

// The differences of in_count groups (8, 4 or 2) from in_at, stored; answers their signs.
template <int Count>
[[gnu::always_inline]] inline std::uint64_t differences_step(std::int64_t* io_w, int in_at, __m128i in_t0,
                                                             __m128i in_t1, __m128i in_t2, __m128i in_t3) {
  const auto pair = [&](int in_i, __m128i in_t) __attribute__((always_inline)) {
    const auto at = reinterpret_cast<__m128i*>(io_w + in_at + 2 * in_i);
    const __m128i v = _mm_sub_epi64(_mm_loadu_si128(at), in_t);
    _mm_storeu_si128(at, v);
    return _mm_castsi128_ps(v);
  };
  if constexpr (Count == 2) return static_cast<std::uint64_t>(_mm_movemask_pd(_mm_castps_pd(pair(0, in_t0))));
  // Four signs at once: the differences' upper halves side by side.
  const auto four = [&](__m128 in_low, __m128 in_high) __attribute__((always_inline)) {
    return static_cast<std::uint64_t>(_mm_movemask_ps(_mm_shuffle_ps(in_low, in_high, _MM_SHUFFLE(3, 1, 3, 1))));
  };
  const std::uint64_t below = four(pair(0, in_t0), pair(1, in_t1));
  if constexpr (Count == 4) return below;
  return below | four(pair(2, in_t2), pair(3, in_t3)) << 4;
}
#endif

// Eight groups a step, the target's groups loaded once for the differences and for the scales' test
// for 0; three to seven more four or two groups and one, their scales eight at once (a window ending
// at in_end, or from in_first with the groups from in_end on kept).
[[gnu::always_inline]] inline group_differences differences_and_scales(std::int64_t* io_w, std::uint8_t* io_sc,
                                                                       const std::int64_t* in_tw,
                                                                       const std::uint8_t* in_ts, int in_first,
                                                                       int in_end) {
  group_differences out{0, 0};
  int g = in_first;
#if defined(__SSE2__)
  const auto load = [&](int in_at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_tw + in_at)); };
  for (; g + 8 <= in_end; g += 8) {
    const __m128i t0 = load(g), t1 = load(g + 2), t2 = load(g + 4), t3 = load(g + 6);
    out.negative |= differences_step<8>(io_w, g, t0, t1, t2, t3) << g;
    scales_step(io_sc, in_ts, g, t0, t1, t2, t3, 8, out.wide);
  }
  if (g + 2 < in_end) {
    const int at = in_end - 8 >= in_first ? in_end - 8 : in_first;
    scales_step(io_sc, in_ts, at, load(at), load(at + 2), load(at + 4), load(at + 6), in_end - at, out.wide);
    const __m128i zero = _mm_setzero_si128();
    if (g + 4 <= in_end) {
      out.negative |= differences_step<4>(io_w, g, load(g), load(g + 2), zero, zero) << g;
      g += 4;
    }
    if (g + 2 <= in_end) {
      out.negative |= differences_step<2>(io_w, g, load(g), zero, zero, zero) << g;
      g += 2;
    }
    if (g < in_end) {
      const std::int64_t d = io_w[g] - in_tw[g];
      io_w[g] = d;
      out.negative |= (static_cast<std::uint64_t>(d) >> 63) << g;
    }
    return out;
  }
#endif
  // (The last one or two groups, and every group without SSE2, one at a time.)
  for (; g < in_end; ++g) {
    const std::int64_t d = io_w[g] - in_tw[g];
    io_w[g] = d;
    out.negative |= (static_cast<std::uint64_t>(d) >> 63) << g;
    const unsigned theirs = in_tw[g] > 0 ? in_ts[g] : 0u;
    const unsigned s = std::max<unsigned>(io_sc[g], theirs);
    io_sc[g] = static_cast<std::uint8_t>(s);
    out.wide |= static_cast<std::uint32_t>(s > 18) << g;
  }
  return out;
}

// The lowest group of a two-group borrow of borrows_low, B - its debt (in_low, inside the range
// borrows_low checks) with the places the lender's scale leaves rounded off: the lender less 1 above
// FIT64[19] is at scale 18 (two places go), above FIT64[20] at 19 (one), else at 20 or more (none;
// the debt's own trailing zeros change nothing, as when the amount is shorter). A rounded group is
// a multiple of 10 and so at no limit. -1 at the edges: the lender less 1 on a limit, an unrounded
// group on FIT64[19].
[[gnu::always_inline]] inline std::int64_t pair_low(std::int64_t in_lend, std::int64_t in_low) {
  constexpr std::int64_t F19 = FIT64[19], F20 = FIT64[20];
  if (in_lend > F19) return static_cast<std::int64_t>(round_even<100>(static_cast<std::uint64_t>(in_low)));
  if (in_lend > F20) {
    return in_lend != F19 ? static_cast<std::int64_t>(round_even<10>(static_cast<std::uint64_t>(in_low))) : -1;
  }
  return in_lend != F20 && in_low != F19 ? in_low : -1;
}

// Must equal the reference's refresh_negative then refresh_fraction over the borrows.
// The borrows of whole groups at scales of 19 or less, ascending (see sub_normalised): from the
// group above, or through one group of 0 or less to the one above that, in the closed forms here;
// through more, borrow_run's. (Every group above the lowest debt is whole; a chain down to a whole
// group 0 may leave it a fraction.) The top group has none above to borrow from, and the one below
// it borrows only from a top group of 1 or more. Answers the debts left from the first one these do
// not take.
//
// At 19 and below, what a lender and a debt's own scales decide is as at 18: a lender's sum keeps
// 18 places or more (its whole part is below B), so every group handed back takes the largest
// scale where it fits, as far as a single borrow's cap allows (the lender's scale or the amount's,
// plus 11); the amount lent keeps the debt's scale less 11 only from two trailing zeros at 19, and
// then that is the amount's own last place.
//
// Their commonest results in closed form here, from the values alone: where each group handed back
// lies inside (FIT64[20], B) and off FIT64[19] it fits at 18 or 19 at no limit, and nothing else
// decides its scale but for a single borrow's debt with three trailing zeros or more (a scale cap
// below 19 then); a two-group borrow's middle group ends whole at scale 0 (sitting on no limit),
// its lowest as pair_low gives it, far enough inside the range for its rounding to stay there. The
// rest goes through simple_borrow_low and pair_borrow_low.
[[gnu::always_inline]] inline std::uint64_t borrows_low(const group_arrays& io_a, std::uint64_t in_negative) {
  constexpr auto B = static_cast<std::int64_t>(LIMB);
  constexpr std::int64_t F19 = FIT64[19], F20 = FIT64[20];
  std::int64_t* const io_w = io_a.w;
  std::uint8_t* const io_sc = io_a.s;
  const int in_n = io_a.n;
  const int last = in_n - 1 - (in_n >= 2 && io_w[in_n - 1] < 1 ? 1 : 0);
  std::uint64_t top = in_negative & (~std::uint64_t{0} << last);
  std::uint64_t todo = in_negative ^ top;
  while (todo != 0) {
    const int g = std::countr_zero(todo);
    std::int64_t* w = io_w + g;
    std::uint8_t* sc = io_sc + g;
    const std::int64_t above = w[1];
    if (above >= 1) {
      const std::int64_t back = w[0] + B;
      // (A multiple of 1000 is one of 8.)
      if (back > F20 && back != F19 && ((w[0] & 7) != 0 || !multiple_of_1000(static_cast<std::uint64_t>(-w[0])))) {
        w[0] = back;
        w[1] = above - 1;
        store_scale_pair(sc, back > F19 ? 18 : 19);
      } else if (!simple_borrow_low(io_w, io_sc, g)) {
        break;
      }
      todo &= todo - 1;
      continue;
    }
    const std::int64_t lend = w[2] - 1;
    if (lend < 0) {
      // (Through two or three groups of 0 or less, the commonest chains, without borrow_run's search,
      // through more with the search alone. A debt of B stops there too.)
      const int lender = w[0] <= -B                              ? -1
                         : g + 3 < in_n && w[3] >= 1               ? two_middle_chain(io_a, g)
                         : g + 4 < in_n && w[3] < 1 && w[4] >= 1 ? three_middle_chain(io_a, g)
                                                                   : long_chain(io_a, g, in_negative);
      if (lender < 0) break;
      todo &= ~std::uint64_t{0} << lender;
      top &= ~std::uint64_t{0} << lender;
      continue;
    }
    // The middle group's 1 - amount and the lowest group's before rounding.
    const std::int64_t middle = above + (B - 1), low = w[0] + B;
    constexpr std::int64_t LOW = F20 + 51, HIGH = B - 50;
    const std::int64_t rounded =
        middle > F20 && middle != F19 && static_cast<std::uint64_t>(low - LOW) < static_cast<std::uint64_t>(HIGH - LOW)
            ? pair_low(lend, low)
            : -1;
    if (rounded >= 0) {
      w[0] = rounded;
      w[1] = middle;
      w[2] = lend;
      store_scale_pair(sc, rounded > F19 ? 18 : 19);
      sc[2] = 0;
    } else if (!pair_borrow_low(io_w, io_sc, g)) {
      break;
    }
    todo = todo >> (g + 2) << (g + 2);
  }
  return todo | top;
}

// The order of two dense numbers (whole parts in_a, in_b of in_na, in_nb groups, both 1 or more)
// where their top groups are 1 or more: the longer number is the larger, and of two as long the
// first group from the top that differs decides (a fraction of group 0 does not count). 0 where
// that does not decide: equal whole parts, a top group of 0, or equal top groups beyond eight
// groups (the comparison's own walk takes those).
[[gnu::always_inline]] inline int order_of_tops(const std::int64_t* in_a, int in_na, const std::int64_t* in_b,
                                                 int in_nb) {
  const int g = in_na - 1;
  // Whole parts lie below 2^62: both top groups are 1 or more when neither less one is negative.
  if (((in_a[g] - 1) | (in_b[in_nb - 1] - 1)) < 0) return 0;
  if (in_na != in_nb) return in_na > in_nb ? 1 : -1;
  if (in_a[g] != in_b[g]) return in_a[g] > in_b[g] ? 1 : -1;
  if (g > 7) return 0;
  for (int i = g - 1; i >= 0; --i) {
    if (in_a[i] != in_b[i]) return in_a[i] > in_b[i] ? 1 : -1;
  }
  return 0;
}

// Must equal the reference's calc(SUB, target) for group 0.
// Group 0 of a dense number less a dense target's (both whole parts from 0 to below B), as
// sum_exact gives it, at scales up to 19 in 64 bits: the difference at the larger scale, its whole
// part m below B. At 19 a magnitude whose whole part is beyond FIT64[19] leaves 96 bits, and the
// decimal rounds it half to even at 18 (a rounding up perhaps reaching the next unit), hit points'
// group 0 sitting at 19 after a borrow. The rest (a scale beyond 19, a whole part at the very
// limit, where the fraction decides) as group0_sum takes it; false, and nothing done, where that
// does not apply.
[[gnu::noinline]] bool group0_difference_general(std::int64_t* io_w, u128* io_f, std::uint8_t* io_s, std::uint8_t* io_k,
                                                 const std::int64_t* in_tw, const u128* in_tf,
                                                 const std::uint8_t* in_ts, const std::uint8_t* in_tk) {
  return group0_sum({io_w, io_f, io_s, io_k, 1}, in_tw, in_tf, in_ts, in_tk, true);
}

// Must equal the reference's calc(SUB, target) for group 0.
// Group 0's difference beyond scale 19 where its magnitude leaves 96 bits (hit points' group 0 at 20
// less a larger group 0): the decimal rounds the magnitude half to even at the largest scale where
// its whole part fits even rounded up, as gv::fitted does. False, and nothing changed, where the
// difference fits or its whole part sits at the limit of a scale (group0_sum and the step-by-step
// fitting take those). Both kinds WHOLE or SPLIT, the scale at most 28, the target's group 0 not 0.
[[gnu::always_inline]] inline bool group0_difference_rounded(std::int64_t* io_w, u128* io_f, std::uint8_t* io_s,
                                                             std::uint8_t* io_k, std::int64_t in_tw, u128 in_fa,
                                                             u128 in_fb, int in_sa, int in_sb) {
  std::int64_t w = 0;
  u128 f = 0;
  const int s = detail::aligned_sum<u128>(io_w[0], in_fa, in_sa, in_tw, in_fb, in_sb, true, w, f);
  const bool negative = w < 0;
  // The magnitude: its whole part m and fraction mf (units of 10^-s).
  const std::uint64_t m = negative ? static_cast<std::uint64_t>(-w) - (f != 0 ? 1 : 0) : static_cast<std::uint64_t>(w);
  const u128 mf = negative && f != 0 ? pow10(s) - f : f;
  if (m <= TABLES.fit96[s] || m >= LIMB + LIMB) return false;
  const int t = fit_scale_u64(m + 1, s - 1);
  if (m == TABLES.fit96[t + 1]) return false;
  u128 q = 0, r = 0;
  divmod_pow10(mf, s - t, q, r);
  const u128 half = pow10(s - t) / 2;
  std::uint64_t whole = m;
  if (r > half || (r == half && (q & 1) != 0)) {
    if (++q == pow10(t)) {
      q = 0;
      ++whole;
    }
  }
  const auto mw = static_cast<std::int64_t>(whole);
  io_s[0] = static_cast<std::uint8_t>(t);
  io_k[0] = q != 0 ? gv::SPLIT : gv::WHOLE;
  if (!negative) {
    io_w[0] = mw;
    store_halves(io_f, q);
  } else if (q == 0) {
    io_w[0] = -mw;
    store_halves(io_f, 0);
  } else {
    io_w[0] = -mw - 1;
    store_halves(io_f, pow10(t) - q);
  }
  return true;
}

[[gnu::always_inline]] inline bool group0_difference(std::int64_t* io_w, u128* io_f, std::uint8_t* io_s,
                                                     std::uint8_t* io_k, const std::int64_t* in_tw, const u128* in_tf,
                                                     const std::uint8_t* in_ts, const std::uint8_t* in_tk) {
  constexpr std::int64_t F19 = FIT64[19];
  const std::uint8_t ka = io_k[0], kb = in_tk[0];
  const int sa = io_s[0], sb = in_ts[0];
  const int s = std::max(sa, sb);
  // (ABSENT and BIG are the kinds either side of WHOLE and SPLIT.)
  if ((s > 19) | (static_cast<std::uint8_t>((ka - gv::WHOLE) | (kb - gv::WHOLE)) > 1)) [[unlikely]] {
    // (A target group 0 of 0 changes nothing: the general path keeps that.)
    if (s <= decimal::MAX_SCALE && static_cast<std::uint8_t>((ka - gv::WHOLE) | (kb - gv::WHOLE)) <= 1 &&
        (in_tw[0] != 0 || kb == gv::SPLIT) &&
        group0_difference_rounded(io_w, io_f, io_s, io_k, in_tw[0], ka == gv::SPLIT ? io_f[0] : 0,
                                  kb == gv::SPLIT ? in_tf[0] : 0, sa, sb)) {
      return true;
    }
    return group0_difference_general(io_w, io_f, io_s, io_k, in_tw, in_tf, in_ts, in_tk);
  }
  const std::uint64_t fa = ka == gv::SPLIT ? static_cast<std::uint64_t>(io_f[0]) : 0;
  const std::uint64_t fb = kb == gv::SPLIT ? static_cast<std::uint64_t>(in_tf[0]) : 0;
  if (in_tw[0] == 0 && fb == 0) return true;
  std::int64_t w = 0;
  std::uint64_t f = 0;
  detail::aligned_sum<std::uint64_t>(io_w[0], fa, sa, in_tw[0], fb, sb, true, w, f);
  // The magnitude's whole part, at 19 beyond the limit (one test: hit points' group 0 is at 18 or 19
  // from hit to hit).
  if (const std::int64_t m = w >= 0 ? w : -w - (f != 0 ? 1 : 0); (s == 19) & (m >= F19)) [[unlikely]] {
    if (m == F19) return group0_difference_general(io_w, io_f, io_s, io_k, in_tw, in_tf, in_ts, in_tk);
    // The magnitude's fraction to 18 places.
    const std::uint64_t mf = w >= 0 || f == 0 ? f : POW10_64[19] - f;
    std::uint64_t kept = mf;
    std::int64_t whole = m;
    detail::drop_place_19(whole, kept);
    if (w < 0 && kept != 0) {
      whole = -whole - 1;
      kept = POW10_64[18] - kept;
    } else if (w < 0) {
      whole = -whole;
    }
    io_w[0] = whole;
    store_halves(io_f, kept);
    io_s[0] = 18;
    io_k[0] = kept != 0 ? gv::SPLIT : gv::WHOLE;
    return true;
  }
  io_w[0] = w;
  store_halves(io_f, f);
  io_s[0] = static_cast<std::uint8_t>(s);
  io_k[0] = f != 0 ? gv::SPLIT : gv::WHOLE;
  return true;
}

}  // namespace

bool infinity_number::sub(infinity_number* in_target_value, bool in_is_below_0_enable, bool in_need_refresh) {
  if (in_target_value == nullptr) return false;
  // The comparison has always left both key lists sorted.
  if (in_target_value->has_store_) in_target_value->sort_digit();
  return sub(static_cast<const infinity_number*>(in_target_value), in_is_below_0_enable, in_need_refresh);
}

bool infinity_number::sub(const infinity_number* in_target_value, bool in_is_below_0_enable, bool in_need_refresh) {
  if (in_target_value == nullptr) return false;
  // A hit or a price with both shapes known (dense with inline groups, neither empty) whose top groups
  // decide the order (order_of_tops), then the work, each a call in the caller's place (no registers
  // of its own to save here); everything else in subtract_checked.
  const infinity_number& t = *in_target_value;
  if (in_need_refresh && shape_ != SHAPE_UNKNOWN && t.shape_ != SHAPE_UNKNOWN && !far_ && !t.far_ && size_ > 0 &&
      t.size_ > 0) {
    if (const int c = order_of_tops(whole_, size_, t.whole_, t.size_); c > 0) {
      return (shape_ & t.shape_) == SHAPE_PLAIN ? sub_plain(t) : sub_dense_inline(t);
    } else if (c < 0) {
      return in_is_below_0_enable && reset();
    }
  }
  return subtract_checked(in_target_value, in_is_below_0_enable, in_need_refresh);
}

// Must equal the reference's sub(target, below 0 enable, refresh): the comparison, then calc(SUB, target)
// and refresh().
bool infinity_number::subtract_checked(const infinity_number* in_target_value, bool in_is_below_0_enable,
                                       bool in_need_refresh) {
  // The commonest call, a hit or a price: both dense with inline groups (so both with their store and
  // their keys ascending), the target not empty; the comparison straight on the whole parts, then the
  // work in a call of its own (without the refresh, the group loop). A shape forgotten by a change
  // without the refresh is found here, as the comparison would find it.
  const infinity_number& t = *in_target_value;
  const int n = size_, nt = t.size_;
  if ((!far_ & !t.far_ & (n > 0) & (nt > 0)) && dense_known() && t.dense_known()) {
    const int c = order_of_tops(whole_, n, t.whole_, nt);
    if (c > 0) {
      // (Dense numbers with inline groups, this one the larger: calc's own tests hold.)
      if (!in_need_refresh) return calc_inline_any(t, true) || calc_groups(t, true, false);
      return (shape_ & t.shape_) == SHAPE_PLAIN ? sub_plain(t) : sub_dense_inline(t);
    }
    // Below the target: refused and unchanged, or zero.
    if (c < 0) return in_is_below_0_enable && reset();
  }
  return subtract_general(in_target_value, in_is_below_0_enable, in_need_refresh);
}

// The same for every other call.
bool infinity_number::subtract_general(const infinity_number* in_target_value, bool in_is_below_0_enable,
                                       bool in_need_refresh) {
  // The comparison the utility makes (a target without a store counts as smaller).
  const int c = in_target_value->has_store_ ? compare_order(*this, *in_target_value) : 1;
  // (Sorting a sorted key list changes nothing.)
  if (in_target_value->has_store_ && !sorted_) sort_digit();
  if (c < 0) {
    if (!in_is_below_0_enable) return false;
    return reset();
  }
  if (in_need_refresh && c > 0) {
    const infinity_number& t = *in_target_value;
    if ((shape_ == SHAPE_PLAIN) & (t.shape_ == SHAPE_PLAIN) & (this != &t) & (size_ > 0) & (t.size_ > 0) &&
        ((!far_ & !t.far_) || (t.size_ == 1 && whole_data()[0] >= t.whole_data()[0]))) {
      return sub_plain(t);
    }
    if (sub_normalised(t)) return true;
  }
  return calc(infinity_number_enum::SUB, in_target_value, in_need_refresh);
}

// Must equal the reference's calc(SUB, target) then refresh(), for a target found smaller.
// Two plain numbers, this one the larger (so neither empty, nor the same number), with inline
// groups or a target of one group not above group 0.
bool infinity_number::sub_plain(const infinity_number& t) {
  if (t.size_ == 1 && whole_data()[0] >= t.whole_data()[0]) {
    // One whole group off a plain number without a borrow: the difference at the larger scale
    // (a target group of 0 changes nothing).
    const std::int64_t tv = t.whole_data()[0];
    if (tv > 0) {
      std::int64_t* w = whole_data();
      std::uint8_t* sc = scale_data();
      const std::int64_t d = w[0] - tv;
      std::uint8_t s = std::max(sc[0], t.scale_data()[0]);
      while (d > FIT64[s]) --s;
      w[0] = d;
      sc[0] = s;
    }
    return true;
  }
  // The commonest case here: inline groups whose scales the differences keep, every borrow in
  // closed form at small scales (what sub_normalised gives them).
  const int n = size_;
  const int nt = std::min(t.size_, n);
  std::uint64_t negative = 0;
  bool low = above_low(whole_, scale_, n, nt);
  const group_differences d = differences_and_scales(whole_, scale_, t.whole_, t.scale_, 0, nt);
  negative = d.negative;
  low &= fit_wide(whole_, scale_, d.wide);
  const std::uint64_t left = low ? borrows_low({whole_, frac_, scale_, kind_, n}, negative) : negative;
  if (left == 0) {
    // Still plain, unless a chain handed group 0 a fraction.
    if (kind_[0] != gv::WHOLE) shape_ = SHAPE_DENSE;
    return true;
  }
  shape_ = SHAPE_UNKNOWN;
  return settle_borrows(left);
}

// Must equal the reference's calc(SUB, target) then refresh(), for a target found smaller.
// Taking a smaller number off a dense one, normalising after, for the case the comparison found
// this number the larger by its floors: then a positive group lies above every group that goes
// below zero, so every debt borrows upward. The group differences first; then the negative pass
// ascending, the common borrows (a whole group below 0 under a whole group of 1 or more, or under
// one of 0 or less and then one of 1 or more) in closed form and longer borrow chains through the
// exact group arithmetic; then the fraction pass over just the groups that took a fraction, and
// the carry pass only where a sum reached the base. False, and nothing done, where the shapes do
// not apply.
bool infinity_number::sub_normalised(const infinity_number& in_t) {
  if (this == &in_t || size_ == 0 || size_ > 64 || in_t.count_ == 0 || !plain_above_zero() ||
      !in_t.plain_above_zero()) {
    return false;
  }
  return sub_dense(in_t);
}

// sub_normalised's work, its shapes found to apply. (In line in both entries: the one for inline
// groups then reads every array without asking where it lies.)
[[gnu::always_inline]] inline bool infinity_number::sub_dense(const infinity_number& in_t) {
  const int n = size_;
  const int nt = std::min(in_t.size_, n);
  std::int64_t* w = whole_data();
  u128* fr = frac_data();
  std::uint8_t* sc = scale_data();
  std::uint8_t* k = kind_data();
  const std::int64_t* tw = in_t.whole_data();
  const std::uint8_t* ts = in_t.scale_data();
  std::uint64_t negative = 0;
  int first = 0;
  if (k[0] == gv::SPLIT || in_t.kind_data()[0] == gv::SPLIT) {
    if (!group0_difference(w, fr, sc, k, tw, in_t.frac_data(), ts, in_t.kind_data())) {
      const gv t0 = in_t.read(0);
      if (t0.sign() > 0) put(0, *gv::sum_exact(read(0), t0, true));
    }
    // A target of one group, taken off without a borrow or with group 0's from group 1.
    if (nt == 1 && (w[0] >= 0 || split_borrow_any_scale({w, fr, sc, k, n}))) {
      shape_ = k[0] == gv::WHOLE ? SHAPE_PLAIN : SHAPE_DENSE;
      return true;
    }
    negative = w[0] < 0 ? 1 : 0;
    first = 1;
  }
  shape_ = SHAPE_UNKNOWN;
  const group_arrays arrays{w, fr, sc, k, n};
  // The group differences (above the target's groups nothing changes), each at the larger scale
  // (this group's own where the target's is 0), noting the groups below zero: in general from the
  // top down, each sign shifted in below the ones before.
  // Whether every scale a closed-form borrow reads is 19 or less (a whole group 0 below 0 too).
  bool low_scales = false;
  if (first >= nt) {
    low_scales = true;  // a target of group 0 alone
  } else if (!far_ && !in_t.far_) {
    // The differences and their scales eight at a time, then the scales beyond 18 where they fit
    // (a number taken off many times holds groups at 19 and 20: a scan for scales kept as they are
    // would mostly fail).
    const group_differences d = differences_and_scales(w, sc, tw, ts, first, nt);
    negative |= d.negative;
    low_scales = fit_wide(w, sc, d.wide);
  } else {
    std::uint64_t below = 0;
    for (int g = nt - 1; g >= first; --g) {
      const std::int64_t b = tw[g];
      const std::int64_t d = w[g] - b;
      const unsigned own = sc[g];
      const unsigned theirs = b > 0 ? ts[g] : 0u;
      unsigned s = own > theirs ? own : theirs;
      if (s > 18) {
        // Beyond scale 18 a group near B may not fit: its zeros go until it does.
        const std::int64_t m = d < 0 ? -d : d;
        while (m > FIT64[s]) --s;
      }
      w[g] = d;
      sc[g] = static_cast<std::uint8_t>(s);
      below = below * 2 + (static_cast<std::uint64_t>(d) >> 63);
    }
    negative |= below << first;
  }
  low_scales &= ((negative & 1) == 0 || k[0] != gv::WHOLE || sc[0] <= 19) && above_low(w, sc, n, nt);
  // The common borrows in closed form, ascending: from the group above, or through one group of 0
  // or less (then no longer below zero) to the one above that. The rest from the first other one.
  // Above group 0 every group of a dense number is whole.
  if ((negative & 1) != 0 && k[0] != gv::WHOLE) {
    // (The commonest chains from group 0 first: through one or two groups of 0 or less.)
    int chain = -1;
    if (n > 2 && w[1] < 1) {
      if (w[2] >= 1) {
        chain = split_short_chain<1>(arrays);
      } else if (n > 3 && w[3] >= 1) {
        chain = split_short_chain<2>(arrays);
      }
    }
    if (chain > 0) {
      negative &= ~std::uint64_t{0} << chain;
    } else if (split_borrow_any_scale(arrays) || (sc[0] <= 18 && split_borrow(arrays))) {
      negative &= ~std::uint64_t{1};
    } else if (const int run = borrow_run_inline<true>(arrays, 0, negative); run > 0) {
      negative &= ~std::uint64_t{0} << run;
    } else if (const int lender = split_chain(arrays, digit_offset_value_); lender > 0) {
      negative &= ~std::uint64_t{0} << lender;
    } else {
      return settle_borrows(negative);
    }
  }
  if (low_scales) negative = borrows_low(arrays, negative);
  while (!low_scales && negative != 0) {
    const int g = __builtin_ctzll(negative);
    if (g + 1 >= n) break;
    if (w[g + 1] >= 1) {
      if (!simple_borrow(arrays, g)) break;
    } else if (g + 2 < n && w[g + 2] >= 1 && pair_borrow(arrays, g)) {
      negative &= ~(std::uint64_t{2} << g);
    } else if (const int lender = borrow_run<true>(arrays, g, negative); lender >= 0) {
      negative &= ~std::uint64_t{0} << lender;
      continue;
    } else {
      break;
    }
    negative &= negative - 1;
  }
  if (negative != 0) return settle_borrows(negative);
  shape_ = k[0] == gv::WHOLE ? SHAPE_PLAIN : SHAPE_DENSE;
  return true;
}

// (subtract_checked found both numbers' groups inline.)
bool infinity_number::sub_dense_inline(const infinity_number& in_t) {
  if (far_ || in_t.far_) __builtin_unreachable();
  return sub_dense(in_t);
}

// Must equal the reference's refresh_negative, refresh_fraction and refresh_carry from the first debt left.
// sub_normalised's negative pass from the first debt its closed forms leave (in_negative: the
// groups below zero from there), then the fraction pass and the carries.
bool infinity_number::settle_borrows(std::uint64_t in_negative) {
  const int n = size_;
  std::int64_t* w = whole_data();
  u128* fr = frac_data();
  std::uint8_t* sc = scale_data();
  std::uint8_t* k = kind_data();
  const group_arrays arrays{w, fr, sc, k, n};
  // (Every group here is present, the shape already unknown: the arrays straight.)
  auto read = [&](int in_g) {
    return k[in_g] == gv::ABSENT ? gv::zero() : gv{w[in_g], k[in_g] == gv::WHOLE ? 0 : fr[in_g], sc[in_g], k[in_g]};
  };
  auto put = [&](int in_g, const gv& in_v) { store_group(arrays, in_g, in_v); };
  std::uint64_t negative = in_negative;
  const decimal& base = digit_offset_value_;
  std::uint64_t fractional = 0;  // groups above 0 that hold a fraction
  std::uint64_t lent = 0;        // ... of those, lenders whose fraction waits in `lenders`
  lent_fraction lenders[64];
  // A lender's fraction written out, for the general arithmetic.
  auto settle_lender = [&](int in_g) {
    const std::uint64_t bit = std::uint64_t{1} << in_g;
    if ((lent & bit) == 0) return;
    lent &= ~bit;
    const lent_fraction& l = lenders[in_g];
    fr[in_g] = coefficient_at(l.c, l.scale);
  };
  auto settle_all = [&] {
    while (lent != 0) settle_lender(__builtin_ctzll(lent));
  };
  while (negative != 0) {
    const int g = __builtin_ctzll(negative);
    negative &= negative - 1;
    if (g + 1 >= n) {  // nothing above to borrow from: the passes decide
      settle_all();
      return finish_refresh(0);
    }
    if (k[g] == gv::WHOLE && k[g + 1] == gv::WHOLE) {
      // The common borrows in closed form: from the group above, or through one group of 0 or
      // less (then no longer below zero) to the one above that.
      if (w[g + 1] >= 1) {
        if (simple_borrow(arrays, g)) continue;
      } else if (g + 2 < n && k[g + 2] == gv::WHOLE && w[g + 2] >= 1 && pair_borrow(arrays, g)) {
        negative &= ~(std::uint64_t{2} << g);
        continue;
      }
    }
    if (k[g] == gv::WHOLE) {
      if (const int lender = borrow_run<false>(arrays, g); lender >= 0) {
        negative &= ~((std::uint64_t{2} << lender) - 1);
        continue;
      }
      lent_fraction l;
      const int top = borrow_chain(arrays, g, l);
      if (top >= 0) {
        negative &= ~((std::uint64_t{2} << top) - 1);
        if (l.last >= 0) {
          lenders[top] = l;
          lent |= std::uint64_t{1} << top;
          fractional |= std::uint64_t{1} << top;
        }
        continue;
      }
    }
    const std::uint64_t up_bit = std::uint64_t{1} << (g + 1);
    const gv amount = gv::abs_over_base(read(g), base, true);
    if (!amount.is_zero()) {
      settle_lender(g + 1);
      put(g + 1, gv::sum(read(g + 1), amount, true));
      const gv up = read(g + 1);
      if (up.sign() < 0) {
        negative |= up_bit;
      } else if (up.fractional()) {
        fractional |= up_bit;
      }
    }
    put(g, gv::zero());
  }

  // Fractions, from the top down. A lender hands 1 - (what it lent) down its chain a limb a
  // group, each group at the largest scale up to the last one's + 11 (28 at most) where it fits;
  // the rest (and every edge) takes the general arithmetic.
  bool carry = false;
  while (fractional != 0) {
    const int g = 63 - __builtin_clzll(fractional);
    const std::uint64_t bit = std::uint64_t{1} << g;
    fractional &= ~bit;
    if ((lent & bit) != 0) {
      const lent_fraction& l = lenders[g];
      int at = g, scale = l.scale, last = l.last;
      std::size_t limb = 0;
      // Each step: group `at` holds c's limbs from `limb` on as a fraction; its floor stays and
      // the fraction times B goes to the group below.
      while (at > l.bottom) {
        const auto whole = static_cast<std::int64_t>(l.c[limb]);
        const int t = fit_whole(whole, std::min(scale + 11, decimal::MAX_SCALE));
        if (t < 0) break;
        w[at - 1] = whole;
        sc[at - 1] = static_cast<std::uint8_t>(t);
        sc[at] = 0;
        k[at] = gv::WHOLE;
        --at;
        ++limb;
        last -= 10;
        scale = t;
        if (last <= 0) break;  // whole: the chain is settled
        k[at] = gv::SPLIT;
      }
      lent &= ~bit;
      if (last <= 0 && at >= l.bottom && k[at] == gv::WHOLE) continue;
      // What is left at `at` is a fraction the general arithmetic moves on.
      limbs rest{};
      for (std::size_t i = limb; i < 4; ++i) rest[i - limb] = l.c[i];
      fr[at] = coefficient_at(rest, scale);
      sc[at] = static_cast<std::uint8_t>(scale);
      k[at] = gv::SPLIT;
      fractional |= std::uint64_t{1} << at;
      continue;
    }
    const std::uint64_t down_bit = bit >> 1;
    const gv v = read(g);
    const gv whole = v.floor();
    const gv moved = gv::times_base(gv::sum(v, whole, true), base, true);
    settle_lender(g - 1);
    put(g - 1, gv::sum(read(g - 1), moved, false));
    put(g, whole);
    const gv down = read(g - 1);
    if (g - 1 > 0 && down.fractional()) fractional |= down_bit;
    carry |= down.at_least(BASE);
  }
  if (carry) return finish_refresh(carry_sweep_from_clean());
  shape_ = k[0] == gv::WHOLE ? SHAPE_PLAIN : SHAPE_DENSE;
  return true;
}

}  // namespace lib_infinity_number
