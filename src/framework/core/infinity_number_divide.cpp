// Dividing every group by a whole number from 2 to below 2^32: the reference's calc(DIVIDE, value)
// then its refresh, each group's quotient as the decimal's division gives it, with the fraction
// pass in the same descending loop.
#include "src/framework/core/infinity_number.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

#include "src/framework/core/infinity_number_digits.h"
#include "src/framework/core/infinity_number_group.h"
#include "src/framework/core/infinity_number_sweep.h"

namespace lib_infinity_number {

namespace {

// What the small divisors (2 to 63, the game's usual ones) need, found as the code compiles: the
// reciprocal below, 10^19 and 10^28 by d, and for d = 2^a 5^b the unit 10^max(a, b) / d. Each a
// division at run time otherwise, waited for at the start of every division of a short number.
struct small_divisor_entry {
  std::uint64_t recip = 0;
  int shift = 0;
  std::uint64_t q19 = 0;
  u128 q28 = 0;
  std::uint64_t r28 = 0;
  u128 unit = 0;
};
struct small_divisor_table {
  static constexpr std::uint64_t LIMIT = 64;
  small_divisor_entry e[LIMIT];
  constexpr small_divisor_table() : e() {
    for (std::uint64_t d = 2; d < LIMIT; ++d) {
      const int l = 64 - std::countl_zero(d - 1);
      e[d].recip = static_cast<std::uint64_t>((static_cast<u128>(1) << (63 + l)) / d) + 1;
      e[d].shift = l - 1;
      e[d].q19 = POW10_64[19] / d;
      e[d].q28 = TABLES.pow10[28] / d;
      e[d].r28 = static_cast<std::uint64_t>(TABLES.pow10[28] % d);
      std::uint64_t m = d;
      int twos = 0, fives = 0;
      while (m % 2 == 0) {
        m /= 2;
        ++twos;
      }
      while (m % 5 == 0) {
        m /= 5;
        ++fives;
      }
      if (m == 1) e[d].unit = TABLES.pow10[twos > fives ? twos : fives] / d;
    }
  }
};
constexpr small_divisor_table SMALL_DIVISORS;

}  // namespace

namespace detail {

// What dividing whole groups by one integer d (2 <= d < 2^32) needs of d, found once per call:
// its twos and fives, and 10^s mod d by scale as asked for.
struct small_divisor {
  std::uint64_t d;
  std::uint64_t odd = 1;   // d without its twos and fives
  int digits = -1;         // d = 2^a 5^b: rem / d has max(a, b) places exactly; -1 otherwise
  u128 unit = 0;           // then 10^digits / d
  std::uint64_t mod[29];   // 10^s mod d, filled up to known
  int known = 0;
  // n / d for n below 2^63 as the high half of n * recip shifted right: recip is 2^(63 + l) / d
  // rounded up, l the bit length of d - 1 (exact, as recip * d exceeds the power of two by at
  // most d <= 2^l).
  std::uint64_t recip = 0;
  int recip_shift = 0;
  // 10^t / d and 10^t mod d by scale (t up to 19), the scales in parts_known.
  std::uint64_t part_q[20];
  std::uint64_t part_r[20];
  std::uint32_t parts_known = 0;
  // The same from 20 to 28 places, 10^t / d in 128 bits.
  u128 wide_q[29];
  std::uint64_t wide_r[29];
  std::uint32_t wide_known = 0;

  explicit small_divisor(std::uint64_t in_d) : d(in_d) {
    const bool listed = d < small_divisor_table::LIMIT;
    if (listed) {
      recip = SMALL_DIVISORS.e[d].recip;
      recip_shift = SMALL_DIVISORS.e[d].shift;
    } else {
      const int l = 64 - __builtin_clzll(d - 1);  // d >= 2
      std::uint64_t unused = 0;
      recip = div_128_64(std::uint64_t{1} << (l - 1), 0, d, unused) + 1;  // 2^(l - 1) < d: the quotient fits
      recip_shift = l - 1;
    }
    int twos = __builtin_ctzll(d), fives = 0;
    std::uint64_t m = d >> twos;
    while (m % 5 == 0) {
      m /= 5;
      ++fives;
    }
    odd = m;
    if (m == 1 && std::max(twos, fives) <= decimal::MAX_SCALE) {
      digits = std::max(twos, fives);
      unit = listed ? SMALL_DIVISORS.e[d].unit : pow10(digits) / d;
    }
    mod[0] = 1;  // d >= 2
  }
  std::uint64_t pow10_mod(int in_s) {
    while (known < in_s) {
      mod[known + 1] = mod[known] * 10 % d;
      ++known;
    }
    return mod[in_s];
  }
  std::uint64_t quotient(std::uint64_t in_n) const {
    return static_cast<std::uint64_t>((static_cast<u128>(in_n) * recip) >> 64) >> recip_shift;
  }
  // rem * 10^t / d and its remainder for rem below d (d below 2^31) and t up to 19, without a
  // division: rem * (10^t / d) plus (rem * (10^t mod d)) / d, which is below d^2.
  std::uint64_t scaled_quotient(std::uint64_t in_rem, int in_t, std::uint64_t& out_r) {
    if ((parts_known >> in_t & 1) == 0) {
      part_q[in_t] = POW10_64[in_t] / d;
      part_r[in_t] = POW10_64[in_t] % d;
      parts_known |= std::uint32_t{1} << in_t;
    }
    const std::uint64_t x = in_rem * part_r[in_t];
    const std::uint64_t y = quotient(x);
    out_r = x - y * d;
    return in_rem * part_q[in_t] + y;
  }
  // The same for t from 20 to 28 (d below 2^31), the quotient in 128 bits.
  u128 scaled_quotient_wide(std::uint64_t in_rem, int in_t, std::uint64_t& out_r) {
    if ((wide_known >> in_t & 1) == 0 && in_t == 28 && d < small_divisor_table::LIMIT) {
      wide_q[28] = SMALL_DIVISORS.e[d].q28;
      wide_r[28] = SMALL_DIVISORS.e[d].r28;
      wide_known |= std::uint32_t{1} << 28;
    }
    if ((wide_known >> in_t & 1) == 0) {
      const u128 p = pow10(in_t);
      const auto hi = static_cast<std::uint64_t>(p >> 64);
      std::uint64_t r = 0;
      const std::uint64_t lo = div_128_64(hi % d, static_cast<std::uint64_t>(p), d, r);
      wide_q[in_t] = (static_cast<u128>(hi / d) << 64) | lo;
      wide_r[in_t] = r;
      wide_known |= std::uint32_t{1} << in_t;
    }
    const std::uint64_t x = in_rem * wide_r[in_t];
    const std::uint64_t y = quotient(x);
    out_r = x - y * d;
    return static_cast<u128>(in_rem) * wide_q[in_t] + y;
  }
};

}  // namespace detail

using detail::small_divisor;

namespace {

// The whole number a decimal holds when it is one from 2 to below in_limit (scale 0, positive);
// 0 otherwise.
std::uint64_t small_whole(const decimal& in_value, std::uint64_t in_limit) {
  const std::uint32_t lo = in_value.lo();
  return (in_value.flags() | in_value.mid() | in_value.hi()) == 0 && lo >= 2 && lo < in_limit ? lo : 0;
}

}  // namespace

bool infinity_number::divide(const decimal& in_value, bool in_need_refresh) {
  if (const std::uint64_t d = small_whole(in_value, std::uint64_t{1} << 32);
      d != 0 && has_store_ && count_ != 0 && plain_above_zero()) {
    return divide_groups(in_value, d, in_need_refresh);
  }
  return calc(infinity_number_enum::DIVIDE, in_value, in_need_refresh);
}

bool infinity_number::divide(float in_value, bool in_need_refresh) {
  const auto v = float_factor(in_value);
  return v && divide(*v, in_need_refresh);
}

namespace {

// Must equal the reference's decimal division of one group (calc(DIVIDE, value)'s step).
// A whole group w > 0 at scale s divided by d, exactly as the decimal's division gives it.
[[gnu::always_inline]] inline gv divide_whole(std::int64_t in_w, int in_s, small_divisor& io_d) {
  const std::uint64_t d = io_d.d;
  const auto w = static_cast<std::uint64_t>(in_w);  // below 2^62
  const std::uint64_t q = io_d.quotient(w), rem = w - q * d;
  if (rem == 0) return gv::whole(static_cast<std::int64_t>(q), in_s);
  // rem * 10^s is a multiple of d only if the part of d without twos and fives divides rem (never
  // where that part is d itself: rem is below it).
  if (io_d.odd != d && (io_d.odd == 1 || rem % io_d.odd == 0) && (rem * io_d.pow10_mod(in_s)) % d == 0) {
    // A quotient whole at the group's own scale keeps that scale.
    u128 f = 0;
    if (in_s <= 19) {
      const u128 num = static_cast<u128>(rem) * pow10(in_s);
      std::uint64_t r = 0;
      f = div_128_64(static_cast<std::uint64_t>(num >> 64), static_cast<std::uint64_t>(num), d, r);
    } else {
      f = static_cast<u128>(rem) * pow10(in_s) / d;
    }
    return {static_cast<std::int64_t>(q), f, static_cast<std::uint8_t>(in_s), f != 0 ? gv::SPLIT : gv::WHOLE};
  }
  // Otherwise the quotient takes as many digits as fit (at most 28 after the point), rounded
  // half to even, and then drops its trailing zeros. A divisor of twos and fives only ends early.
  if (io_d.digits >= 0 && static_cast<u128>(q) < TABLES.fit96[io_d.digits]) {
    u128 f = static_cast<u128>(rem) * io_d.unit;
    const int z = trailing_zeros(f, io_d.digits);
    if (z > 0) f /= pow10(z);
    return {static_cast<std::int64_t>(q), f, static_cast<std::uint8_t>(io_d.digits - z), gv::SPLIT};
  }
  // q + rem / d at the largest scale t where the rounded coefficient fits. Below the limit of
  // its largest scale, q fits there rounded up too: one rounding, no checks.
  if (const int t = fit_scale64(static_cast<std::int64_t>(q), decimal::MAX_SCALE);
      t <= 19 && static_cast<std::int64_t>(q) != FIT64[t]) {
    // (A scale of 19 or less means q above fit96[20], about 7.9 * 10^8: d is below 13.)
    std::uint64_t r = 0;
    std::uint64_t f = io_d.scaled_quotient(rem, t, r);
    std::uint64_t qq = q;
    const bool odd = t > 0 ? (f & 1) != 0 : (qq & 1) != 0;
    if (r > d - r || (r == d - r && odd)) {
      if (++f == POW10_64[t]) {
        f = 0;
        ++qq;
      }
    }
    int sc = t;
    if (f == 0) {
      sc = 0;
    } else {
      while (f % 10 == 0) {
        f /= 10;
        --sc;
      }
    }
    return {static_cast<std::int64_t>(qq), f, static_cast<std::uint8_t>(sc), f != 0 ? gv::SPLIT : gv::WHOLE};
  }
  // The same beyond 19 places (a small quotient, or none: the top group of a number over a larger
  // divisor), the fraction in 128 bits.
  if (const int t = fit_scale64(static_cast<std::int64_t>(q), decimal::MAX_SCALE);
      static_cast<std::int64_t>(q) != FIT64[t]) {
    const u128 num = static_cast<u128>(rem) * pow10(t);  // below 2^126
    const auto hi = static_cast<std::uint64_t>(num >> 64);
    const std::uint64_t hq = io_d.quotient(hi);
    std::uint64_t r = 0;
    const std::uint64_t lo = div_128_64(hi - hq * d, static_cast<std::uint64_t>(num), d, r);
    u128 f = (static_cast<u128>(hq) << 64) | lo;  // not 0: rem * 10^t is far above d
    // Half to even; rounding up stays below 10^t, which is far above d.
    if (r > d - r || (r == d - r && (f & 1) != 0)) ++f;
    const int z = trailing_zeros(f, t);
    if (z > 0) f /= pow10(z);
    return {static_cast<std::int64_t>(q), f, static_cast<std::uint8_t>(t - z), gv::SPLIT};
  }
  const int t0 = fit_scale(static_cast<u128>(q) + 1, decimal::MAX_SCALE);
  for (int t = std::min(t0 + 1, decimal::MAX_SCALE); t >= t0 && t >= 0; --t) {
    if (static_cast<u128>(q) > TABLES.fit96[t]) continue;
    const u128 num = static_cast<u128>(rem) * pow10(t);
    u128 f = 0, r = 0;
    if (t <= 19) {
      std::uint64_t r64 = 0;
      f = div_128_64(static_cast<std::uint64_t>(num >> 64), static_cast<std::uint64_t>(num), d, r64);
      r = r64;
    } else {
      // Two 64-bit steps: the high half, then its remainder with the low half.
      const auto hi = static_cast<std::uint64_t>(num >> 64);
      std::uint64_t r64 = 0;
      const std::uint64_t lo = div_128_64(hi % d, static_cast<std::uint64_t>(num), d, r64);
      f = (static_cast<u128>(hi / d) << 64) | lo;
      r = r64;
    }
    std::uint64_t qq = q;
    const bool odd = t > 0 ? (f & 1) != 0 : (qq & 1) != 0;
    if (2 * r > d || (2 * r == d && odd)) {
      if (++f == pow10(t)) {
        f = 0;
        ++qq;
      }
    }
    if (static_cast<u128>(qq) > TABLES.fit96[t] ||
        (static_cast<u128>(qq) == TABLES.fit96[t] && static_cast<u128>(qq) * pow10(t) + f > TABLES.fit96[0])) {
      continue;
    }
    int sc = t;
    if (f == 0) {
      sc = 0;
    } else if ((f >> 64) == 0) {
      auto f64 = static_cast<std::uint64_t>(f);
      while (sc > 0 && f64 % 10 == 0) {
        f64 /= 10;
        --sc;
      }
      f = f64;
    } else if (const int z = trailing_zeros(f, t); z > 0) {
      f /= pow10(z);
      sc -= z;
    }
    return {static_cast<std::int64_t>(qq), f, static_cast<std::uint8_t>(sc), f != 0 ? gv::SPLIT : gv::WHOLE};
  }
  return gv::whole(-1, 0);  // not reached: the caller's checks leave a fitting scale
}

// Must equal the reference's decimal division of one group (calc(DIVIDE, value)'s step).
// A group with a fraction (w + f / 10^s, w 0 or more) over a divisor of twos and fives only
// (d | 10^8): the quotient's whole part is w / d, and its fraction (rem + f / 10^s) / d ends
// within eight places beyond the group's scale: exactly at the group's own scale where it ends
// there, else at the fewest places it takes, as the decimal's division gives it while that fits
// (nothing then to round). None where it does not fit.
std::optional<gv> divide_split_exact(const gv& in_v, const small_divisor& in_d) {
  if (in_d.odd != 1 || in_d.digits > 8 || in_v.k != gv::SPLIT || in_v.w < 0) return std::nullopt;
  const int digits = in_d.digits, s = in_v.s;
  const auto w = static_cast<std::uint64_t>(in_v.w);
  const std::uint64_t q = in_d.quotient(w), rem = w - q * in_d.d;
  // The quotient's fraction at s + digits places (below 10^36).
  const u128 f = (static_cast<u128>(rem) * pow10(s) + in_v.f) * in_d.unit;
  u128 at_own = 0, beyond = 0;
  divmod_pow10(f, digits, at_own, beyond);
  if (beyond == 0) return gv{static_cast<std::int64_t>(q), at_own, static_cast<std::uint8_t>(s), gv::SPLIT};
  int z = 0;
  for (auto b = static_cast<std::uint64_t>(beyond); b % 10 == 0; b /= 10) ++z;
  const int t = s + digits - z;
  if (t > decimal::MAX_SCALE || static_cast<u128>(q) >= TABLES.fit96[t]) return std::nullopt;
  u128 kept = f, unused = 0;
  if (z > 0) divmod_pow10(f, z, kept, unused);
  return gv{static_cast<std::int64_t>(q), kept, static_cast<std::uint8_t>(t), gv::SPLIT};
}

// Group g (whole, not 0) of a dense number divided by d in place.
[[gnu::always_inline]] inline void divide_group(const group_arrays& io_a, int in_g, small_divisor& io_d) {
  store_group(io_a, in_g, divide_whole(io_a.w[in_g], io_a.s[in_g], io_d));
}

}  // namespace

// Must equal the reference's calc(DIVIDE, value) then refresh() where asked.
// Whole groups (a fraction in group 0 aside) divided by a whole number from 2 to below 2^32,
// straight on the arrays: no group can grow (a fraction in group 0 takes the group arithmetic).
bool infinity_number::divide_groups(const decimal& in_value, std::uint64_t in_d, bool in_need_refresh) {
  int first = 0;
  small_divisor d(in_d);
  if (kind_data()[0] == gv::SPLIT) {
    const gv v = read(0);
    const auto exact = divide_split_exact(v, d);
    put(0, exact ? *exact : *gv::scaled(v, in_value, in_d, 0, false));
    first = 1;
  }
  if (in_need_refresh) return finish_refresh(divide_sweep(d, first));
  shape_ = SHAPE_UNKNOWN;
  const group_arrays a{whole_data(), frac_data(), scale_data(), kind_data(), size_};
  for (int g = first; g < a.n; ++g) {
    if (a.w[g] != 0) divide_group(a, g, d);
  }
  return true;
}

namespace {

// divide_whole out of line, for the rare quotients of the loop below.
[[gnu::noinline]] gv divide_whole_apart(std::int64_t in_w, int in_s, small_divisor& io_d) {
  return divide_whole(in_w, in_s, io_d);
}

}  // namespace

// Must equal the reference's calc(DIVIDE, value) then refresh_fraction and refresh_carry.
// Dividing whole groups leaves each group's fraction where the fraction pass finds it next, top
// down: so each group is divided just before the fraction above it moves in, as the division
// of every group and then the pass would do it.
int infinity_number::divide_sweep(small_divisor& io_d, int in_first) {
  shape_ = SHAPE_UNKNOWN;
  small_divisor& d = io_d;
  if (!far_ && size_ > 1 &&
      (in_first == 0 || (in_first == 1 && (kind_[0] == gv::WHOLE || kind_[0] == gv::SPLIT) &&
                         static_cast<std::uint64_t>(whole_[0]) < BASE))) {
    if (d.odd == d.d) return divide_sweep_inline<true>(d, in_first);
    if (d.odd == 1 && d.digits <= 10) return divide_sweep_exact(d, in_first);
    return divide_sweep_inline<false>(d, in_first);
  }
  // (n a local in the arrays: the byte stores could alias the member.)
  const group_arrays a{whole_data(), frac_data(), scale_data(), kind_data(), size_};
  return divide_sweep_from(a, d, a.n - 1, in_first);
}

// The same step by step on the arrays from group in_g down.
int infinity_number::divide_sweep_from(const group_arrays& in_a, small_divisor& io_d, int in_g, int in_first) {
  const group_arrays a = in_a;
  for (int g = in_g; g >= 0; --g) {
    if (g >= in_first && a.w[g] != 0) divide_group(a, g, io_d);
    const int h = g + 1;
    if (h < a.n && a.k[h] == gv::SPLIT && a.w[h] >= 0 && !move_fraction_down(a.w, a.f, a.s, a.k, h)) fraction_step(h);
  }
  return fraction_sweep_end();
}

namespace {

// A group's own quotient at 19 places (rem / d for a remainder rem of d, rounded, its trailing
// zeros dropped) for the divisors with neither twos nor fives below 12: those whose quotient of a
// group below B can reach 19 places. By divisor and remainder, found as the code compiles.
struct own19_entry {
  std::uint64_t f = 0;
  int s = 0;
};
struct own19_table {
  static constexpr std::uint64_t LIMIT = 12;
  own19_entry e[LIMIT][LIMIT];
  constexpr own19_table() : e() {
    for (const std::uint64_t d : {3, 7, 9, 11}) {
      for (std::uint64_t rem = 1; rem < d; ++rem) {
        const u128 x = static_cast<u128>(rem) * POW10_64[19];
        auto f = static_cast<std::uint64_t>(x / d);
        f += 2 * static_cast<std::uint64_t>(x % d) > d;
        int s = 19;
        while (f % 10 == 0) {
          f /= 10;
          --s;
        }
        e[d][rem] = {f, s};
      }
    }
  }
};
constexpr own19_table OWN19;

// The same at 20 to 28 places (in_t) in 128 bits, the divisor among those four by its place in
// the list.
struct own_wide_entry {
  std::uint64_t lo = 0, hi = 0;
  int s = 0;
};
struct own_wide_table {
  std::int8_t index[own19_table::LIMIT];       // the divisor's place; -1 for others
  own_wide_entry e[4][9][own19_table::LIMIT];  // by place, scale less 20, remainder
  constexpr own_wide_table() : index(), e() {
    for (auto& i : index) i = -1;
    const std::uint64_t ds[] = {3, 7, 9, 11};
    for (int i = 0; i < 4; ++i) {
      const std::uint64_t d = ds[i];
      index[d] = static_cast<std::int8_t>(i);
      for (int t = 20; t <= 28; ++t) {
        for (std::uint64_t rem = 1; rem < d; ++rem) {
          const u128 x = static_cast<u128>(rem) * TABLES.pow10[t];
          u128 f = x / d;
          f += 2 * static_cast<std::uint64_t>(x % d) > d;
          int s = t;
          while (f % 10 == 0) {
            f /= 10;
            --s;
          }
          e[i][t - 20][rem] = {static_cast<std::uint64_t>(f), static_cast<std::uint64_t>(f >> 64), s};
        }
      }
    }
  }
};
constexpr own_wide_table OWN_WIDE;

}  // namespace

// The same on inline groups, the commonest steps in registers: the group above is carried from
// step to step and stored once settled. A divisor with neither twos nor fives (3, 7, 9, 11, ...:
// Coprime) has its own quotients here, as it never leaves a tie to round, and a group's quotient
// rounded at 19 places or more cannot reach the next whole.
template <bool Coprime>
// Must equal the reference's calc(DIVIDE, value) then refresh_fraction and refresh_carry.
int infinity_number::divide_sweep_inline(small_divisor& io_d, int in_first) {
  // (The arrays by this number: one register for both.)
  auto& w = whole_;
  auto& sc = scale_;
  const int n = size_;
  const std::uint64_t d = io_d.d;
  const bool small = d < (std::uint64_t{1} << 31);  // remainders times 10^t mod d stay below 2^62
  const int wide_row = d < own19_table::LIMIT ? OWN_WIDE.index[d] : -1;
  // (Locals: the byte stores below could alias the divisor's fields.)
  const std::uint64_t recip = io_d.recip;
  const int recip_shift = io_d.recip_shift;
  auto quotient = [recip, recip_shift](std::uint64_t in_n) {
    return static_cast<std::uint64_t>((static_cast<u128>(in_n) * recip) >> 64) >> recip_shift;
  };
  // A group's own quotient: ow + (of_hi * 2^64 + of) / 10^os, a fraction when of is not 0.
  auto divide_own = [&](int in_g, std::int64_t& ow, std::uint64_t& of, std::uint64_t& of_hi, int& os)
                        __attribute__((always_inline)) {
    const auto v = static_cast<std::uint64_t>(w[in_g]);
    if constexpr (!Coprime) {
      const gv r = v != 0 ? divide_whole(w[in_g], sc[in_g], io_d) : gv::whole(0, sc[in_g]);
      ow = r.w;
      of = static_cast<std::uint64_t>(r.f);
      of_hi = static_cast<std::uint64_t>(r.f >> 64);
      os = r.s;
      return;
    }
    const std::uint64_t q = quotient(v), rem = v - q * d;
    if (rem == 0) {
      ow = static_cast<std::int64_t>(q);
      of = of_hi = 0;
      os = sc[in_g];
    } else if (q > static_cast<std::uint64_t>(FIT64[20]) && q < static_cast<std::uint64_t>(FIT64[19])) {
      if (d < OWN19.LIMIT) {
        // (From the table: the fraction depends on the remainder alone.)
        const own19_entry& e = OWN19.e[d][rem];
        ow = static_cast<std::int64_t>(q);
        of = e.f;
        of_hi = 0;
        os = e.s;
        return;
      }
      // 19 places: rem * 10^19 / d as rem * (10^19 / d) + (rem * (10^19 mod d)) / d, rounded.
      // (A quotient above 10^8 of a group below B has d below 13, which the table holds: this is
      // a group at B or more, rare enough to find 10^19 / d and 10^19 mod d here.)
      const std::uint64_t q19 = d < small_divisor_table::LIMIT ? SMALL_DIVISORS.e[d].q19 : POW10_64[19] / d;
      const std::uint64_t r19 = POW10_64[19] - q19 * d;
      const std::uint64_t x = rem * r19;
      const std::uint64_t y = quotient(x);
      std::uint64_t f = rem * q19 + y + (2 * (x - y * d) > d);
      int s = 19;
      while (f % 10 == 0) {
        f /= 10;
        --s;
      }
      ow = static_cast<std::int64_t>(q);
      of = f;
      of_hi = 0;
      os = s;
    } else if (const int t = fit_scale64(static_cast<std::int64_t>(q), decimal::MAX_SCALE);
               small && t >= 20 && static_cast<std::int64_t>(q) != FIT64[t]) {
      if (wide_row >= 0) {
        const own_wide_entry& e = OWN_WIDE.e[wide_row][t - 20][rem];
        ow = static_cast<std::int64_t>(q);
        of = e.lo;
        of_hi = e.hi;
        os = e.s;
        return;
      }
      // The same at 20 places or more, in 128 bits.
      std::uint64_t r = 0;
      u128 f = io_d.scaled_quotient_wide(rem, t, r);
      f += 2 * r > d;
      int s = t;
      if (const int z = trailing_zeros(f, t); z > 0) {
        f /= pow10(z);
        s -= z;
      }
      ow = static_cast<std::int64_t>(q);
      of = static_cast<std::uint64_t>(f);
      of_hi = static_cast<std::uint64_t>(f >> 64);
      os = s;
    } else {
      const gv r = divide_whole_apart(w[in_g], sc[in_g], io_d);
      ow = r.w;
      of = static_cast<std::uint64_t>(r.f);
      of_hi = static_cast<std::uint64_t>(r.f >> 64);
      os = r.s;
    }
  };
  return sweep_down<false>(in_first, divide_own, [&](int in_g) {
    return divide_sweep_from({whole_, frac_, scale_, kind_, n}, io_d, in_g, in_first);
  });
}

// Must equal the reference's calc(DIVIDE, value) then refresh_fraction and refresh_carry.
// A divisor of twos and fives only whose quotients end within ten places (2, 4, 5, 8, 500, ...):
// each group's remainder over d is an exact fraction of at most ten places, which the fraction
// pass moves down whole (times B, a multiple of d). So each group above 0 settles as its quotient
// plus the remainder above times B / d, at scale 0 where its own remainder moves on, and what
// passes from group to group is only the scale of the fraction on its way down: the larger of the
// group's own and the one the moved part fits at (up to eleven places beyond the fraction's),
// then no more than the sum's whole part fits at.
int infinity_number::divide_sweep_exact(small_divisor& io_d, int in_first) {
  auto& w = whole_;
  auto& sc = scale_;
  auto& k = kind_;
  const int n = size_;
  // (Locals: the byte stores below could alias the divisor's fields.)
  const std::uint64_t d = io_d.d, unit = static_cast<std::uint64_t>(io_d.unit), share = BASE / d;
  const std::uint64_t recip = io_d.recip;
  const int recip_shift = io_d.recip_shift, digits = io_d.digits;
  // A group's quotient and remainder, and the scale of the remainder's fraction: the group's own,
  // or the fewest places beyond it that rem / d takes.
  auto divide_own = [&](int in_g, std::uint64_t& out_q, std::uint64_t& out_rem, int& out_s)
                        __attribute__((always_inline)) {
    const auto v = static_cast<std::uint64_t>(w[in_g]);
    const std::uint64_t q = static_cast<std::uint64_t>((static_cast<u128>(v) * recip) >> 64) >> recip_shift;
    out_q = q;
    out_rem = v - q * d;
    int s = sc[in_g];
    if (out_rem != 0 && s < digits) {
      std::uint64_t x = out_rem * unit;
      int t = digits;
      while (t > s && x % 10 == 0) {
        x /= 10;
        --t;
      }
      s = t;
    }
    out_s = s;
  };
  // The coefficient of rem / d at scale in_s (no fewer places than it takes).
  auto fraction_at = [&](std::uint64_t in_rem, int in_s) -> u128 {
    const std::uint64_t x = in_rem * unit;  // below 10^digits
    if (in_s < digits) return div_pow10_64(x, digits - in_s);
    return static_cast<u128>(x) * pow10(in_s - digits);
  };
  std::uint64_t rem_above = 0;
  int as = 0;
  for (int g = n - 1; g >= 1; --g) {
    std::uint64_t q = 0, rem = 0;
    int os = 0;
    divide_own(g, q, rem, os);
    const auto whole = static_cast<std::int64_t>(q + rem_above * share);  // below B
    int scale = sc[g], next = os;
    if (rem_above != 0) {
      // The sum's scale: the larger of the group's own and the moved part's. A group left whole
      // takes the largest scale up to it where it fits; a fraction moves on at the largest where
      // the whole part fits even one more. (At the very limit of a scale the step-by-step fitting
      // may keep one place less there: only where the sum's scale is 19 or more, so that the
      // fraction has 18 places or more, and the group below takes the moved part at all the
      // places it fits at either way.)
      const int s = std::max(os, std::min(as + 11, fit_scale_flat(rem_above * share, decimal::MAX_SCALE)));
      if (rem == 0) {
        scale = fit_scale_flat(static_cast<std::uint64_t>(whole), s);
      } else {
        next = fit_scale_flat(static_cast<std::uint64_t>(whole) + 1, s);
      }
    }
    w[g] = whole;
    sc[g] = static_cast<std::uint8_t>(rem != 0 ? 0 : scale);
    k[g] = gv::WHOLE;
    rem_above = rem;
    as = next;
  }
  // Group 0 keeps its fraction.
  gv own = group_below(whole_, frac_, scale_, kind_, 1);
  if (in_first == 0) {
    std::uint64_t q = 0, rem = 0;
    int os = 0;
    divide_own(0, q, rem, os);
    own = {static_cast<std::int64_t>(q), rem != 0 ? fraction_at(rem, os) : 0, static_cast<std::uint8_t>(os),
           rem != 0 ? gv::SPLIT : gv::WHOLE};
  }
  if (rem_above != 0) {
    const gv above{w[1], fraction_at(rem_above, as), static_cast<std::uint8_t>(as), gv::SPLIT};
    std::int64_t ow = own.w;
    auto of = static_cast<std::uint64_t>(own.f), of_hi = static_cast<std::uint64_t>(own.f >> 64);
    int os = own.s;
    if (move_into_carried<false>(ow, of, of_hi, os, static_cast<std::uint64_t>(above.f),
                                 static_cast<std::uint64_t>(above.f >> 64), as)) {
      own = {ow, (static_cast<u128>(of_hi) << 64) | of, static_cast<std::uint8_t>(os),
             (of | of_hi) != 0 ? gv::SPLIT : gv::WHOLE};
    } else if (!move_fraction_apart(own, above)) {
      const group_arrays a{whole_, frac_, scale_, kind_, n};
      store_group(a, 1, above);
      store_group(a, 0, own);
      fraction_step(1);
      return fraction_sweep_end();
    }
  }
  w[0] = own.w;
  if (own.k == gv::SPLIT) store_halves(frac_, own.f);
  sc[0] = own.s;
  k[0] = own.k;
  if (count_ != size_) return fraction_sweep_end();
  // (Every group above 0 is below B: a carry can only come out of group 0.)
  if (w[0] >= BASE && !carry_marks(w, sc, k, n, 1)) return carry_sweep_from_clean();
  shape_ = k[0] == gv::SPLIT ? SHAPE_DENSE : SHAPE_PLAIN;
  return -1;
}

}  // namespace lib_infinity_number
