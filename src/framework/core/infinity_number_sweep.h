// The steps of the fraction pass that normalisation, multiplication and division share: a
// fraction moved into the group below (on group values, on the arrays, and on a group held in
// registers), the carries where a group reached the base, and the descending sweep that carries
// the group above in registers. Included by the big number's sources only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "src/framework/core/infinity_number.h"
#include "src/framework/core/infinity_number_digits.h"
#include "src/framework/core/infinity_number_group.h"

namespace lib_infinity_number {

namespace {

// The second half of a fraction move into the group below (io_b): the moved places beyond ten
// (in_rest, in units of 10^-(in_drop + 10)) and the group's own fraction at the sum's scale in_s2,
// the first ten places (in_mq) added to its whole part, the sum rounded half to even to the
// largest scale where it fits. In 64 bits while the scale stays within 19 places, else in 128.
// False, and nothing changed, where a whole part sits at the very limit of a scale (the
// step-by-step fitting).
template <class U>
[[gnu::always_inline]] inline bool settle_moved(gv& io_b, std::uint64_t in_mq, std::uint64_t in_rest, int in_drop,
                                                int in_s2) {
  constexpr bool narrow = std::is_same_v<U, std::uint64_t>;
  auto p10 = [](int in_k) -> U {
    if constexpr (narrow) {
      return POW10_64[in_k];
    } else {
      return pow10(in_k);
    }
  };
  const int own = io_b.s;
  const U fa = io_b.k == gv::WHOLE ? U{0} : static_cast<U>(io_b.f) * p10(in_s2 - own);
  const U one = p10(in_s2);
  std::int64_t whole = io_b.w + static_cast<std::int64_t>(in_mq);
  U sum = 0;
  bool wrapped = false;
  if constexpr (narrow) {
    // Both parts below 10^s2 <= 10^19: a wrap past 2^64 means the sum reached 1.
    wrapped = __builtin_add_overflow(fa, in_rest * p10(in_s2 - in_drop), &sum);
  } else {
    sum = fa + static_cast<U>(in_rest) * p10(in_s2 - in_drop);
  }
  if (wrapped || sum >= one) {
    sum -= one;
    ++whole;
  }
  int t = in_s2;
  if (whole >= FIT64[in_s2]) {
    // Rounded to the largest scale where the whole part fits even rounded up.
    if (whole == FIT64[in_s2]) return false;
    t = in_s2 - 1;
    while (whole >= FIT64[t]) --t;
    if (whole == FIT64[t + 1]) return false;
    U kept = 0, lost = 0;
    if constexpr (narrow) {
      kept = sum / p10(in_s2 - t);
      lost = sum - kept * p10(in_s2 - t);
    } else {
      divmod_pow10(sum, in_s2 - t, kept, lost);
    }
    const U half = p10(in_s2 - t) / 2;
    const bool odd = t > 0 ? (kept & 1) != 0 : (whole & 1) != 0;
    if (lost > half || (lost == half && odd)) {
      if (++kept == p10(t)) {
        kept = 0;
        ++whole;
      }
    }
    sum = kept;
  }
  io_b = {whole, sum, static_cast<std::uint8_t>(t), sum != 0 ? gv::SPLIT : gv::WHOLE};
  return true;
}

[[maybe_unused]] [[gnu::noinline]] bool settle_moved_wide(gv& io_b, std::uint64_t in_mq, std::uint64_t in_rest, int in_drop, int in_s2) {
  return settle_moved<u128>(io_b, in_mq, in_rest, in_drop, in_s2);
}

// A fraction step's end: the sum in group g - 1, group g left whole.
[[gnu::always_inline]] inline void land_below(std::int64_t* w, u128* fr, std::uint8_t* sc, std::uint8_t* k, int g,
                                              const gv& in_sum) {
  w[g - 1] = in_sum.w;
  if (in_sum.k == gv::SPLIT) store_halves(fr + g - 1, in_sum.f);  // (a whole group's is not read)
  sc[g - 1] = in_sum.s;
  k[g - 1] = in_sum.k;
  sc[g] = 0;
  k[g] = gv::WHOLE;
}

// The group below group g as the fraction pass finds it (a fraction only where it holds one).
[[gnu::always_inline]] inline gv group_below(const std::int64_t* w, const u128* fr, const std::uint8_t* sc,
                                             const std::uint8_t* k, int g) {
  return {w[g - 1], k[g - 1] == gv::SPLIT ? fr[g - 1] : 0, sc[g - 1], k[g - 1]};
}

// The fraction pass's step for a fraction that ends within ten places (in_mq: the fraction of
// the group above, of scale in_fs, times B, whole): it joins the whole part of the group below
// (io_b: 0 or more, whole or with a fraction) at the larger scale, or the largest below it where
// the sum fits, or the sum rounded where the fraction below does not fit beside it. False, and
// nothing changed, where the general arithmetic must take it.
[[gnu::always_inline]] inline bool settle_exact(gv& io_b, std::uint64_t in_mq, int in_fs) {
  const std::uint8_t below = io_b.k;
  if (io_b.w < 0 || (below != gv::WHOLE && below != gv::SPLIT)) return false;
  const auto moved = static_cast<std::int64_t>(in_mq);
  const int t = fit_scale64(moved, std::min(in_fs + 11, decimal::MAX_SCALE));
  const std::int64_t down = io_b.w + moved;
  const int own = io_b.s;
  const int full = std::max(own, t);
  int ds = -1;
  if (down <= WHOLE_MAX) {
    if (below == gv::WHOLE) {
      // The larger scale, or the largest below it where the sum fits.
      ds = fit_scale64(down, full);
    } else {
      // A group with a fraction of its own (x.5 after x1.5, say): the same as long as only
      // zeros of its fraction go; at ds + 1 a sum of exactly fit96[ds + 1] might still fit,
      // and that edge goes the long way.
      ds = fit_scale64(down + 1, full);
      if (ds < own || (ds != full && down == FIT64[ds + 1])) ds = -1;
    }
  }
  if (ds >= 0) {
    if (below == gv::SPLIT) io_b.f *= pow10(ds - own);
    io_b.w = down;
    io_b.s = static_cast<std::uint8_t>(ds);
    return true;
  }
  if (below == gv::SPLIT && down <= WHOLE_MAX) {
    // The fraction below does not fit beside the sum at the larger scale: the sum rounded.
    if (const auto r = fit_group(down, io_b.f * pow10(full - own), full)) {
      io_b = *r;
      return true;
    }
  }
  return false;
}

// The commonest step of the fraction pass: the fraction in_f / 10^in_fs (more than ten places,
// not ending within ten, or fewer) of the group above moved into the group below (io_b: 0 to
// below B, whole or with a fraction). The same arithmetic as the general step below: the first
// ten places join the group below's whole part, the rest stays a fraction at the scale the
// product with B gives it (its coefficient fitting 96 bits), and the sum takes the larger scale,
// or fits as it must. False, and nothing changed, where it does not apply.
[[gnu::always_inline]] inline bool move_fraction_down(gv& io_b, u128 in_f, int in_fs) {
  const int fs = in_fs;
  const u128 f = in_f;
  // A fraction of up to ten places moves down whole.
  if (fs <= 10) return settle_exact(io_b, static_cast<std::uint64_t>(f) * POW10_64[10 - fs], fs);
  const std::uint8_t below = io_b.k;
  const std::int64_t wb = io_b.w;
  if ((below != gv::WHOLE && below != gv::SPLIT) || wb < 0 || wb >= BASE) return false;
  const int drop = fs - 10;
  const int cap = std::min(fs + 11, decimal::MAX_SCALE) - fs + 10;  // 10 or more
  std::uint64_t mq = 0, rest = 0;
  int e = 0;
  if ((f >> 64) == 0 && drop <= 9) {
    const auto f64 = static_cast<std::uint64_t>(f);
    mq = div_pow10_64(f64, drop);
    rest = f64 - mq * POW10_64[drop];
    e = fit_scale_u64(f64, cap);
  } else {
    u128 q = 0, r = 0;
    divmod_pow10(f, drop, q, r);  // f below 10^28: q below 10^10, r below 10^18
    mq = static_cast<std::uint64_t>(q);
    rest = static_cast<std::uint64_t>(r);
    e = fit_scale(f, cap);
  }
  if (rest == 0) return settle_exact(io_b, mq, fs);  // ends within ten places
  if (e < 0) return false;
  const int s2 = std::max(static_cast<int>(io_b.s), e + drop);
  if (s2 > 19) return settle_moved_wide(io_b, mq, rest, drop, s2);
  return settle_moved<std::uint64_t>(io_b, mq, rest, drop, s2);
}

// The same on the arrays: group g's fraction into group g - 1, group g left whole.
[[gnu::always_inline]] inline bool move_fraction_down(std::int64_t* io_w, u128* io_f, std::uint8_t* io_s,
                                                      std::uint8_t* io_k, int in_g) {
  gv b = group_below(io_w, io_f, io_s, io_k, in_g);
  if (!move_fraction_down(b, io_f[in_g], io_s[in_g])) return false;
  land_below(io_w, io_f, io_s, io_k, in_g, b);
  return true;
}

}  // namespace

namespace {

// The carry pass as it would go up from group 0 over inline groups below 2^62 (the groups above 0
// whole) where only the groups marked in in_over (by bit) reached B: each carries into the group
// above while it fits there at its scale. False where the carry sweep must go on (a carry that
// does not fit, or one out of the top group), the carries below done.
[[gnu::always_inline]] inline bool carry_marks(std::int64_t* io_w, std::uint8_t* io_sc, std::uint8_t* io_k, int in_n,
                                               std::uint64_t in_over) {
  std::uint64_t over = in_over;
  while (over != 0) {
    int c = __builtin_ctzll(over);
    for (;;) {
      if (c == in_n - 1) return false;  // the top group carries
      const std::int64_t v = io_w[c];
      const std::int64_t q = v / BASE;
      const std::int64_t up = io_w[c + 1] + q;
      if (up > CARRY_LIMIT[io_sc[c + 1]]) return false;
      io_w[c + 1] = up;
      io_w[c] = v - q * BASE;
      io_sc[c] = 11;
      io_k[c] = gv::WHOLE;
      over &= ~(std::uint64_t{1} << c);
      if (up < BASE) break;
      ++c;
    }
  }
  return true;
}

// Bit g set where kind g of the inline kinds (32 of them) is in_kind, for g below in_n.
[[gnu::always_inline]] inline std::uint32_t kinds_of(const std::uint8_t* in_k, int in_n, std::uint8_t in_kind) {
  std::uint32_t found = 0;
#if defined(__SSE2__)
  const __m128i want = _mm_set1_epi8(static_cast<char>(in_kind));
  for (int g = 0; g < in_n; g += 16) {
    const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_k + g));
    found |= static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(k, want))) << g;
  }
#else
  for (int g = 0; g < in_n; ++g) found |= static_cast<std::uint32_t>(in_k[g] == in_kind) << g;
#endif
  return in_n >= 32 ? found : found & ((std::uint32_t{1} << in_n) - 1);
}

// Bit g set where inline group g (of 32) is at B or more, for g below in_n.
[[gnu::always_inline]] inline std::uint64_t groups_over(const std::int64_t* in_w, int in_n) {
  std::uint64_t over = 0;
#if defined(__SSE2__)
  const __m128i base = _mm_set1_epi64x(BASE);
  for (int g = 0; g < in_n; g += 2) {
    // Below 0 less B exactly where the group is below B.
    const __m128i d = _mm_sub_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in_w + g)), base);
    over |= static_cast<std::uint64_t>(~_mm_movemask_pd(_mm_castsi128_pd(d)) & 3) << g;
  }
#else
  for (int g = 0; g < in_n; ++g) over |= static_cast<std::uint64_t>(in_w[g] >= BASE) << g;
#endif
  return over & ((std::uint64_t{1} << in_n) - 1);
}

}  // namespace

namespace {

// move_fraction_down on group values out of line.
[[maybe_unused]] [[gnu::noinline]] bool move_fraction_apart(gv& io_b, const gv& in_above) {
  return move_fraction_down(io_b, in_above.f, in_above.s);
}

// The rounding of move_into_carried's sum (below) for a kept part beyond 64 bits (t from 20 places),
// out of line: the 128-bit sum at scale in_s rounded half to even to scale in_t.
[[maybe_unused]] [[gnu::noinline]] gv round_wide(std::int64_t in_whole, u128 in_sum, int in_s, int in_t) {
  u128 kept = 0, lost = 0;
  divmod_pow10(in_sum, in_s - in_t, kept, lost);
  const u128 half = pow10(in_s - in_t) / 2;
  std::int64_t whole = in_whole;
  if (lost > half || (lost == half && (kept & 1) != 0)) {
    if (++kept == pow10(in_t)) {
      kept = 0;
      ++whole;
    }
  }
  return {whole, kept, static_cast<std::uint8_t>(in_t), kept != 0 ? gv::SPLIT : gv::WHOLE};
}

// The fraction of the group above (af_hi * 2^64 + af at scale as, not 0) moved into a group held
// in registers (ow + (of_hi * 2^64 + of) / 10^os, 0 to below B, or below 2^62 where Big; no
// fraction when of is 0): its first ten places join the whole part, the rest stays a fraction at
// the scale its product with B takes (96 bits), and the sum takes the larger scale, rounded half
// to even where the whole part needs room. The commonest cases of the fraction pass's step;
// false, and nothing changed, where the group values must take it.
template <bool Big>
[[gnu::always_inline]] inline bool move_into_carried(std::int64_t& ow, std::uint64_t& of, std::uint64_t& of_hi, int& os,
                                                     std::uint64_t af, std::uint64_t af_hi, int as) {
  // A group's value after a move: whole + sum / 10^s, at scale s where in_fit is false or it fits
  // there, else rounded half to even to the largest scale where the whole part fits even rounded
  // up. False, and nothing changed, at the limits the step-by-step fitting decides.
  auto settle_sum = [&](std::int64_t in_whole, auto in_sum, int in_s, bool in_fit) __attribute__((always_inline)) {
    constexpr bool narrow = std::is_same_v<decltype(in_sum), std::uint64_t>;
    if (!in_fit || in_whole < FIT64[in_s]) {
      ow = in_whole;
      of = static_cast<std::uint64_t>(in_sum);
      if constexpr (narrow) {
        of_hi = 0;
      } else {
        of_hi = static_cast<std::uint64_t>(in_sum >> 64);
      }
      os = in_s;
      return true;
    }
    if (in_whole == FIT64[in_s]) return false;
    // Commonly the whole part fits one place down (t = s - 1: one place cut, the limit above
    // already passed).
    const bool one_down = in_whole < FIT64[in_s - 1] && (narrow || in_s <= 20);
    const int t = one_down ? in_s - 1 : fit_scale_flat(static_cast<std::uint64_t>(in_whole) + 1, in_s - 1);
    const int cut = in_s - t;
    if (!one_down) {
      if (in_whole == FIT64[t + 1] || cut > 19) return false;
      if constexpr (!narrow) {
        if (t > 19) {
          const gv r = round_wide(in_whole, in_sum, in_s, t);
          ow = r.w;
          of = static_cast<std::uint64_t>(r.f);
          of_hi = static_cast<std::uint64_t>(r.f >> 64);
          os = r.s;
          return true;
        }
      }
      if (t > 19) return false;
    }
    std::uint64_t kept = 0, lost = 0;
    if constexpr (narrow) {
      kept = one_down ? in_sum / 10 : div_pow10_64(in_sum, cut);
      lost = in_sum - kept * (one_down ? 10 : POW10_64[cut]);
    } else {
      // The kept part lies below 10^t <= 10^19: one 128-by-64 division.
      kept =
          div_128_64(static_cast<std::uint64_t>(in_sum >> 64), static_cast<std::uint64_t>(in_sum), POW10_64[cut], lost);
    }
    const std::uint64_t half = one_down ? 5 : POW10_64[cut] / 2;
    const bool odd = t > 0 ? (kept & 1) != 0 : (in_whole & 1) != 0;
    std::int64_t whole = in_whole;
    if (lost > half || (lost == half && odd)) {
      if (++kept == POW10_64[t]) {
        kept = 0;
        ++whole;
      }
    }
    ow = whole;
    of = kept;
    of_hi = 0;
    os = t;
    return true;
  };
  // Its first ten places (below B) and the rest, in units of 10^-as.
  const int drop = std::max(as - 10, 0);
  std::uint64_t mq = 0, rest = 0;
  if (as <= 10) {
    mq = af * POW10_64[10 - as];
  } else if (as <= 19) {
    mq = div_pow10_64(af, drop);
    rest = af - mq * POW10_64[drop];
  } else {
    mq = div_128_64(af_hi, af, POW10_64[drop], rest);  // below 10^10: one division
  }
  std::int64_t whole = ow + static_cast<std::int64_t>(mq);  // below 2B unless Big
  if (Big && whole > WHOLE_MAX) return false;
  bool fit = true;
  int s = 0;
  if (rest == 0) {
    // A fraction ending within ten places moves down whole: the sum at the larger scale, or the
    // largest below it where it fits; a group with a fraction of its own the same as long as only
    // zeros of its fraction go, else rounded at the larger scale.
    s = std::max(os, fit_scale_flat(mq, std::min(as + 11, decimal::MAX_SCALE)));
    if ((of | of_hi) == 0) {
      ow = whole;
      os = fit_scale_flat(static_cast<std::uint64_t>(whole), s);
      return true;
    }
    if (const int ds = fit_scale_flat(static_cast<std::uint64_t>(whole) + 1, s);
        ds >= os && (ds == s || whole != FIT64[ds + 1])) {
      s = ds;
      fit = false;
    }
  } else if (Big && ow >= BASE) {
    return false;  // (a group at B or more takes the general step)
  } else {
    // The rest stays a fraction at the scale its product with B takes (96 bits); the sum takes
    // the larger scale.
    const int cap = std::min(21, 38 - as);
    if (!Big && as <= 19 && af >= POW10_64[as - 1]) {
      // A fraction of 0.1 or more (as places, 11 to 28) fits 96 bits at 29 - as places below its
      // limit there, else at 28 - as: found by one comparison against limits the scale alone
      // gives, not from its bit length. (In the division's sweep, where such long fractions are
      // the rule; a product's are short.)
      s = std::max(os, 18 + static_cast<int>(af <= FITU64[29 - as]));
    } else if (const u128 af_wide = (static_cast<u128>(af_hi) << 64) | af;
               !Big && as > 19 && af_wide >= pow10(as - 1)) {
      s = std::max(os, 18 + static_cast<int>(af_wide <= TABLES.fit96[29 - as]));
    } else {
      s = std::max(os, (as <= 19 ? fit_scale_flat(af, cap) : fit_scale(af_wide, cap)) + drop);
    }
  }
  // The sum's fraction at scale s (below 2 * 10^s), its whole part beside it: in 64 bits within 19
  // places (a wrap past 2^64 then means the sum reached 1), else in 128.
  if (s <= 19) {
    std::uint64_t sum = 0;
    if (__builtin_add_overflow(of * POW10_64[s - os], rest * POW10_64[s - drop], &sum) || sum >= POW10_64[s]) {
      sum -= POW10_64[s];
      ++whole;
    }
    return settle_sum(whole, sum, s, fit);
  }
  u128 sum = ((static_cast<u128>(of_hi) << 64) | of) * pow10(s - os) + static_cast<u128>(rest) * pow10(s - drop);
  if (sum >= pow10(s)) {
    sum -= pow10(s);
    ++whole;
  }
  return settle_sum(whole, sum, s, fit);
}

}  // namespace

// The fraction pass over inline groups as each group's own value comes (in_own(g, w, f, f_hi, s):
// the value before the fraction above moves in, from the top group down; below in_first, the
// group as stored), the group above carried in registers and stored once settled; then the
// carries where a group reached B. Where the closed forms do not move a fraction, the general
// step there, then in_rest(g) from group g down.
template <bool Big, class Own, class Rest>
[[gnu::always_inline]] inline int infinity_number::sweep_down(int in_first, Own&& in_own, Rest&& in_rest) {
  auto& w = whole_;
  auto& sc = scale_;
  auto& k = kind_;
  const int n = size_;
  std::int64_t ow = 0;
  std::uint64_t of = 0, of_hi = 0;
  int os = 0;
  in_own(n - 1, ow, of, of_hi, os);
  std::int64_t aw = ow;
  std::uint64_t af = of, af_hi = of_hi;
  int as = os;
  // The settled groups at B or more: by bit where products often reach it (Big), else only the
  // largest, the bits found again at the end where it reached B.
  std::uint64_t over = 0;
  std::int64_t top = 0;
  for (int g = n - 2; g >= 0; --g) {
    if (g >= in_first) {
      in_own(g, ow, of, of_hi, os);
    } else {
      const gv stored = group_below(whole_, frac_, scale_, kind_, g + 1);
      ow = stored.w;
      of = static_cast<std::uint64_t>(stored.f);
      of_hi = static_cast<std::uint64_t>(stored.f >> 64);
      os = stored.s;
    }
    if ((af | af_hi) != 0) {
      if (!move_into_carried<Big>(ow, of, of_hi, os, af, af_hi, as)) {
        gv own{ow, (static_cast<u128>(of_hi) << 64) | of, static_cast<std::uint8_t>(os),
               (of | of_hi) != 0 ? gv::SPLIT : gv::WHOLE};
        const gv above{aw, (static_cast<u128>(af_hi) << 64) | af, static_cast<std::uint8_t>(as), gv::SPLIT};
        if (!move_fraction_apart(own, above)) {
          const group_arrays a{whole_, frac_, scale_, kind_, n};
          store_group(a, g + 1, above);
          store_group(a, g, own);
          fraction_step(g + 1);
          return in_rest(g - 1);
        }
        ow = own.w;
        of = static_cast<std::uint64_t>(own.f);
        of_hi = static_cast<std::uint64_t>(own.f >> 64);
        os = own.s;
      }
      as = 0;
    }
    w[g + 1] = aw;
    sc[g + 1] = static_cast<std::uint8_t>(as);
    k[g + 1] = gv::WHOLE;
    if constexpr (Big) {
      over = over * 2 + static_cast<std::uint64_t>(aw >= BASE);  // (group g + 1 at bit g + 1 in the end)
    } else {
      top = std::max(top, aw);
    }
    aw = ow;
    af = of;
    af_hi = of_hi;
    as = os;
  }
  // Group 0 keeps its fraction.
  const bool split0 = (af | af_hi) != 0;
  w[0] = aw;
  if (split0) store_halves(frac_, (static_cast<u128>(af_hi) << 64) | af);
  sc[0] = static_cast<std::uint8_t>(as);
  k[0] = split0 ? gv::SPLIT : gv::WHOLE;
  if (count_ != size_) return fraction_sweep_end();
  // The carries as the carry sweep makes them (the groups above 0 are whole now), where a group
  // reached B.
  if constexpr (Big) {
    over = over * 2 + static_cast<std::uint64_t>(aw >= BASE);
  } else {
    over = std::max(top, aw) >= BASE ? groups_over(w, n) : 0;
  }
  if (!carry_marks(w, sc, k, n, over)) return carry_sweep_from_clean();
  shape_ = k[0] == gv::SPLIT ? SHAPE_DENSE : SHAPE_PLAIN;
  return -1;
}

}  // namespace lib_infinity_number
