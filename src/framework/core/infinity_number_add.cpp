// Adding: a decimal or a float into a group, and a number group by group. The general form is the
// reference's calc (ADD or SUB with a target; a value into one group) followed by its refresh;
// the fast paths take the shapes normalisation leaves (plain and dense numbers) in one loop.
#include "src/framework/core/infinity_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "src/framework/core/infinity_number_digits.h"
#include "src/framework/core/infinity_number_group.h"

namespace lib_infinity_number {

bool infinity_number::add(const decimal& in_value, bool in_need_refresh) {
  if (in_value.sign() <= 0) return false;
  return calc(infinity_number_enum::ADD, 0, in_value, in_need_refresh);
}

bool infinity_number::add(float in_value, bool in_need_refresh) {
  if (const auto v = decimal::from_float(in_value)) return add(*v, in_need_refresh);
  // Beyond one decimal (7.9 * 10^28 and up) a float still names a number: its 7 significant
  // digits go into the group its exponent points at, so huge float results are not refused.
  if (!std::isfinite(in_value) || in_value <= 0.0f) return false;
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof(buf), in_value, std::chars_format::scientific, 6);
  const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));  // "d.dddddde+XX"
  const std::size_t e_pos = text.find('e');
  const auto mantissa = decimal::parse(text.substr(0, e_pos));
  int exponent = 0;
  std::from_chars(text.data() + e_pos + 2, text.data() + text.size(), exponent);
  if (!mantissa) return false;
  decimal v = *mantissa;
  for (int i = 0; i < exponent % digit_; ++i) v = v * decimal(10);
  return add(exponent / digit_, v, in_need_refresh);
}

bool infinity_number::add(int in_digit, const decimal& in_value, bool in_need_refresh) {
  if (in_digit < 0 || in_value.sign() <= 0) return false;
  return calc(infinity_number_enum::ADD, in_digit, in_value, in_need_refresh);
}

bool infinity_number::add_general(const infinity_number* in_target_value, bool in_need_refresh) {
  if (in_need_refresh && in_target_value != nullptr) {
    const infinity_number& t = *in_target_value;
    if (add_normalised(t)) return true;
  }
  return calc(infinity_number_enum::ADD, in_target_value, in_need_refresh);
}

// calc's group loop beyond calc_inline's cases (groups on the heap, an unsorted target, a group
// beyond 2^62), out of line. With calc (in the header), must equal the reference's calc(ADD or
// SUB, target), refusals included.
[[gnu::noinline]] bool infinity_number::calc_groups(const infinity_number& in_t, bool in_subtract,
                                                    bool in_need_refresh) {
  const infinity_number& t = in_t;
  const bool is_sub = in_subtract;
  // Only a group beyond 2^62 can take a sum out of the decimal's range; without one, every group
  // is done in place (the target may be this number: each group is read before it is written).
  bool any_big = false;
  if (!check_plain() || !t.check_plain()) {
    const std::uint8_t* tk = t.kind_data();
    const std::uint8_t* k = kind_data();
    if (t.sorted_) {
      for (int g = 0; g < t.size_; ++g) any_big |= tk[g] == gv::BIG || (g < size_ && k[g] == gv::BIG);
    } else {
      for (const int g : t.order_) any_big |= tk[g] == gv::BIG || (g < size_ && k[g] == gv::BIG);
    }
  }
  shape_ = SHAPE_UNKNOWN;
  if (!any_big) {
    // One group, read before it is written.
    auto one = [&](int g) {
      const gv tv = t.read(g);
      if (tv.sign() > 0) put(g, *gv::sum_checked(read(g), tv, is_sub));
    };
    if (t.sorted_) {
      // The hot case: whole groups on both sides, in place.
      const std::int64_t* tw = t.whole_data();
      const std::uint8_t* ts = t.scale_data();
      const std::uint8_t* tk = t.kind_data();
      const int n = t.size_;
      // Locals, not members, in the loop: a byte store could alias any member.
      std::int64_t* w = whole_data();
      std::uint8_t* sc = scale_data();
      const std::uint8_t* k = kind_data();
      int size = size_;
      for (int g = 0; g < n; ++g) {
        const std::uint8_t tkg = tk[g];
        if (tkg == gv::ABSENT) continue;
        if (tkg == gv::WHOLE && g < size && k[g] == gv::WHOLE) {
          const std::int64_t tg = tw[g];
          if (tg <= 0) continue;  // only positive target groups count
          const std::int64_t r = is_sub ? w[g] - tg : w[g] + tg;
          const std::uint8_t rs = std::max(sc[g], ts[g]);
          const std::int64_t mag = r >= 0 ? r : -r;
          if (mag < FIT64[rs] && mag <= WHOLE_MAX) {
            w[g] = r;
            sc[g] = rs;
            continue;
          }
        }
        one(g);
        w = whole_data();
        sc = scale_data();
        k = kind_data();
        size = size_;
      }
    } else {
      for (const int g : t.order_) one(g);
    }
  } else {
    // Every group sum first: one beyond the decimal's range refuses the whole operation.
    std::vector<std::pair<int, gv>> sums;
    bool ok = true;
    t.walk_keys(false, [&](int g) {
      const gv tv = t.read(g);
      if (tv.sign() <= 0) return true;
      const auto r = gv::sum_checked(read(g), tv, is_sub);
      if (!r) ok = false;
      if (ok) sums.emplace_back(g, *r);
      return ok;
    });
    if (!ok) return false;
    for (const auto& [g, v] : sums) put(g, v);
  }
  if (in_need_refresh) refresh();
  return true;
}

namespace {

// The groups of [0, in_n) (in_n up to 32) of two inline kind arrays where both are whole, a bit a
// group (the bits from in_n up mean nothing).
[[gnu::always_inline]] inline std::uint32_t kinds_of_pair(const std::uint8_t* in_k, const std::uint8_t* in_tk,
                                                          int in_n) {
  std::uint32_t both = 0;
#if defined(__SSE2__)
  const __m128i whole = _mm_set1_epi8(static_cast<char>(gv::WHOLE));
  for (int g = 0; g < in_n; g += 16) {
    const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_k + g));
    const __m128i tk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_tk + g));
    const __m128i both_whole = _mm_and_si128(_mm_cmpeq_epi8(k, whole), _mm_cmpeq_epi8(tk, whole));
    both |= static_cast<std::uint32_t>(_mm_movemask_epi8(both_whole)) << g;
  }
#else
  for (int g = 0; g < in_n; ++g) both |= static_cast<std::uint32_t>(in_k[g] == gv::WHOLE && in_tk[g] == gv::WHOLE) << g;
#endif
  return both;
}

// The scales of groups in_from (0 or 1) to in_to - 1 (up to 32; both sides whole there, the
// target's groups 0 or more): where the target's group is above 0, the larger of this number's
// and the target's; elsewhere this number's own. Where in_from is 1, group 0 takes in_s0 in the
// same wide store (a byte stored on its own would stall the next wide load). Answers the groups
// given a scale beyond 18, a bit a group (the bits from in_to up mean nothing).
[[gnu::always_inline]] inline std::uint32_t counted_scales(std::uint8_t* io_sc, const std::uint8_t* in_ts,
                                                           const std::int64_t* in_tw, int in_from, int in_to,
                                                           int in_s0) {
  std::uint32_t wide = 0;
#if defined(__SSE2__)
  // Sixteen groups from in_g, the lanes from in_n up left as they are.
  const auto block = [&](int in_g, int in_n) __attribute__((always_inline)) {
    const __m128i inside = _mm_loadu_si128(reinterpret_cast<const __m128i*>(RUN + 32 - std::min(in_n, 16)));
    __m128i counted = _mm_andnot_si128(zero_groups(in_tw, in_g, in_n <= 8), inside);
    const __m128i own = _mm_loadu_si128(reinterpret_cast<const __m128i*>(io_sc + in_g));
    if (in_g == 0 && in_from > 0) counted = _mm_andnot_si128(_mm_cvtsi32_si128(0xFF), counted);
    const __m128i theirs = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in_ts + in_g)), counted);
    __m128i given = _mm_max_epu8(own, theirs);
    // (Scales are at most 28: the signed comparison holds.)
    wide |= static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(_mm_and_si128(given, counted),
                                                                        _mm_set1_epi8(18))))
            << in_g;
    if (in_g == 0 && in_from > 0) {
      given = _mm_or_si128(_mm_andnot_si128(_mm_cvtsi32_si128(0xFF), given), _mm_cvtsi32_si128(in_s0));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(io_sc + in_g), given);
  };
  block(0, in_to);
  if (in_to > 16) block(16, in_to - 16);
#else
  if (in_from > 0) io_sc[0] = static_cast<std::uint8_t>(in_s0);
  for (int g = in_from; g < in_to; ++g) {
    if (in_tw[g] == 0) continue;
    io_sc[g] = std::max(io_sc[g], in_ts[g]);
    wide |= static_cast<std::uint32_t>(io_sc[g] > 18) << g;
  }
#endif
  return wide;
}

// Groups in_from to in_to - 1 of this number plus or minus the target's (both whole there, the
// target's groups 0 or more: a group of 0 changes nothing), two at a time from in_from (the same
// pairs every call, so that each wide load meets the one wide store that wrote it). out_dense:
// every result from 0 to below B. out_fit: every result within the limit at scale 18 (below the
// limit at every smaller scale); a dense result fits, and so does every sum of two groups below B
// (in_fits: both numbers dense), so the limit is only looked at beyond those.
template <bool Subtract>
[[gnu::always_inline]] inline void whole_sums(std::int64_t* io_w, const std::int64_t* in_tw, int in_from, int in_to,
                                              bool in_fits, bool& out_fit, bool& out_dense) {
  constexpr std::int64_t LIMIT = CARRY_LIMIT[18];
  static_assert(LIMIT >= 2 * BASE, "two groups below B sum within the limit");
  int g = in_from;
#if defined(__SSE2__)
  // r is from 0 to below B where r is not below 0 and r - B is (sign bits: one or over the
  // results, one and over the results less B).
  const __m128i base = _mm_set1_epi64x(BASE);
  __m128i any = _mm_setzero_si128(), below = _mm_set1_epi32(-1);
  const auto sum = [&](int in_g, __m128i in_t) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(io_w + in_g));
    const __m128i r = Subtract ? _mm_sub_epi64(a, in_t) : _mm_add_epi64(a, in_t);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(io_w + in_g), r);
    return r;
  };
  const auto load = [&](int in_g) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_tw + in_g)); };
#pragma GCC unroll 2
  for (; g + 1 < in_to; g += 2) {
    const __m128i r = sum(g, load(g));
    any = _mm_or_si128(any, r);
    below = _mm_and_si128(below, _mm_sub_epi64(r, base));
  }
  if (g < in_to && g + 1 < 32) {
    // One group left, with the group above it in the pair taking nothing and stored back as it is
    // (inline arrays hold 32 groups); its lane is not looked at.
    const __m128i low = _mm_set_epi64x(0, -1);
    const __m128i r = _mm_and_si128(sum(g, _mm_and_si128(load(g), low)), low);
    any = _mm_or_si128(any, r);
    below = _mm_and_si128(below, _mm_or_si128(_mm_sub_epi64(r, base), _mm_set_epi64x(-1, 0)));
    ++g;
  }
  std::uint64_t outside = static_cast<std::uint64_t>(_mm_movemask_pd(_mm_castsi128_pd(any))) |
                          (static_cast<std::uint64_t>(_mm_movemask_pd(_mm_castsi128_pd(below))) ^ 3u);
#else
  std::uint64_t outside = 0;
#endif
  for (; g < in_to; ++g) {
    const std::int64_t r = Subtract ? io_w[g] - in_tw[g] : io_w[g] + in_tw[g];
    io_w[g] = r;
    outside |= static_cast<std::uint64_t>(static_cast<std::uint64_t>(r) >= BASE);
  }
  out_dense = outside == 0;
  bool fit = true;
  if (!out_dense && !in_fits) {
    // |r| <= LIMIT exactly where r + LIMIT, unsigned, is at most 2 LIMIT.
    for (int i = in_from; i < in_to; ++i) {
      fit &= static_cast<std::uint64_t>(io_w[i]) + LIMIT <= 2 * static_cast<std::uint64_t>(LIMIT);
    }
  }
  out_fit = fit;
}

// Whether groups in_from to in_to - 1 (1 <= in_from, four groups or more, in_to up to 32) of inline
// arrays are whole and from 0 to below B: the kinds sixteen at a time (the lanes outside the groups
// not counted), the values four at a time (v from 0 to below B where v is not below 0 and v - B is:
// sign bits, one or over the values and one and over the values less B), the last four ending at
// the last group (a group looked at twice answers the same).
[[gnu::noinline]] bool whole_below_base_wide(const std::int64_t* in_w, const std::uint8_t* in_k, int in_from,
                                             int in_to) {
  int g = in_from;
  std::uint64_t outside = 0;
#if defined(__SSE2__)
  const __m128i whole = _mm_set1_epi8(static_cast<char>(gv::WHOLE));
  const auto other = [&](int in_at) {
    const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_k + in_at));
    return (static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(k, whole))) ^ 0xFFFFu) << in_at;
  };
  // The kinds from in_from, and from 16 where more are left (not group 0's, which the sums before
  // may have just stored: a wide load over it would wait for that store).
  const int first = std::min(in_from, 16);
  std::uint32_t others = other(first);
  if (in_to > first + 16) others |= other(16);
  const std::uint32_t span =
      (in_to >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << in_to) - 1) & ~((std::uint32_t{1} << in_from) - 1);
  if ((others & span) != 0) return false;
  const __m128i less_base = _mm_set1_epi64x(-BASE);
  __m128i any = _mm_setzero_si128(), below = _mm_set1_epi32(-1);
  const auto at = [&](int in_g) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_w + in_g)); };
  const auto two = [&](int in_g) {
    const __m128i v = at(in_g);
    any = _mm_or_si128(any, v);
    below = _mm_and_si128(below, _mm_add_epi64(v, less_base));
  };
  const auto four = [&](int in_g) {
    two(in_g);
    two(in_g + 2);
  };
  // (One step at least, so that the sums stay in registers between the steps.)
  do {
    four(g);
    g += 4;
  } while (g + 4 < in_to);
  four(in_to - 4);
  outside = static_cast<std::uint64_t>(_mm_movemask_pd(_mm_castsi128_pd(any))) |
            (static_cast<std::uint64_t>(_mm_movemask_pd(_mm_castsi128_pd(below))) ^ 3u);
#else
  for (; g < in_to; ++g) {
    outside |= static_cast<std::uint64_t>((in_k[g] != gv::WHOLE) | (static_cast<std::uint64_t>(in_w[g]) >= BASE));
  }
#endif
  return outside == 0;
}

// The same, a few groups in place.
[[gnu::always_inline]] inline bool whole_below_base(const std::int64_t* in_w, const std::uint8_t* in_k, int in_from,
                                                    int in_to) {
  if (in_to - in_from >= 12) return whole_below_base_wide(in_w, in_k, in_from, in_to);
  bool dense = true;
  for (int g = in_from; g < in_to; ++g) dense &= (in_k[g] == gv::WHOLE) & (static_cast<std::uint64_t>(in_w[g]) < BASE);
  return dense;
}

// a + b or a - b of two groups below 2^62 with a fraction on one side or both (fractions of
// units 10^-sa and 10^-sb), as sum_exact gives it where the result fits 96 bits at the larger
// scale, or (above 0 at scale 19) where it fits at 18 with one place dropped, half to even; false
// where neither (sum_exact then rounds, or leaves the integer path). Frac: 64 bits up to scale 19,
// 128 beyond.
template <class Frac>
[[gnu::always_inline]] inline bool split_sum(std::int64_t in_aw, Frac in_af, int in_sa, std::int64_t in_bw, Frac in_bf,
                                             int in_sb, bool in_subtract, std::int64_t& out_w, u128& out_f,
                                             int& out_s) {
  std::int64_t w = 0;
  Frac f = 0;
  // (At equal scales the fractions are already aligned.)
  const int s = in_sa == in_sb ? detail::aligned_sum<Frac>(in_aw, in_af, in_sa, in_bw, in_bf, in_sa, in_subtract, w, f)
                               : detail::aligned_sum<Frac>(in_aw, in_af, in_sa, in_bw, in_bf, in_sb, in_subtract, w, f);
  // Inside 2^62 and 96 bits at scale s (a negative value with a fraction has magnitude -w - f).
  if (w > WHOLE_MAX || w < -WHOLE_MAX) return false;
  if (w >= 0 ? w >= FIT64[s] : (f == 0 ? -w >= FIT64[s] : -w > FIT64[s])) {
    if constexpr (sizeof(Frac) == 8) {
      // Beyond the limit at 19 (the fraction not deciding) and short of it at 18 even rounded up:
      // the last place goes, as the decimal rounds it.
      if (s == 19 && w > FIT64[19] && w < FIT64[18]) {
        std::uint64_t kept = f;
        detail::drop_place_19(w, kept);
        out_w = w;
        out_f = kept;
        out_s = 18;
        return true;
      }
    }
    return false;
  }
  out_w = w;
  out_f = f;
  out_s = s;
  return true;
}

}  // namespace

// calc_inline's group by group form for group in_g: whole groups and a fraction on either side in
// place where the result fits at the larger scale, any other group through the group arithmetic.
// Answers whether the group is left as normalisation leaves it (a new group is not; an absent
// group the target skips stays out of the question).
bool infinity_number::one_group(const infinity_number& in_t, int in_g, bool in_subtract) {
  const int g = in_g;
  std::int64_t* const w = whole_;
  u128* const f = frac_;
  std::uint8_t* const sc = scale_;
  std::uint8_t* const k = kind_;
  // A group as normalisation leaves it: from 0 to below B, whole but for group 0.
  auto normal = [&]() {
    return static_cast<std::uint64_t>(w[g]) < BASE && (k[g] == gv::WHOLE || (g == 0 && k[g] == gv::SPLIT));
  };
  const std::uint8_t tkg = in_t.kind_[g];
  const std::uint8_t kg = g < size_ ? k[g] : gv::ABSENT;
  const std::int64_t tg = in_t.whole_[g];
  // Only positive target groups count (a group with a fraction holds its floor in tg).
  if (tkg == gv::ABSENT || (tkg == gv::WHOLE ? tg <= 0 : tg < 0)) return kg == gv::ABSENT || normal();
  if (kg == gv::WHOLE && tkg == gv::WHOLE) {
    const std::int64_t r = in_subtract ? w[g] - tg : w[g] + tg;
    const std::uint8_t rs = std::max(sc[g], in_t.scale_[g]);
    const std::int64_t mag = r >= 0 ? r : -r;
    if (mag <= CARRY_LIMIT[rs]) {  // it fits at the scale, within 2^62
      w[g] = r;
      sc[g] = rs;
      return static_cast<std::uint64_t>(r) < BASE;
    }
  } else if (kg != gv::ABSENT) {
    // A fraction on one side or both.
    const u128 fa = kg == gv::SPLIT ? f[g] : 0, fb = tkg == gv::SPLIT ? in_t.frac_[g] : 0;
    const int sa = sc[g], sb = in_t.scale_[g];
    std::int64_t rw = 0;
    u128 rf = 0;
    int rs = 0;
    const bool done = std::max(sa, sb) <= 19
                          ? split_sum<std::uint64_t>(w[g], static_cast<std::uint64_t>(fa), sa, tg,
                                                     static_cast<std::uint64_t>(fb), sb, in_subtract, rw, rf, rs)
                          : split_sum<u128>(w[g], fa, sa, tg, fb, sb, in_subtract, rw, rf, rs);
    if (done) {
      w[g] = rw;
      store_halves(f + g, rf);
      sc[g] = static_cast<std::uint8_t>(rs);
      k[g] = rf != 0 ? gv::SPLIT : gv::WHOLE;
      return normal();
    }
  }
  // A new group, or a result the decimal rounds: the group arithmetic.
  put(g, *gv::sum_checked(read(g), in_t.read(g), in_subtract));
  return kg != gv::ABSENT && normal();
}

namespace {

// Group 0 plus or minus the target's, with a fraction on either side (kinds WHOLE or SPLIT, scales
// up to 19; only a positive target group counts): in registers, as sum_exact gives it. Its whole
// part, fraction and kind are written; its scale is answered in out_s for the caller to write (in
// calc_inline's wide store of the scales: a byte just stored stalls the wide loads after it; the
// kind, which changes in most sums, is left out of the wide loads that follow). False, and nothing
// written, where split_sum does not take it.
[[gnu::always_inline]] inline bool group0_split(std::int64_t* io_w, u128* io_f, const std::uint8_t* in_s,
                                                std::uint8_t* io_k, std::int64_t in_tw, u128 in_tf, int in_ts,
                                                std::uint8_t in_tk, bool in_subtract, int& out_s) {
  out_s = in_s[0];
  if (in_tk == gv::WHOLE ? in_tw <= 0 : in_tw < 0) return true;
  const std::uint64_t fa = io_k[0] == gv::SPLIT ? static_cast<std::uint64_t>(io_f[0]) : 0;
  const std::uint64_t fb = in_tk == gv::SPLIT ? static_cast<std::uint64_t>(in_tf) : 0;
  std::int64_t rw = 0;
  u128 rf = 0;
  if (!split_sum<std::uint64_t>(io_w[0], fa, in_s[0], in_tw, fb, in_ts, in_subtract, rw, rf, out_s)) return false;
  io_w[0] = rw;
  store_halves(io_f, rf);
  io_k[0] = rf != 0 ? gv::SPLIT : gv::WHOLE;
  return true;
}

// Group in_g plus or minus the target's, both whole, the target's 0 or more (0 changes nothing):
// in place where the sum fits at the larger scale, answering whether it is from 0 to below B;
// nothing written, and -1, where it does not fit.
[[gnu::always_inline]] inline int whole_step(std::int64_t* io_w, std::uint8_t* io_s, const std::int64_t* in_tw,
                                             const std::uint8_t* in_ts, int in_g, bool in_subtract) {
  const std::int64_t t = in_tw[in_g];
  const std::int64_t r = in_subtract ? io_w[in_g] - t : io_w[in_g] + t;
  const std::uint8_t rs = t != 0 ? std::max(io_s[in_g], in_ts[in_g]) : io_s[in_g];
  const std::int64_t mag = r >= 0 ? r : -r;
  if (mag > CARRY_LIMIT[rs]) [[unlikely]] {
    return -1;
  }
  io_w[in_g] = r;
  io_s[in_g] = rs;
  return static_cast<std::uint64_t>(r) < BASE ? 1 : 0;
}

}  // namespace

// Where the shape was known before calc_inline or calc_each, the groups they did not visit are as
// normalisation leaves them, and so the number's key list, count and base: the result is dense
// where every group visited was left so (in_dense). Where it was not known, those are looked at.
inline bool infinity_number::keep_shape(bool in_dense, bool in_was_known, int in_from) {
  bool dense = in_dense;
  if (dense && !in_was_known) {
    dense = sorted_ && count_ == size_ && size_ > 0 && digit_ == infinity_number_enum::DIGIT_DEFAULT &&
            whole_below_base(whole_, kind_, in_from, size_);
  }
  shape_ = !dense ? SHAPE_UNKNOWN : (kind_[0] == gv::WHOLE ? SHAPE_PLAIN : SHAPE_DENSE);
  return true;
}

// calc(ADD or SUB, target) without a refresh, for inline groups and a target whose key list is
// sorted; false, and nothing done, where a group beyond 2^62 could make a sum leave the decimal's
// range (the caller checks every sum first). The commonest shapes (dense numbers, and what a
// change without the refresh leaves of them) here: the target no longer than this number, both
// groups 0 whole or with fractions of up to 19 places, both sides whole above, the target's groups
// there 0 or more. A group 0 with a fraction on either side first, in registers; the whole groups
// after it in two passes without branches (the scales, then the sums two at a time, each at the
// larger scale), or one by one where they are few. A sum that would not fit at its scale goes back
// to the group arithmetic, and every other shape goes group by group (calc_each). Where the
// result is dense as normalisation leaves it, the shape is kept for the comparison that follows.
// From: 0 where both groups 0 are whole (group 0 then joins the whole passes), else 1.
// Must equal the reference's calc(ADD or SUB, target) before its refresh.
template <int From>
bool infinity_number::calc_inline(const infinity_number& in_t, bool in_subtract) {
  const std::uint8_t kg = kind_[0], tkg = in_t.kind_[0];
  if constexpr (From == 0) {
    if ((kg != gv::WHOLE) | (tkg != gv::WHOLE)) return calc_inline<1>(in_t, in_subtract);
  } else {
    // (ABSENT and BIG are the kinds either side of WHOLE and SPLIT.)
    if ((static_cast<std::uint8_t>((kg - gv::WHOLE) | (tkg - gv::WHOLE)) > 1) |
        (std::max(scale_[0], in_t.scale_[0]) > 19)) {
      return calc_each(in_t, in_subtract);
    }
  }
  if (in_t.size_ > size_) return calc_each(in_t, in_subtract);
  constexpr int from = From;
  const int nt = in_t.size_;
  const std::int64_t* const tw = in_t.whole_;
  const std::uint8_t* const ts = in_t.scale_;
  std::int64_t* const w = whole_;
  std::uint8_t* const sc = scale_;
  // The groups of the whole passes, a bit a group.
  const std::uint32_t groups =
      (nt >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << nt) - 1) & ~((std::uint32_t{1} << from) - 1);
  // Two dense numbers are whole above group 0 (and group 0 was looked at).
  const bool both_dense = (shape_ != SHAPE_UNKNOWN) & (in_t.shape_ != SHAPE_UNKNOWN);
  bool whole = both_dense || (kinds_of_pair(kind_, in_t.kind_, nt) & groups) == groups;
  if (whole && in_t.shape_ == SHAPE_UNKNOWN) {
    // (A dense target has no group below 0.)
    std::int64_t signs = 0;
    for (int g = from; g < nt; ++g) signs |= tw[g];
    whole = signs >= 0;
  }
  if (!whole) return calc_each(in_t, in_subtract);
  bool dense = true;
  int s0 = sc[0];  // group 0's scale after the sum
  if constexpr (from > 0) {
    // Group 0 first, nothing written where it is not done here; whole or with a fraction, it is as
    // normalisation leaves it where it is from 0 to below B.
    if (!group0_split(w, frac_, sc, kind_, tw[0], in_t.frac_[0], in_t.scale_[0], in_t.kind_[0], in_subtract, s0)) {
      return calc_each(in_t, in_subtract);
    }
    dense = static_cast<std::uint64_t>(w[0]) < BASE;
  }
  const bool was_known = shape_ != SHAPE_UNKNOWN;
  if (nt - from <= 4) {
    // A few groups: one at a time.
    sc[0] = static_cast<std::uint8_t>(s0);
    for (int g = from; g < nt; ++g) {
      const int step = whole_step(w, sc, tw, ts, g, in_subtract);
      dense &= step >= 0 ? step != 0 : one_group(in_t, g, in_subtract);
    }
    return keep_shape(dense, was_known, nt);
  }
  alignas(16) std::uint8_t scale_before[INLINE_GROUPS];
  std::memcpy(scale_before, sc, sizeof scale_before);
  const std::uint32_t wide = counted_scales(sc, ts, tw, from, nt, s0) & groups;
  bool fit = false, in_range = false;
  if (in_subtract) {
    whole_sums<true>(w, tw, from, nt, both_dense, fit, in_range);
  } else {
    whole_sums<false>(w, tw, from, nt, both_dense, fit, in_range);
  }
  dense &= in_range;
  // The sums that do not fit at their scale go back: looked for among the groups given a scale
  // beyond 18 (whose limits lie below the one at 18), or among them all where a sum left that
  // limit.
  for (std::uint32_t b = fit ? wide : groups; b != 0; b &= b - 1) {
    const int g = __builtin_ctz(b);
    const std::int64_t mag = w[g] >= 0 ? w[g] : -w[g];
    if (tw[g] == 0 || mag <= CARRY_LIMIT[sc[g]]) continue;
    w[g] = in_subtract ? w[g] + tw[g] : w[g] - tw[g];
    sc[g] = scale_before[g];
    dense &= one_group(in_t, g, in_subtract);
  }
  return keep_shape(dense, was_known, nt);
}

// The same for a target of one group (the commonest amounts).
bool infinity_number::calc_one(const infinity_number& in_t, bool in_subtract) {
  if (size_ < 1) return calc_each(in_t, in_subtract);
  const std::uint8_t kg = kind_[0], tkg = in_t.kind_[0];
  const int sb = in_t.scale_[0];
  // (ABSENT and BIG are the kinds either side of WHOLE and SPLIT.)
  if ((static_cast<std::uint8_t>((kg - gv::WHOLE) | (tkg - gv::WHOLE)) > 1) | (std::max<int>(scale_[0], sb) > 19)) {
    return calc_each(in_t, in_subtract);
  }
  const bool was_known = shape_ != SHAPE_UNKNOWN;
  bool dense = false;
  if ((kg | tkg) == gv::WHOLE) {
    // (Only a positive target group counts.)
    const int step = in_t.whole_[0] > 0 ? whole_step(whole_, scale_, in_t.whole_, in_t.scale_, 0, in_subtract)
                                        : static_cast<int>(static_cast<std::uint64_t>(whole_[0]) < BASE);
    dense = step >= 0 ? step != 0 : one_group(in_t, 0, in_subtract);
  } else {
    int s0 = 0;
    if (!group0_split(whole_, frac_, scale_, kind_, in_t.whole_[0], in_t.frac_[0], sb, tkg, in_subtract, s0)) {
      return calc_each(in_t, in_subtract);
    }
    scale_[0] = static_cast<std::uint8_t>(s0);
    dense = static_cast<std::uint64_t>(whole_[0]) < BASE;
  }
  return keep_shape(dense, was_known, 1);
}

template bool infinity_number::calc_inline<0>(const infinity_number& in_t, bool in_subtract);
template bool infinity_number::calc_inline<1>(const infinity_number& in_t, bool in_subtract);

// calc_inline's other shapes, group by group.
bool infinity_number::calc_each(const infinity_number& in_t, bool in_subtract) {
  const int nt = in_t.size_, both = std::min(nt, size_);
  for (int g = 0; g < nt; ++g) {
    if (in_t.kind_[g] == gv::BIG || (g < both && kind_[g] == gv::BIG)) return false;
  }
  // (A group that was absent is not left dense: where the result is, the key list is as it was.)
  const bool was_known = shape_ != SHAPE_UNKNOWN && size_ > 0;
  bool dense = true;
  for (int g = 0; g < nt; ++g) dense &= one_group(in_t, g, in_subtract);
  return keep_shape(dense, was_known, nt);
}

// Must equal the reference's calc(ADD or SUB, digit, value).
bool infinity_number::calc(infinity_number_enum::operator_type in_operator_type, int in_digit, const decimal& in_value,
                           bool in_need_refresh) {
  if (in_digit < 0 || !has_store_ || in_value.sign() <= 0) return false;
  if (in_operator_type != infinity_number_enum::ADD && in_operator_type != infinity_number_enum::SUB) return false;
  const auto r = gv::sum_checked(read(in_digit), gv::of(in_value), in_operator_type == infinity_number_enum::SUB);
  if (!r) return false;
  put(in_digit, *r);
  if (in_need_refresh || r->above(LIMIT)) refresh();
  return true;
}

namespace {

// One group below B plus a target's group below B and the carry (0 or 1) from below: the group
// keeps the sum less B where it reaches B, and the carry goes on. Answers -1 where the sum stayed
// below B, 0 where it carried.
inline std::int64_t add_group(std::int64_t& io_w, std::int64_t in_t, std::int64_t& io_carry) {
  const std::int64_t over = (io_w + (in_t - BASE)) + io_carry;
  const std::int64_t kept = over >> 63;
  io_carry = kept + 1;
  io_w = over + (BASE & kept);
  return kept;
}

// Groups 0 to in_n - 1 of a plain number plus a plain target's, with the carry (0 or 1) in and
// out: each group the larger scale (its own where the target's group is 0), 11 where it
// carried. Answers bit 5 set when a scale beyond 18 was given (scale + 13 >= 32).
inline unsigned add_groups(std::int64_t* io_w, std::uint8_t* io_sc, const std::int64_t* in_tw,
                           const std::uint8_t* in_ts, int in_n, std::int64_t& io_carry) {
  unsigned wide = 0;
  std::int64_t carry = io_carry;
  for (int g = 0; g < in_n; ++g) {
    const std::int64_t t = in_tw[g];
    const std::int64_t kept = add_group(io_w[g], t, carry);
    const unsigned theirs = in_ts[g] & (0u - static_cast<unsigned>(t > 0));
    const unsigned rs = std::max<unsigned>(io_sc[g], theirs);
    const auto keep = static_cast<unsigned>(kept);
    const unsigned out = (rs & keep) | (11u & ~keep);
    wide |= out + 13;
    io_sc[g] = static_cast<std::uint8_t>(out);
  }
  io_carry = carry;
  return wide;
}

// Groups [in_first, in_nt) of this number plus a target's, both whole and below B, with the carry
// (0 or 1) in and out: each group the larger scale (its own where the target's group is 0), 11
// where it carried. With in_inline, both are inline arrays (32 groups), read sixteen at a time.
[[gnu::always_inline]] inline void add_run(std::int64_t* const w, std::uint8_t* const sc, const std::int64_t* const tw,
                                           const std::uint8_t* const ts, int in_first, int in_nt, bool in_inline,
                                           std::int64_t& io_carry) {
  const int first = in_first, nt = in_nt;
  std::int64_t carry = io_carry;
  unsigned wide = 0;  // bit 5 set once a scale beyond 18 was given (scale + 13 >= 32)
#if defined(__SSE2__)
  if (in_inline && nt - first >= 4) {
    // The carry chain alone first, noting per group 0xFF where it carried, 0x7F where the
    // target's group counts for the scale and 0 where it does not; then the scales sixteen at
    // a time.
#if defined(__x86_64__)
    // The chain on the carry flag: w + t + (2^64 - B) + carry carries out exactly where the sum
    // reaches B, and is then the new group, else B less. One add with carry a group, two groups a
    // step (an odd count enters at the second), noting each group's carry in a register, a bit a
    // group from the top down: sbb of a register from itself gives 0 less the carry and keeps the
    // carry flag, so twice the noted ones plus that, by lea, which leaves the flags alone, notes
    // them negated (noted in memory a byte a group, the wide loads of the codes below would wait
    // for those stores to leave). The target's groups of 0 come from the target itself in the
    // scale pass. (bt takes the carry in and leaves the parity's zero flag; inc leaves the carry
    // flag alone, and i counts up to 0.)
    std::uint64_t negated = 0;  // 0 less the carries, group nt - 1 - j's in bit j
    {
      std::int64_t i = first - nt;
      std::uint64_t v = 0, next = 0, t = 0;
      std::uint8_t out = 0;
      asm("testq $1, %[i]\n\t"
          "btq $0, %[cin]\n\t"
          "jz 1f\n\t"
          "decq %[i]\n\t"  // (odd: the first group as the second of a pair)
          "jmp 2f\n"
          "1:\n\t"
          "movq (%[tp],%[i],8), %[t]\n\t"
          "movq (%[wp],%[i],8), %[v]\n\t"
          "leaq (%[v],%[t]), %[v]\n\t"
          "adcq %[k], %[v]\n\t"
          "sbbq %[t], %[t]\n\t"
          "leaq (%[t],%[m],2), %[m]\n\t"
          "leaq (%[v],%[b]), %[next]\n\t"
          "cmovncq %[next], %[v]\n\t"
          "movq %[v], (%[wp],%[i],8)\n"
          "2:\n\t"
          "movq 8(%[tp],%[i],8), %[t]\n\t"
          "movq 8(%[wp],%[i],8), %[v]\n\t"
          "leaq (%[v],%[t]), %[v]\n\t"
          "adcq %[k], %[v]\n\t"
          "sbbq %[t], %[t]\n\t"
          "leaq (%[t],%[m],2), %[m]\n\t"
          "leaq (%[v],%[b]), %[next]\n\t"
          "cmovncq %[next], %[v]\n\t"
          "movq %[v], 8(%[wp],%[i],8)\n\t"
          "incq %[i]\n\t"
          "incq %[i]\n\t"
          "jnz 1b\n\t"
          "setc %[out]"
          : [i] "+r"(i), [v] "=&r"(v), [next] "=&r"(next), [t] "=&r"(t), [out] "=r"(out), [m] "+r"(negated)
          : [tp] "r"(tw + nt), [wp] "r"(w + nt), [cin] "r"(static_cast<std::uint64_t>(carry)),
            [k] "r"(std::uint64_t{0} - static_cast<std::uint64_t>(BASE)), [b] "r"(BASE)
          : "cc", "memory");
      carry = out;
    }
    // Sixteen groups' codes: 0xFF where the group carried, 0x7F where the target's group counts
    // for the scale (is not 0), else 0. The carries of groups in_g to in_g + 15 are bits 15 down
    // to 0 of the noted ones, turned right by nt - in_g - 16 (with 16 bits of room below, for the
    // last sixteen); their upper byte spreads over the lower eight lanes, the lower byte over the
    // upper eight, and each lane keeps its own bit.
    const std::uint64_t room = (0 - negated) << 16;
    auto code_at = [&](int in_g) {
      const auto bits = static_cast<std::uint32_t>(room >> (nt - in_g)) & 0xFFFFu;
      __m128i spread = _mm_cvtsi32_si128(static_cast<int>((bits >> 8) | ((bits & 0xFFu) << 8)));
      spread = _mm_unpacklo_epi8(spread, spread);
      spread = _mm_unpacklo_epi16(spread, spread);
      spread = _mm_unpacklo_epi32(spread, spread);
      const __m128i lane = _mm_set_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
      const __m128i carried_here = _mm_cmpeq_epi8(_mm_and_si128(spread, lane), lane);
      return _mm_or_si128(carried_here, _mm_andnot_si128(zero_groups(tw, in_g, nt - in_g <= 8), _mm_set1_epi8(0x7F)));
    };
#else
    alignas(16) std::uint8_t code[32] = {};  // (the inline groups)
#pragma GCC unroll 4
    for (int g = first; g < nt; ++g) {
      const std::int64_t t = tw[g];
      const std::int64_t kept = add_group(w[g], t, carry);
      // ~kept | (t > 0 ? 0x7F : 0) without a test: t - 1 is below 0 only for a group of 0.
      code[g] = static_cast<std::uint8_t>(~(kept & (((t - 1) >> 63) | ~std::int64_t{0x7F})));
    }
    auto code_at = [&](int in_g) { return _mm_load_si128(reinterpret_cast<const __m128i*>(code + in_g)); };
#endif
    const __m128i all = _mm_set1_epi8(static_cast<char>(0xFF)), eleven = _mm_set1_epi8(11);
    const std::uint8_t kept = sc[0];  // (group 0 below first keeps its scale)
    // The lanes whose scales count for the test beyond 18: a group 0 below first, done already,
    // does not (its scale of 19 or more would send every group through the fitting loop).
    __m128i counted = first > 0 ? _mm_bslli_si128(all, 1) : all;
    for (int g = 0; g < nt; g += 16) {
      const __m128i c = code_at(g);
      const __m128i own = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sc + g));
      const __m128i theirs = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ts + g)), c);
      const __m128i carried = _mm_cmpeq_epi8(c, all);
      const __m128i out =
          _mm_or_si128(_mm_andnot_si128(carried, _mm_max_epu8(own, theirs)), _mm_and_si128(carried, eleven));
      // Lanes at or beyond the target's groups keep their own scale.
      const __m128i inside = _mm_loadu_si128(reinterpret_cast<const __m128i*>(RUN + 32 - std::min(nt - g, 16)));
      const __m128i given = _mm_and_si128(inside, out);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(sc + g), _mm_or_si128(given, _mm_andnot_si128(inside, own)));
      const __m128i beyond = _mm_and_si128(_mm_subs_epu8(given, _mm_set1_epi8(18)), counted);
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(beyond, _mm_setzero_si128())) != 0xFFFF) wide = 32u;
      counted = all;
    }
    if (first > 0) sc[0] = kept;
  } else {
    wide = add_groups(w + first, sc + first, tw + first, ts + first, nt - first, carry);
  }
#else
  wide = add_groups(w + first, sc + first, tw + first, ts + first, nt - first, carry);
#endif
  if ((wide & 32u) != 0) {
    // Beyond scale 18 a group near B may not fit: its zeros go until it does.
    for (int g = first; g < nt; ++g) {
      while (w[g] > FIT64[sc[g]]) --sc[g];
    }
  }
  io_carry = carry;
}

// The groups from in_from up to in_n (this number's, above the target's) taking a carry of 0 or 1
// only; answers the carry out of the top.
[[gnu::always_inline]] inline std::int64_t carry_up(std::int64_t* io_w, std::uint8_t* io_sc, int in_from, int in_n,
                                                    std::int64_t in_carry) {
  for (int g = in_from; g < in_n && in_carry != 0; ++g) {
    const std::int64_t r = io_w[g] + 1;
    if (r >= BASE) {
      io_w[g] = r - BASE;
      io_sc[g] = 11;
      continue;
    }
    io_w[g] = r;
    while (r > FIT64[io_sc[g]]) --io_sc[g];
    in_carry = 0;
  }
  return in_carry;
}

}  // namespace

// add_normalised's commonest case (plain_pair: both plain with inline groups, this number at
// least as long as the target and with room for a carry), without its checks.
// Must equal the reference's calc(ADD, target) then refresh() (the carry pass only).
void infinity_number::add_plain(const infinity_number& in_t) {
  const int n = size_, nt = in_t.size_;
  std::int64_t* const w = whole_;
  std::uint8_t* const sc = scale_;
  const std::int64_t* const tw = in_t.whole_;
  const std::uint8_t* const ts = in_t.scale_;
  if (nt == 1 && w[0] + tw[0] < BASE) {
    // The commonest amount, one group, without a carry.
    const std::int64_t r = w[0] + tw[0];
    std::uint8_t rs = tw[0] > 0 && ts[0] > sc[0] ? ts[0] : sc[0];
    while (r > FIT64[rs]) --rs;
    w[0] = r;
    sc[0] = rs;
    return;
  }
  // The sum of two groups below B and a carry of 0 or 1 carries at most 1.
  std::int64_t carry = 0;
  add_run(w, sc, tw, ts, 0, nt, true, carry);
  // The groups above the target's take the carry only.
  for (int g = nt; g < n && carry != 0; ++g) {
    const std::int64_t r = w[g] + 1;
    if (r >= BASE) {
      w[g] = r - BASE;
      sc[g] = 11;
      continue;
    }
    w[g] = r;
    while (r > FIT64[sc[g]]) --sc[g];
    carry = 0;
  }
  if (carry != 0) {
    w[n] = 1;
    sc[n] = 0;
    kind_[n] = gv::WHOLE;
    ++count_;
    size_ = n + 1;
  }
}

// The same where either number is dense but not known plain (plain_pair otherwise), a fraction
// perhaps in its group 0 (hit points, damages): the reference's sum there in registers,
// rounded as the decimal rounds it, then its carry (dropping the fraction), and the groups above as
// add_plain does them. A fraction is only ever in group 0, which the fraction pass leaves.
void infinity_number::add_split(const infinity_number& in_t) {
  const int n = size_, nt = in_t.size_;
  std::int64_t* const w = whole_;
  std::uint8_t* const sc = scale_;
  const std::int64_t* const tw = in_t.whole_;
  const std::uint8_t* const ts = in_t.scale_;
  const group_arrays a{w, frac_, sc, kind_, size_};
  // Dense groups 0 are whole or split and their sum lies below 2B, so this does not fail; were it
  // to, nothing is done yet.
  if (!group0_sum(a, tw, in_t.frac_, ts, in_t.kind_, false)) [[unlikely]] {
    add_normalised(in_t);
    return;
  }
  std::int64_t carry = 0;
  if (w[0] >= BASE) {
    // Below 2B even where it rounded up: a group 0 at scale 19 or more is below 7.93 * 10^9.
    carry = 1;
    store_group(a, 0, gv::whole(w[0] - BASE, 11));
  }
  shape_ = kind_[0] == gv::WHOLE ? SHAPE_PLAIN : SHAPE_DENSE;
  if (nt > 1) add_run(w, sc, tw, ts, 1, nt, true, carry);
  if (carry_up(w, sc, nt, n, carry) != 0) {
    w[n] = 1;
    sc[n] = 0;
    kind_[n] = gv::WHOLE;
    ++count_;
    size_ = n + 1;
  }
}

// Adding one normalised number to another, normalising after: the group sums and the carry pass
// in one loop. For dense numbers of whole groups below the base at scales up to 18 (every sum
// then fits at its scale), with the default base; false, and nothing done, otherwise. Each group
// is the reference's sum (the larger scale, or this group's own when the target's group is 0)
// plus the carry from below; a group that reaches B keeps its remainder at scale 11.
// Must equal the reference's calc(ADD, target) then refresh().
bool infinity_number::add_normalised(const infinity_number& in_t) {
  // A known shape implies a store and the default base.
  if (this == &in_t || size_ == 0 || in_t.count_ == 0 || std::max(size_, in_t.size_) + 1 > capacity() ||
      !plain_above_zero() || !in_t.plain_above_zero()) {
    return false;
  }
  const int n = size_, nt = in_t.size_;
  std::int64_t carry = 0;
  int first = 0;
  if (kind_data()[0] == gv::SPLIT || in_t.kind_data()[0] == gv::SPLIT) {
    // Group 0 with a fraction: the reference's sum, then its carry (dropping the fraction).
    const group_arrays a{whole_data(), frac_data(), scale_data(), kind_data(), size_};
    if (group0_sum(a, in_t.whole_data(), in_t.frac_data(), in_t.scale_data(), in_t.kind_data(), false)) {
      if (a.w[0] >= BASE) {
        carry = 1;  // (below 2B)
        store_group(a, 0, gv::whole(a.w[0] - BASE, 11));
      }
    } else {
      const gv t0 = in_t.read(0);
      gv r = t0.sign() > 0 ? gv::sum(read(0), t0, false) : read(0);
      if (r.w >= BASE) {
        carry = r.w / BASE;
        r = gv::whole(r.w % BASE, 11);
      }
      put(0, r);
    }
    first = 1;
  }
  std::int64_t* w = whole_data();
  std::uint8_t* sc = scale_data();
  std::uint8_t* k = kind_data();
  const std::int64_t* tw = in_t.whole_data();
  const std::uint8_t* ts = in_t.scale_data();
  // Both present: the sum of two groups below B and a carry of 0 or 1 carries at most 1. A sum
  // whose coefficient leaves 96 bits at its scale drops zeros down to a scale where it fits.
  const int both = std::min(n, nt);
  if (first < both) add_run(w, sc, tw, ts, first, both, !far_ && !in_t.far_, carry);
  // This number's groups above the target's take the carry only.
  for (int g = std::max(both, first); g < n && carry != 0; ++g) {
    std::int64_t r = w[g] + carry;
    carry = r >= BASE ? 1 : 0;
    if (carry != 0) {
      r -= BASE;
      sc[g] = 11;
    } else {
      while (r > FIT64[sc[g]]) --sc[g];
    }
    w[g] = r;
  }
  // The target's groups above this number's join it (a zero group with no carry stays out).
  for (int g = std::max(n, first); g < nt; ++g) {
    const std::int64_t t = tw[g];
    if (t == 0 && carry == 0) {
      w[g] = 0;
      k[g] = gv::ABSENT;
      continue;
    }
    std::int64_t r = t + carry;
    std::uint8_t rs = t > 0 ? ts[g] : 0;
    carry = r >= BASE ? 1 : 0;
    if (carry != 0) {
      r -= BASE;
      rs = 11;
    } else {
      while (r > FIT64[rs]) --rs;  // a group at the limit of its scale that took the carry
    }
    w[g] = r;
    sc[g] = rs;
    k[g] = gv::WHOLE;
    ++count_;
  }
  const int top = std::max(n, nt);
  size_ = top;
  if (carry != 0) {
    w[top] = carry;
    sc[top] = 0;
    k[top] = gv::WHOLE;
    ++count_;
    size_ = top + 1;
  }
  shape_ = count_ != size_ ? SHAPE_UNKNOWN : (k[0] == gv::WHOLE ? SHAPE_PLAIN : SHAPE_DENSE);
  return true;
}

}  // namespace lib_infinity_number
