// The integer arithmetic under the big number's groups: powers of ten, the scales at which a
// decimal's coefficient still fits 96 bits, divisions by powers of ten without a divide, and the
// decimal's own rounding of a wide coefficient. Included by the big number's sources only
// (infinity_number*.cpp); everything here is private to each of them.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "src/framework/core/decimal.h"
#include "src/framework/core/infinity_number.h"

namespace lib_infinity_number {

using detail::u128;

namespace {

__extension__ typedef __int128 i128;

// Digits per group above this would let a group's limit (ten times the base) leave the
// decimal's range.
constexpr int DIGIT_MAX = 18;
// The default base, 10^10, as the integer paths use it; other group sizes take the decimal paths.
constexpr std::int64_t BASE = 10000000000LL;
constexpr std::int64_t LIMIT = 100000000000LL;
// Whole parts stay within this, so that a sum or difference of two never overflows.
constexpr std::int64_t WHOLE_MAX = (std::int64_t{1} << 62) - 1;
constexpr std::uint32_t SIGN_MASK = 0x80000000u;

struct pow10_tables {
  u128 pow10[39];
  u128 fit96[39];  // the largest c with c * 10^k below 2^96
  constexpr pow10_tables() : pow10(), fit96() {
    pow10[0] = 1;
    for (int i = 1; i < 39; ++i) pow10[i] = pow10[i - 1] * 10;
    const u128 max96 = (static_cast<u128>(1) << 96) - 1;
    for (int i = 0; i < 39; ++i) fit96[i] = max96 / pow10[i];
  }
};
constexpr pow10_tables TABLES;

// fit96 as 64-bit integers of either sign (capped at their largest), for the whole-group loops:
// a whole w at scale s fits while w <= FIT64[s]; a value inside 64 bits, while x <= FITU64[s].
template <class T>
struct fit_table {
  T v[29];
  constexpr fit_table() : v() {
    for (int i = 0; i < 29; ++i) {
      const u128 f = TABLES.fit96[i];
      v[i] = f > static_cast<u128>(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max() : static_cast<T>(f);
    }
  }
  constexpr T operator[](int in_s) const { return v[in_s]; }
};
constexpr fit_table<std::int64_t> FIT64;
constexpr fit_table<std::uint64_t> FITU64;

// The largest whole part a group at scale s can take on the integer path: below FIT64[s], and
// within WHOLE_MAX.
struct carry_limit_table {
  std::int64_t v[29];
  constexpr carry_limit_table() : v() {
    for (int i = 0; i < 29; ++i) v[i] = std::min(FIT64[i] - 1, WHOLE_MAX);
  }
  constexpr std::int64_t operator[](int in_s) const { return v[in_s]; }
};
constexpr carry_limit_table CARRY_LIMIT;

// The largest scale up to in_cap at which x * 10^scale stays inside 96 bits; -1 when none.
[[maybe_unused]] int fit_scale_search(u128 in_x, int in_cap) {
  if (in_x == 0) return in_cap;
  // x has d or d + 1 digits, d from its bit length; fit96[k] has 29 - k digits.
  const int bits = (in_x >> 64) != 0 ? 128 - __builtin_clzll(static_cast<std::uint64_t>(in_x >> 64))
                                     : 64 - __builtin_clzll(static_cast<std::uint64_t>(in_x));
  int s = std::min(in_cap, 29 - (((bits - 1) * 1233) >> 12) - 1);
  while (s >= 0 && in_x > TABLES.fit96[s]) --s;
  return s;
}

// The same, with the common answer (in_cap itself) found without a search, and a value inside
// 64 bits found in 64-bit steps (at most two below the scale its bit length gives).
[[gnu::always_inline]] inline int fit_scale(u128 in_x, int in_cap) {
  if (in_cap < 0 || in_x <= TABLES.fit96[in_cap]) return in_cap;
  if ((in_x >> 64) == 0) {
    const auto x = static_cast<std::uint64_t>(in_x);
    const int bits = 64 - __builtin_clzll(x);  // x > fit96[in_cap] >= 7
    int s = std::min(in_cap, 28 - (((bits - 1) * 1233) >> 12));
    while (x > FITU64[s]) --s;  // FITU64 holds 2^64 - 1 up to scale 9: the walk ends there
    return s;
  }
  return fit_scale_search(in_x, in_cap);
}

// fit_scale for a value inside 64 bits (0 or more) and a scale cap of 0 or more, in 64 bits
// against the table of its type: the answer lies at most two below the one the bit length gives.
template <class T>
[[gnu::always_inline]] inline int fit_scale_in(T in_x, int in_cap, const fit_table<T>& in_fit) {
  if (in_x <= in_fit[in_cap]) return in_cap;
  const int bits = 64 - __builtin_clzll(static_cast<std::uint64_t>(in_x));  // x > fit96[in_cap] >= 7
  int s = std::min(in_cap, 28 - (((bits - 1) * 1233) >> 12));
  while (in_x > in_fit[s]) --s;  // the table holds its type's largest value up to scale 9: the walk ends there
  return s;
}
// The same without a branch, for loops whose values miss the cap about as often as not: within
// one bit length lies at most one limit of a scale (they lie a factor of ten apart), so the
// answer is the largest scale for the bit length's smallest value, or one less.
struct fit_by_bits_table {
  std::int8_t top[65];  // by leading zeros: the largest scale where 2^(63 - zeros) fits
  constexpr fit_by_bits_table() : top() {
    for (int z = 0; z < 64; ++z) {
      const u128 x = static_cast<u128>(1) << (63 - z);
      int e = 28;
      while (e > 0 && x > TABLES.fit96[e]) --e;
      top[z] = static_cast<std::int8_t>(e);
    }
    top[64] = 28;
  }
};
constexpr fit_by_bits_table FIT_BY_BITS;
[[gnu::always_inline]] inline int fit_scale_flat(std::uint64_t in_x, int in_cap) {
  const int top = FIT_BY_BITS.top[__builtin_clzll(in_x | 1)];
  return std::min(in_cap, top - static_cast<int>(in_x > FITU64[top]));
}
// Checked as the code compiles: each bit length's smallest and largest value, against the search.
constexpr bool fit_scale_flat_exact() {
  for (int b = 1; b <= 64; ++b) {
    const std::uint64_t lo = std::uint64_t{1} << (b - 1), hi = lo + (lo - 1);
    for (const std::uint64_t x : {lo, hi, lo + 1, hi - 1}) {
      int e = 28;
      while (e > 0 && static_cast<u128>(x) > TABLES.fit96[e]) --e;
      const int top = FIT_BY_BITS.top[std::countl_zero(x | 1)];
      if (top - static_cast<int>(x > FITU64[top]) != e) return false;
    }
  }
  return true;
}
static_assert(fit_scale_flat_exact());

// A value inside 64 bits.
[[gnu::always_inline]] inline int fit_scale_u64(std::uint64_t in_x, int in_cap) {
  return fit_scale_in(in_x, in_cap, FITU64);
}
// A value from 0 to below 2^63.
[[gnu::always_inline]] inline int fit_scale64(std::int64_t in_x, int in_cap) {
  return fit_scale_in(in_x, in_cap, FIT64);
}

constexpr u128 pow10(int in_k) { return TABLES.pow10[in_k]; }

[[maybe_unused]] u128 coefficient(const decimal& in_d) {
  return (static_cast<u128>(in_d.hi()) << 64) | (static_cast<u128>(in_d.mid()) << 32) | in_d.lo();
}

[[maybe_unused]] decimal make_decimal(u128 in_c, int in_scale, bool in_negative) {
  const std::uint32_t flags =
      (static_cast<std::uint32_t>(in_scale) << 16) | (in_negative && in_c != 0 ? SIGN_MASK : 0u);
  return *decimal::from_bits(static_cast<std::uint32_t>(in_c), static_cast<std::uint32_t>(in_c >> 32),
                             static_cast<std::uint32_t>(in_c >> 64), flags);
}

// x / 10^k in 64 bits (k up to 19) without a branch or a divide: x / 10^k is (x >> k) / 5^k, a
// value of 64 - k bits over 5^k, which one multiplication by m = ceil(2^(64 - k + l) / 5^k), with
// l the bit length of 5^k, and a shift by 64 - k + l give exactly (m * 5^k exceeds the power of
// two by less than 2^l). The powers vary from call to call, so a table beats a switch of constant
// divisors, whose jump the processor mispredicts.
struct pow10_divider_table {
  std::uint64_t m[20];
  std::uint8_t shift[20];  // beyond the 64 bits the multiplication's high half drops
  constexpr pow10_divider_table() : m(), shift() {
    u128 five = 1;
    for (int k = 1; k < 20; ++k) {
      five *= 5;
      int l = 0;
      while ((static_cast<u128>(1) << l) < five) ++l;
      const int sh = 64 - k + l;  // 66 or more
      const u128 p = static_cast<u128>(1) << sh;
      m[k] = static_cast<std::uint64_t>(p / five + (p % five != 0 ? 1 : 0));
      shift[k] = static_cast<std::uint8_t>(sh - 64);
    }
  }
  constexpr std::uint64_t divide(std::uint64_t in_x, int in_k) const {
    const std::uint64_t y = in_x >> in_k;
    return in_k == 0 ? in_x : static_cast<std::uint64_t>((static_cast<u128>(y) * m[in_k]) >> 64) >> shift[in_k];
  }
};
constexpr pow10_divider_table POW10_DIVIDER;

// The edges, checked as the code is compiled: multiples of 10^k and their neighbours, near 0 and
// near 2^64.
constexpr bool pow10_divider_exact() {
  std::uint64_t p = 1;
  for (int k = 0; k < 20; ++k, p *= (k < 20 ? 10 : 1)) {
    const std::uint64_t top = ~std::uint64_t{0} / p;
    const std::uint64_t qs[] = {0, 1, 2, 3, 7, 9, 10, 99, top / 3, top / 2, top - 2, top - 1, top};
    for (const std::uint64_t q : qs) {
      if (q > top) continue;
      const std::uint64_t base = q * p;
      const std::uint64_t xs[] = {base, base + (p - 1 <= ~base ? p - 1 : 0), base + p / 2, base - (base > 0 ? 1 : 0)};
      for (const std::uint64_t x : xs) {
        if (POW10_DIVIDER.divide(x, k) != x / p) return false;
      }
    }
    if (POW10_DIVIDER.divide(~std::uint64_t{0}, k) != ~std::uint64_t{0} / p) return false;
  }
  return true;
}
static_assert(pow10_divider_exact());

[[gnu::always_inline]] inline std::uint64_t div_pow10_64(std::uint64_t in_x, int in_k) {
  return POW10_DIVIDER.divide(in_x, in_k);
}

// x / 10^k and x % 10^k, in 64 bits when x allows.
// (hi * 2^64 + lo) / d and its remainder, for a quotient known to fit 64 bits (hi < d).
[[gnu::always_inline]] inline std::uint64_t div_128_64(std::uint64_t in_hi, std::uint64_t in_lo, std::uint64_t in_d,
                                                        std::uint64_t& out_r) {
#if defined(__x86_64__)
  std::uint64_t q = 0, r = 0;
  asm("divq %4" : "=a"(q), "=d"(r) : "a"(in_lo), "d"(in_hi), "rm"(in_d) : "cc");
  out_r = r;
  return q;
#else
  const u128 x = (static_cast<u128>(in_hi) << 64) | in_lo;
  out_r = static_cast<std::uint64_t>(x % in_d);
  return static_cast<std::uint64_t>(x / in_d);
#endif
}

void divmod_pow10_wide(u128 in_x, int in_k, u128& out_q, u128& out_r);

// The common case inline: a value inside 64 bits.
[[gnu::always_inline]] inline void divmod_pow10(u128 in_x, int in_k, u128& out_q, u128& out_r) {
  if ((in_x >> 64) == 0 && in_k <= 19) {
    const auto x = static_cast<std::uint64_t>(in_x);
    const std::uint64_t q = div_pow10_64(x, in_k);
    out_q = q;
    out_r = x - q * static_cast<std::uint64_t>(pow10(in_k));
    return;
  }
  divmod_pow10_wide(in_x, in_k, out_q, out_r);
}

[[maybe_unused]] void divmod_pow10_wide(u128 in_x, int in_k, u128& out_q, u128& out_r) {
  if (in_k <= 19) {
    // Two 64-bit steps: the high half, then its remainder with the low half.
    const auto d = static_cast<std::uint64_t>(pow10(in_k));
    const auto hi = static_cast<std::uint64_t>(in_x >> 64);
    const std::uint64_t q_hi = hi / d;
    std::uint64_t r = 0;
    const std::uint64_t q_lo = div_128_64(hi - q_hi * d, static_cast<std::uint64_t>(in_x), d, r);
    out_q = (static_cast<u128>(q_hi) << 64) | q_lo;
    out_r = r;
    return;
  }
  out_q = in_x / pow10(in_k);
  out_r = in_x - out_q * pow10(in_k);
}

int trailing_zeros_counted(u128 in_x, int in_max);

// Trailing decimal zeros of a nonzero x, counted up to in_max.
[[gnu::always_inline]] inline int trailing_zeros(u128 in_x, int in_max) {
  // The last digit from the two halves (2^64 ends in 6): most values end in one that is not 0.
  if (in_max <= 0 ||
      ((static_cast<std::uint64_t>(in_x >> 64) % 10) * 6 + static_cast<std::uint64_t>(in_x) % 10) % 10 != 0) {
    return 0;
  }
  return trailing_zeros_counted(in_x, in_max);
}

// The same for an x ending in 0.
[[maybe_unused]] int trailing_zeros_counted(u128 in_x, int in_max) {
  int z = 0;
  // Whole runs of zeros first, while x is beyond 64 bits.
  for (int k = 16; k >= 1 && (in_x >> 64) != 0; k /= 2) {
    while (z + k <= in_max && (in_x >> 64) != 0 && in_x % pow10(k) == 0) {
      in_x /= pow10(k);
      z += k;
    }
  }
  while (z < in_max) {
    if ((in_x >> 64) == 0) {
      auto x = static_cast<std::uint64_t>(in_x);
      while (z < in_max && x % 10 == 0) {
        x /= 10;
        ++z;
      }
      return z;
    }
    if (in_x % 10 != 0) return z;
    in_x /= 10;
    ++z;
  }
  return z;
}

constexpr std::uint64_t POW10_64[20] = {1ULL,
                                        10ULL,
                                        100ULL,
                                        1000ULL,
                                        10000ULL,
                                        100000ULL,
                                        1000000ULL,
                                        10000000ULL,
                                        100000000ULL,
                                        1000000000ULL,
                                        10000000000ULL,
                                        100000000000ULL,
                                        1000000000000ULL,
                                        10000000000000ULL,
                                        100000000000000ULL,
                                        1000000000000000ULL,
                                        10000000000000000ULL,
                                        100000000000000000ULL,
                                        1000000000000000000ULL,
                                        10000000000000000000ULL};

// A coefficient inside 128 bits at scale io_s brought into 96 bits and 28 places as the decimal
// does it: the digits it must drop go, half to even (in_sticky: digits already lost below it
// count as above half). False when even scale 0 does not fit (the decimal overflows).
[[maybe_unused]] bool reduce_to_96(u128& io_c, int& io_s, bool in_sticky) {
  int need = std::max(io_s - decimal::MAX_SCALE, 0);
  if ((io_c >> 96) != 0) {
    const int bits = 128 - __builtin_clzll(static_cast<std::uint64_t>(io_c >> 64));
    need = std::max(need, ((bits - 97) * 77) >> 8);  // 77/256: just below log10(2)
  }
  need = std::min(need, io_s);
  u128 c = io_c;
  unsigned last = 0;
  bool sticky = in_sticky;
  if (need > 0) {
    u128 q = 0, r = 0;
    divmod_pow10(c, need, q, r);
    const u128 unit = pow10(need - 1);
    last = static_cast<unsigned>(r / unit);
    sticky |= r % unit != 0;
    c = q;
    io_s -= need;
  }
  while (io_s > decimal::MAX_SCALE || (c >> 96) != 0) {
    if (io_s == 0) return false;
    sticky |= last != 0;
    last = static_cast<unsigned>(c % 10);
    c /= 10;
    --io_s;
  }
  if (last > 5 || (last == 5 && (sticky || (c & 1) != 0))) {
    ++c;
    if ((c >> 96) != 0) {
      if (io_s == 0) return false;
      c = c / 10 + 1;
      --io_s;
    }
  }
  io_c = c;
  return true;
}

// The decimal's quotient of in_c / 10^io_s by an integer 2 <= in_d < 2^32 that is not a power of
// ten, coefficient and scale: long division eight places a step until exact or one place beyond
// what can be kept, then rounded half to even into 96 bits and 28 places; an inexact quotient (or
// one beyond the dividend's scale) drops its trailing zeros. False where the decimal overflows.
[[maybe_unused]] bool decimal_quotient(u128 in_c, int& io_s, std::uint64_t in_d, u128& out_c) {
  constexpr u128 POW10_29 = pow10(29);
  const auto hi = static_cast<std::uint64_t>(in_c >> 64);
  std::uint64_t r = 0;
  const std::uint64_t lo = div_128_64(hi % in_d, static_cast<std::uint64_t>(in_c), in_d, r);
  u128 q = (static_cast<u128>(hi / in_d) << 64) | lo;
  const bool beyond_own_scale = r != 0;
  const int min_scale = io_s;
  int scale = io_s;
  while (r != 0 && q < POW10_29 && scale <= decimal::MAX_SCALE) {
    const std::uint64_t rm = r * POW10_64[8];  // below 2^59
    q = q * POW10_64[8] + rm / in_d;
    r = rm % in_d;
    scale += 8;
  }
  if (r == 0) {
    while (scale > min_scale && q % 10 == 0) {
      q /= 10;
      --scale;
    }
  }
  if (!reduce_to_96(q, scale, r != 0)) return false;
  if (beyond_own_scale) {
    while (scale > 0 && q % 10 == 0) {
      q /= 10;
      --scale;
    }
  }
  out_c = q;
  io_s = scale;
  return true;
}

// A 128-bit value stored as its two 64-bit halves: a value put together in two registers and
// stored whole would go through memory, and its 16-byte load would wait for the two 8-byte
// stores it cannot be forwarded from.
[[gnu::always_inline]] inline void store_halves(u128* out_p, u128 in_v) {
  const auto lo = static_cast<std::uint64_t>(in_v), hi = static_cast<std::uint64_t>(in_v >> 64);
  std::memcpy(reinterpret_cast<unsigned char*>(out_p), &lo, sizeof lo);
  std::memcpy(reinterpret_cast<unsigned char*>(out_p) + sizeof lo, &hi, sizeof hi);
}

}  // namespace

}  // namespace lib_infinity_number
