// One group of the big number as the arithmetic holds it (group_value: the exact decimal the
// reference's operations give it, held as a whole part and a fraction), the group arrays as the
// sweeps see them, and the group reads and writes every operation shares. Included by the big
// number's sources only.
#pragma once

#include <cstdint>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "src/framework/core/decimal.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/infinity_number_digits.h"

namespace lib_infinity_number {

namespace detail {

// a + b or a - b of two values held as whole parts and fractions (of units 10^-in_sa and
// 10^-in_sb, below 1), at the larger scale: out_w the floor of the result, out_f its fraction in
// units of 10^-s; answers s. Frac: 64 bits up to scale 19, 128 beyond. (Two fractions at 19 may
// pass 2^64: then they reached 1, and the wrapped sum less 1 is the fraction.)
template <class Frac>
[[gnu::always_inline]] inline int aligned_sum(std::int64_t in_aw, Frac in_af, int in_sa, std::int64_t in_bw, Frac in_bf,
                                              int in_sb, bool in_subtract, std::int64_t& out_w, Frac& out_f) {
  const int s = std::max(in_sa, in_sb);
  Frac one = 0, x = 0, y = 0;
  if constexpr (sizeof(Frac) == 8) {
    one = POW10_64[s];
    x = in_af * POW10_64[s - in_sa];
    y = in_bf * POW10_64[s - in_sb];
  } else {
    one = pow10(s);
    x = in_af * pow10(s - in_sa);
    y = in_bf * pow10(s - in_sb);
  }
  std::int64_t w = in_subtract ? in_aw - in_bw : in_aw + in_bw;
  Frac f = 0;
  if (!in_subtract) {
    if (__builtin_add_overflow(x, y, &f) || f >= one) {
      f -= one;
      ++w;
    }
  } else if (x >= y) {
    f = x - y;
  } else {
    f = x + one - y;
    --w;
  }
  out_w = w;
  out_f = f;
  return s;
}

// A fraction of 19 places (io_f, below 10^19) taken to 18, half to even as the decimal rounds: a
// rounding up that reaches 1 carries into the whole part io_w.
[[gnu::always_inline]] inline void drop_place_19(std::int64_t& io_w, std::uint64_t& io_f) {
  std::uint64_t kept = io_f / 10;
  const std::uint64_t lost = io_f - kept * 10;
  if (lost > 5 || (lost == 5 && (kept & 1) != 0)) {
    if (++kept == POW10_64[18]) {
      kept = 0;
      ++io_w;
    }
  }
  io_f = kept;
}

}  // namespace detail

// One group's value: exactly the decimal the arithmetic gives it, value and scale. A value of
// magnitude below 2^62 is held as its floor w and the fraction f / 10^s (s the decimal's scale);
// larger ones (and a negative zero read from a record) keep the decimal's own bits. The
// operations below give exactly the decimal operations' results: integer paths where the result
// is exact, the decimal itself otherwise.
struct infinity_number::group_value {
  static constexpr std::uint8_t ABSENT = 0, WHOLE = 1, SPLIT = 2, BIG = 3;
  std::int64_t w = 0;  // WHOLE, SPLIT: the floor; BIG: the decimal's flags
  u128 f = 0;          // SPLIT: the fraction in units of 10^-s (0 < f < 10^s); BIG: the coefficient
  std::uint8_t s = 0;  // WHOLE, SPLIT: the decimal's scale
  std::uint8_t k = WHOLE;

  static group_value whole(std::int64_t in_w, int in_s) { return {in_w, 0, static_cast<std::uint8_t>(in_s), WHOLE}; }
  static group_value zero() { return whole(0, 0); }

  static group_value of(const decimal& in_d) {
    const u128 c = coefficient(in_d);
    const int s = in_d.scale();
    const bool neg = in_d.is_negative();
    const group_value big{static_cast<std::int64_t>(in_d.flags()), c, 0, BIG};
    if (neg && c == 0) return big;
    u128 q = c, r = 0;
    if (s > 0) divmod_pow10(c, s, q, r);
    if (q >= static_cast<u128>(WHOLE_MAX)) return big;
    const auto sc = static_cast<std::uint8_t>(s);
    if (!neg) return {static_cast<std::int64_t>(q), r, sc, r != 0 ? SPLIT : WHOLE};
    if (r == 0) return {-static_cast<std::int64_t>(q), 0, sc, WHOLE};
    return {-static_cast<std::int64_t>(q) - 1, pow10(s) - r, sc, SPLIT};
  }

  decimal to_decimal() const {
    if (k == BIG) {
      return *decimal::from_bits(static_cast<std::uint32_t>(f), static_cast<std::uint32_t>(f >> 32),
                                 static_cast<std::uint32_t>(f >> 64), static_cast<std::uint32_t>(w));
    }
    const i128 v = static_cast<i128>(w) * static_cast<i128>(pow10(s)) + static_cast<i128>(f);
    return make_decimal(v < 0 ? static_cast<u128>(-v) : static_cast<u128>(v), s, v < 0);
  }

  int sign() const {
    if (k == BIG) return to_decimal().sign();
    return w < 0 ? -1 : (w == 0 && f == 0 ? 0 : 1);
  }
  bool is_zero() const { return k == BIG ? to_decimal().is_zero() : (w == 0 && f == 0); }
  // The reference test for a fraction to move down: positive and not integral.
  bool fractional() const {
    if (k == BIG) {
      const decimal d = to_decimal();
      return d.sign() > 0 && !d.is_integral();
    }
    return k == SPLIT && w >= 0;
  }
  // v >= n and v > n for an integer n.
  bool at_least(std::int64_t in_n) const { return k == BIG ? to_decimal() >= decimal(in_n) : w >= in_n; }
  bool above(std::int64_t in_n) const {
    return k == BIG ? to_decimal() > decimal(in_n) : (w > in_n || (w == in_n && f != 0));
  }
  group_value floor() const { return k == BIG ? of(to_decimal().floor()) : whole(w, 0); }

  // A value of magnitude m + f / 10^s (f < 10^s) and that sign, as the decimal holds it: its
  // coefficient inside 96 bits, dropping as few fraction digits as that takes, rounded half to
  // even. nullopt where the integer path cannot follow (beyond 2^62).
  static std::optional<group_value> fitted(bool in_negative, u128 in_m, u128 in_f, int in_s) {
    int t = in_s;
    u128 m = in_m, f = in_f;
    // in_f rounded to in_t digits, half to even on the whole coefficient's last digit.
    auto round_at = [&](int in_t) {
      const int drop = in_s - in_t;
      u128 q = 0, r = 0;
      divmod_pow10(in_f, drop, q, r);
      const u128 half = pow10(drop) / 2;
      const bool odd = in_t > 0 ? (q & 1) != 0 : (in_m & 1) != 0;
      m = in_m;
      f = q;
      if (r > half || (r == half && odd)) {
        if (++f == pow10(in_t)) {
          f = 0;
          ++m;
        }
      }
    };
    if (in_s > 0 && in_m > TABLES.fit96[in_s] && in_m < static_cast<u128>(WHOLE_MAX)) {
      // The scale the search below ends at, found at once: the largest where m fits even rounded up
      // (m + 1 <= fit96[t]), unless m sits exactly on the limit of the scale above it, where the
      // search may stop there (the fraction decides); above that limit every scale is passed by.
      t = fit_scale_u64(static_cast<std::uint64_t>(in_m) + 1, in_s - 1);
      if (in_m != TABLES.fit96[t + 1]) {
        round_at(t);
      } else {
        t = in_s;
      }
    }
    // The coefficient m * 10^t + f fits for certain while m + 1 <= fit96[t].
    while (m >= TABLES.fit96[t] && !(m == TABLES.fit96[t] && m * pow10(t) + f <= TABLES.fit96[0])) {
      if (t == 0) return std::nullopt;
      --t;
      round_at(t);
    }
    if (m >= static_cast<u128>(WHOLE_MAX)) return std::nullopt;
    const auto sc = static_cast<std::uint8_t>(t);
    const auto mw = static_cast<std::int64_t>(m);
    if (!in_negative || (m == 0 && f == 0)) return group_value{mw, f, sc, f != 0 ? SPLIT : WHOLE};
    if (f == 0) return group_value{-mw, 0, sc, WHOLE};
    return group_value{-mw - 1, pow10(t) - f, sc, SPLIT};
  }

  // a + b or a - b on the integer path (both below 2^62), as the decimal gives it.
  static std::optional<group_value> sum_exact(const group_value& in_a, const group_value& in_b, bool in_subtract) {
    if (in_a.k == BIG || in_b.k == BIG) return std::nullopt;
    const int s = std::max(in_a.s, in_b.s);
    std::int64_t w = in_subtract ? in_a.w - in_b.w : in_a.w + in_b.w;
    u128 f = 0;
    if (in_a.f != 0 || in_b.f != 0) detail::aligned_sum<u128>(in_a.w, in_a.f, in_a.s, in_b.w, in_b.f, in_b.s, in_subtract, w, f);
    if (w > WHOLE_MAX || w < -WHOLE_MAX) return std::nullopt;
    if (w >= 0) {
      if (static_cast<u128>(w) < TABLES.fit96[s])
        return group_value{w, f, static_cast<std::uint8_t>(s), f != 0 ? SPLIT : WHOLE};
      return fitted(false, static_cast<u128>(w), f, s);
    }
    // The magnitude of w + f / 10^s.
    if (f == 0) {
      if (static_cast<u128>(-w) < TABLES.fit96[s]) return group_value{w, 0, static_cast<std::uint8_t>(s), WHOLE};
      return fitted(true, static_cast<u128>(-w), 0, s);
    }
    if (static_cast<u128>(-w) <= TABLES.fit96[s]) return group_value{w, f, static_cast<std::uint8_t>(s), SPLIT};
    return fitted(true, static_cast<u128>(-w - 1), pow10(s) - f, s);
  }
  // The same with the decimal's checked arithmetic behind it (nullopt: beyond its range).
  static std::optional<group_value> sum_checked(const group_value& in_a, const group_value& in_b, bool in_subtract) {
    if (auto r = sum_exact(in_a, in_b, in_subtract)) return r;
    const auto d = in_subtract ? decimal::checked_sub(in_a.to_decimal(), in_b.to_decimal())
                               : decimal::checked_add(in_a.to_decimal(), in_b.to_decimal());
    if (!d) return std::nullopt;
    return of(*d);
  }
  // ... and with its saturating operators, as the normalisation passes use them.
  static group_value sum(const group_value& in_a, const group_value& in_b, bool in_subtract) {
    if (in_a.k == WHOLE && in_b.k == WHOLE) {
      const std::int64_t r = in_subtract ? in_a.w - in_b.w : in_a.w + in_b.w;
      const std::uint8_t s = std::max(in_a.s, in_b.s);
      if ((r >= 0 ? r : -r) < FIT64[s]) return whole(r, s);
    }
    if (auto r = sum_exact(in_a, in_b, in_subtract)) return *r;
    return of(in_subtract ? in_a.to_decimal() - in_b.to_decimal() : in_a.to_decimal() + in_b.to_decimal());
  }

  // v * B (saturating). The integer path takes a pure fraction (what the fraction pass moves down).
  static group_value times_base(const group_value& in_v, const decimal& in_base, bool in_fast) {
    if (in_fast && in_v.k == SPLIT && in_v.w == 0) {
      const int s = in_v.s;
      // The product's coefficient f * 10^21 at scale s + 11 drops as few of its zeros as it must.
      // f * 10^e fits with e = t - s + 10, so t - s + 10 is the fitting scale of f itself.
      const int e = fit_scale(in_v.f, std::min(s + 11, decimal::MAX_SCALE) - s + 10);
      const int t = e + s - 10;
      if (e >= 0) {
        if (s <= 10) return whole(static_cast<std::int64_t>(in_v.f * pow10(10 - s)), t);
        u128 q = 0, r = 0;
        divmod_pow10(in_v.f, s - 10, q, r);
        return {static_cast<std::int64_t>(q), r * pow10(e), static_cast<std::uint8_t>(t), r != 0 ? SPLIT : WHOLE};
      }
    }
    return of(in_v.to_decimal() * in_base);
  }

  // |v| / B (saturating), the amount a negative group borrows from the one above.
  static group_value abs_over_base(const group_value& in_v, const decimal& in_base, bool in_fast) {
    if (in_fast && in_v.k == WHOLE && in_v.w < 0) {
      // |v| = W at scale s, coefficient W * 10^s: the quotient W / 10^10 keeps scale s - 11 when
      // it is whole there (s + zeros of W >= 21); otherwise every trailing zero goes.
      const int s = in_v.s;
      const auto w = static_cast<std::uint64_t>(-in_v.w);
      int tz = 0;
      for (std::uint64_t x = w; tz < 19 && x % 10 == 0; x /= 10) ++tz;
      const int r_scale = s + tz < 21 ? std::max(10 - tz, 0) : std::max(s - 11, 0);
      const std::uint64_t rem = w % BASE;
      const u128 f = r_scale >= 10 ? static_cast<u128>(rem) * pow10(r_scale - 10)
                                   : static_cast<u128>(rem / static_cast<std::uint64_t>(pow10(10 - r_scale)));
      return {static_cast<std::int64_t>(w / BASE), f, static_cast<std::uint8_t>(r_scale), f != 0 ? SPLIT : WHOLE};
    }
    if (in_fast && in_v.k == SPLIT && in_v.w < 0 && in_v.s <= 18) {
      // |v| = W + F / 10^s with 0 < F < 10^s: the coefficient's trailing zeros are F's (fewer
      // than s, so fewer than 21: every zero goes), and the quotient by 10^10 is
      // W div 10^10 + ((W mod 10^10) * 10^s + F) / 10^(s + 10).
      const int s = in_v.s;
      const auto whole_part = static_cast<std::uint64_t>(-in_v.w) - 1;
      const u128 f = pow10(s) - in_v.f;
      const int tz = trailing_zeros(f, s);
      const int r_scale = s + 10 - tz;
      if (r_scale <= decimal::MAX_SCALE) {
        const u128 low = static_cast<u128>(whole_part % BASE) * pow10(s - tz) + (tz > 0 ? f / pow10(tz) : f);
        return {static_cast<std::int64_t>(whole_part / BASE), low, static_cast<std::uint8_t>(r_scale), SPLIT};
      }
    }
    if (in_fast && in_v.k == SPLIT && in_v.w < 0 && in_v.w >= -BASE && in_v.s > 18) {
      // |v| below B at a scale beyond 18: its coefficient c (below 10^(s + 10), inside 96 bits)
      // over B's (10^21 at scale 11), as the decimal divides. A quotient whole at scale s - 11
      // keeps that scale; any other is rounded half to even at 28 places and loses every trailing
      // zero (one that rounds to 0 or to 1 goes the decimal's way).
      const int s = in_v.s;
      const u128 c = static_cast<u128>(-in_v.w) * pow10(s) - in_v.f;
      if (c % pow10(21) == 0) return {0, c / pow10(21), static_cast<std::uint8_t>(s - 11), SPLIT};
      const u128 unit = pow10(s - 18), q = c / unit, r = c - q * unit;
      const u128 lent = q + ((r > unit / 2 || (r == unit / 2 && (q & 1) != 0)) ? 1 : 0);
      if (lent != 0 && lent != pow10(decimal::MAX_SCALE)) {
        const int zeros = trailing_zeros(lent, decimal::MAX_SCALE);
        return {0, lent / pow10(zeros), static_cast<std::uint8_t>(decimal::MAX_SCALE - zeros), SPLIT};
      }
    }
    return of(in_v.to_decimal().abs() / in_base);
  }

  // For a carry from v >= B: Floor(Floor(v) / B) and Floor(v) % B.
  static void split_carry(const group_value& in_v, const decimal& in_base, bool in_fast, group_value& out_carry,
                          group_value& out_rest) {
    if (in_fast && in_v.k != BIG) {
      out_carry = whole(in_v.w / BASE, 0);
      out_rest = whole(in_v.w % BASE, 11);
      return;
    }
    const decimal w = in_v.to_decimal().floor();
    out_carry = of((w / in_base).floor());
    out_rest = of(w % in_base);
  }

  // v * factor and v / factor (checked), for a factor of coefficient in_fc at scale in_fs.
  static std::optional<group_value> scaled(const group_value& in_v, const decimal& in_factor, u128 in_fc, int in_fs,
                                           bool in_multiply) {
    if (in_multiply && in_v.k == SPLIT && in_v.w >= 0 && (in_fc >> 32) == 0 && in_v.s + in_fs <= decimal::MAX_SCALE) {
      // A group with a fraction (group 0 after a division or x1.5): the product of the
      // coefficients at the sum of the scales, rounded into 96 bits as the decimal rounds it.
      u128 p = (static_cast<u128>(in_v.w) * pow10(in_v.s) + in_v.f) * in_fc;  // below 2^128
      int s = in_v.s + in_fs;
      if (reduce_to_96(p, s, false)) {
        u128 q = 0, r = 0;
        divmod_pow10(p, s, q, r);
        if (q < static_cast<u128>(WHOLE_MAX)) {
          return group_value{static_cast<std::int64_t>(q), r, static_cast<std::uint8_t>(s), r != 0 ? SPLIT : WHOLE};
        }
      }
    }
    if (!in_multiply && in_v.k == SPLIT && in_v.w >= 0 && in_fs == 0 && in_fc >= 2 && (in_fc >> 32) == 0 &&
        in_fc % 10 != 0) {
      // A group with a fraction over a small integer (no power of ten: those only move the point).
      int s = in_v.s;
      u128 c = 0;
      if (decimal_quotient(static_cast<u128>(in_v.w) * pow10(in_v.s) + in_v.f, s, static_cast<std::uint64_t>(in_fc), c)) {
        u128 q = c, r = 0;
        if (s > 0) divmod_pow10(c, s, q, r);
        if (q < static_cast<u128>(WHOLE_MAX)) {
          return group_value{static_cast<std::int64_t>(q), r, static_cast<std::uint8_t>(s), r != 0 ? SPLIT : WHOLE};
        }
      }
    }
    if (in_v.k == WHOLE && in_v.w > 0 && (in_fc >> 64) == 0) {
      const u128 w = static_cast<u128>(in_v.w);
      if (in_multiply) {
        // Value P / 10^fs with P = w * fc; the decimal's coefficient P * 10^s at scale s + fs
        // drops as few of its zeros as it must.
        const u128 p = w * in_fc;
        const int e = fit_scale(p, std::min(in_v.s + in_fs, decimal::MAX_SCALE) - in_fs);
        const int t = e + in_fs;
        if (e >= 0) {
          u128 q = p, r = 0;
          if (in_fs > 0) divmod_pow10(p, in_fs, q, r);
          if (q < static_cast<u128>(WHOLE_MAX)) {
            return group_value{static_cast<std::int64_t>(q), r * pow10(e), static_cast<std::uint8_t>(t),
                               r != 0 ? SPLIT : WHOLE};
          }
        }
      } else if (in_fs == 0 && in_fc < (static_cast<u128>(1) << 32)) {
        const auto d = static_cast<std::uint64_t>(in_fc);
        const std::uint64_t q = static_cast<std::uint64_t>(w) / d, rem = static_cast<std::uint64_t>(w) % d;
        const std::uint64_t scale_mod = static_cast<std::uint64_t>(pow10(in_v.s) % d);
        if ((rem * scale_mod) % d == 0) {
          // A quotient whole at the group's own scale keeps that scale.
          const u128 f = static_cast<u128>(rem) * pow10(in_v.s) / d;
          return group_value{static_cast<std::int64_t>(q), f, in_v.s, f != 0 ? SPLIT : WHOLE};
        }
        // Otherwise the quotient takes as many digits as fit (at most 28 after the point),
        // rounded half to even, and then drops its trailing zeros. A divisor of twos and fives
        // only ends early: rem / d has max(twos, fives) digits, exactly.
        {
          int twos = __builtin_ctzll(d), fives = 0;
          std::uint64_t m = d >> twos;
          while (m % 5 == 0) {
            m /= 5;
            ++fives;
          }
          const int digits = std::max(twos, fives);
          if (m == 1 && digits <= decimal::MAX_SCALE && static_cast<u128>(q) < TABLES.fit96[digits]) {
            u128 f = static_cast<u128>(rem) * (pow10(digits) / d);
            const int z = trailing_zeros(f, digits);
            if (z > 0) f /= pow10(z);
            return group_value{static_cast<std::int64_t>(q), f, static_cast<std::uint8_t>(digits - z), SPLIT};
          }
        }
        // q + rem / d at the largest scale t where the rounded coefficient fits (rem * 10^t
        // stays inside 128 bits).
        const int t0 = fit_scale(static_cast<u128>(q) + 1, decimal::MAX_SCALE);
        for (int t = std::min(t0 + 1, decimal::MAX_SCALE); t >= t0 && t >= 0; --t) {
          if (static_cast<u128>(q) > TABLES.fit96[t]) continue;
          const u128 num = static_cast<u128>(rem) * pow10(t);
          u128 f = num / d;
          const u128 r = num % d;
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
          } else if (const int z = trailing_zeros(f, t); z > 0) {
            f /= pow10(z);
            sc -= z;
          }
          return group_value{static_cast<std::int64_t>(qq), f, static_cast<std::uint8_t>(sc), f != 0 ? SPLIT : WHOLE};
        }
      }
    }
    const auto d = in_multiply ? decimal::checked_mul(in_v.to_decimal(), in_factor)
                               : decimal::checked_div(in_v.to_decimal(), in_factor);
    if (!d) return std::nullopt;
    return of(*d);
  }
};

using gv = infinity_number::group_value;

namespace {

// A group of whole part in_whole (0 or more, below 2^62) and fraction in_sum / 10^in_s, as the
// decimal holds it: at in_s while it fits 96 bits, otherwise rounded (half to even) to the
// largest scale where it does; nullopt where the integer path cannot follow.
[[gnu::always_inline]] inline std::optional<gv> fit_group(std::int64_t in_whole, u128 in_sum, int in_s) {
  if (in_whole < FIT64[in_s]) {
    return gv{in_whole, in_sum, static_cast<std::uint8_t>(in_s), in_sum != 0 ? gv::SPLIT : gv::WHOLE};
  }
  if (in_whole > FIT64[in_s]) {
    // The scale where the whole part fits even rounded up, and one rounding there (unless the
    // whole part sits at the limit of the scale above: the step-by-step fitting decides that).
    int t = in_s - 1;
    while (in_whole >= FIT64[t]) --t;
    if (in_whole != FIT64[t + 1]) {
      u128 kept = 0, lost = 0;
      divmod_pow10(in_sum, in_s - t, kept, lost);
      const u128 half = pow10(in_s - t) / 2;
      const bool odd = t > 0 ? (kept & 1) != 0 : (in_whole & 1) != 0;
      std::int64_t whole = in_whole;
      if (lost > half || (lost == half && odd)) {
        if (++kept == pow10(t)) {
          kept = 0;
          ++whole;
        }
      }
      return gv{whole, kept, static_cast<std::uint8_t>(t), kept != 0 ? gv::SPLIT : gv::WHOLE};
    }
  }
  return gv::fitted(false, static_cast<u128>(in_whole), in_sum, in_s);
}

}  // namespace

namespace detail {

// The group arrays of a dense number, for the sweeps that work on them directly.
struct group_arrays {
  std::int64_t* w;
  u128* f;
  std::uint8_t* s;
  std::uint8_t* k;
  int n;
};

}  // namespace detail

using detail::group_arrays;

namespace {

// A group value into the arrays.
[[gnu::always_inline]] inline void store_group(const group_arrays& io_a, int in_g, const gv& in_v) {
  io_a.w[in_g] = in_v.w;
  store_halves(io_a.f + in_g, in_v.f);
  io_a.s[in_g] = in_v.s;
  io_a.k[in_g] = in_v.k;
}

// Group 0 of a dense number plus or minus a dense target's (both whole parts from 0 to below B), as
// sum_exact gives it: the result at the larger scale, its fraction in 64 bits up to scale 18 (where
// a whole part of magnitude up to 2B always fits, FIT64[18] being about 7.9 * 10^10) and for a sum
// at 19, in 128 beyond. A sum that does not fit 96 bits is rounded as the decimal rounds it: half to
// even at the largest scale where it fits, a rounding up perhaps reaching the next unit. False, and
// nothing done, where either group 0 is absent or beyond scale 18 a difference would not fit 96
// bits (sum_exact then rounds); a target group 0 of 0 changes nothing. Inline, so that the value
// stays in registers.
template <class Frac>
[[gnu::always_inline]] inline bool group0_sum_at(const group_arrays& io_a, std::int64_t in_tw, Frac in_fa, Frac in_fb,
                                                 int in_sa, int in_sb, bool in_subtract) {
  std::int64_t w = 0;
  Frac f = 0;
  const int s = detail::aligned_sum<Frac>(io_a.w[0], in_fa, in_sa, in_tw, in_fb, in_sb, in_subtract, w, f);
  if constexpr (sizeof(Frac) != 8) {
    const u128 limit = TABLES.fit96[s];
    const u128 m = static_cast<u128>(w >= 0 ? w : -w);
    if (w >= 0 || f == 0 ? m >= limit : m > limit) {
      if (in_subtract) return false;
      const std::optional<gv> r = fit_group(w, f, s);
      if (!r) return false;
      store_group(io_a, 0, *r);
      return true;
    }
  } else if (!in_subtract && s == 19 && w >= FIT64[19]) {
    if (w == FIT64[19]) {
      // At the very limit the fraction decides whether it fits.
      const std::optional<gv> r = fit_group(w, f, s);
      if (!r) return false;
      store_group(io_a, 0, *r);
      return true;
    }
    // Beyond it the sum (below 2B) fits at 18 even rounded up: a place dropped.
    std::uint64_t kept = f;
    detail::drop_place_19(w, kept);
    io_a.w[0] = w;
    io_a.f[0] = kept;
    io_a.s[0] = 18;
    io_a.k[0] = kept != 0 ? gv::SPLIT : gv::WHOLE;
    return true;
  }
  io_a.w[0] = w;
  io_a.f[0] = f;
  io_a.s[0] = static_cast<std::uint8_t>(s);
  io_a.k[0] = f != 0 ? gv::SPLIT : gv::WHOLE;
  return true;
}

[[gnu::always_inline]] inline bool group0_sum(const group_arrays& io_a, const std::int64_t* in_tw, const u128* in_tf,
                                              const std::uint8_t* in_ts, const std::uint8_t* in_tk, bool in_subtract) {
  const std::uint8_t ka = io_a.k[0], kb = in_tk[0];
  if (ka == gv::ABSENT || kb == gv::ABSENT || ka == gv::BIG || kb == gv::BIG) return false;
  const u128 fa = ka == gv::SPLIT ? io_a.f[0] : 0, fb = kb == gv::SPLIT ? in_tf[0] : 0;
  if (in_tw[0] == 0 && fb == 0) return true;
  const int sa = io_a.s[0], sb = in_ts[0];
  if (std::max(sa, sb) <= (in_subtract ? 18 : 19)) {
    return group0_sum_at<std::uint64_t>(io_a, in_tw[0], static_cast<std::uint64_t>(fa), static_cast<std::uint64_t>(fb),
                                        sa, sb, in_subtract);
  }
  return group0_sum_at<u128>(io_a, in_tw[0], fa, fb, sa, sb, in_subtract);
}

#if defined(__SSE2__)
// Eight or sixteen groups' "is 0" as bytes (0xFF where group in_at + i is 0; with in_eight only
// lanes 0 to 7 mean anything), the groups being 0 or more. Saturating packs keep a value 0 exactly
// where it was: the halves of the groups narrow to bytes, then each pair of bytes to one.
[[gnu::always_inline]] inline __m128i zero_groups(const std::int64_t* in_w, int in_at, bool in_eight) {
  const auto load = [&](int in_i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_w + in_at + in_i)); };
  const auto halves8 = [&](int in_i) {  // groups in_i to in_i + 7, two bytes each
    return _mm_packs_epi16(_mm_packs_epi32(load(in_i), load(in_i + 2)),
                           _mm_packs_epi32(load(in_i + 4), load(in_i + 6)));
  };
  const __m128i groups = _mm_packs_epi16(halves8(0), in_eight ? _mm_setzero_si128() : halves8(8));
  return _mm_cmpeq_epi8(groups, _mm_setzero_si128());
}

// 16 bytes of 0xFF between 16 of 0 on each side: loaded from RUN + 32 - k, lanes below k (0 to 16)
// are set.
alignas(16) constexpr std::uint8_t RUN[48] = {0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
                                              0,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                              0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,    0,    0,
                                              0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0};
#endif

}  // namespace

// A group's value (an absent group reads as 0), and a plain group update (a new group joins the
// end of the key list).
inline gv infinity_number::read(int in_digit) const {
  if (in_digit < 0 || in_digit >= size_ || !has_store_) return gv::zero();
  const std::uint8_t k = kind_data()[in_digit];
  if (k == gv::ABSENT) return gv::zero();
  return {whole_data()[in_digit], k == gv::WHOLE ? 0 : frac_data()[in_digit], scale_data()[in_digit], k};
}

inline void infinity_number::put(int in_digit, const gv& in_value) {
  shape_ = SHAPE_UNKNOWN;
  if (in_digit >= size_ || kind_data()[in_digit] == gv::ABSENT) {
    if (sorted_ && in_digit < size_) materialise_order();
    reserve_group(in_digit);
    if (!sorted_) order_.push_back(in_digit);
    ++count_;
  }
  whole_data()[in_digit] = in_value.w;
  frac_data()[in_digit] = in_value.f;
  scale_data()[in_digit] = in_value.s;
  kind_data()[in_digit] = in_value.k;
}

inline bool infinity_number::finish_refresh(int in_stopped) {
  if (in_stopped >= 0) finish_passes(in_stopped);
  sort_digit();
  return true;
}

namespace detail {

// A float factor as the decimal reads it (7 significant digits), for multiply and divide.
std::optional<decimal> float_factor(float in_value);

}  // namespace detail

using detail::float_factor;

}  // namespace lib_infinity_number
