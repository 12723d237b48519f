#include "src/core/infinity_number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "src/core/util_infinity_number.h"
#include "src/core/util_mgr.h"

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
int fit_scale_search(u128 in_x, int in_cap) {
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

u128 coefficient(const decimal& in_d) {
  return (static_cast<u128>(in_d.hi()) << 64) | (static_cast<u128>(in_d.mid()) << 32) | in_d.lo();
}

decimal make_decimal(u128 in_c, int in_scale, bool in_negative) {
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

void divmod_pow10_wide(u128 in_x, int in_k, u128& out_q, u128& out_r) {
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
int trailing_zeros_counted(u128 in_x, int in_max) {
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

// --- Ten-digit limbs ---
// A fraction below 1 held as its places 1-10, 11-20, 21-30 and 31-40, each a ten-digit integer:
// moving a value by one group is moving a limb, and rounding at a place touches one limb.

constexpr std::uint64_t LIMB = 10000000000ULL;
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

// Trailing decimal zeros of a nonzero value. x is a multiple of 10 exactly when x times the inverse
// of 5, turned right one bit, is at most (2^64 - 1) / 10; that is then x / 10.
int zeros10(std::uint64_t in_x) {
  int z = 0;
  for (;;) {
    const std::uint64_t tenth = std::rotr(in_x * 0xCCCCCCCCCCCCCCCDULL, 1);
    if (tenth > 0x1999999999999999ULL) return z;
    in_x = tenth;
    ++z;
  }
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

// A coefficient inside 128 bits at scale io_s brought into 96 bits and 28 places as the decimal
// does it: the digits it must drop go, half to even (in_sticky: digits already lost below it
// count as above half). False when even scale 0 does not fit (the decimal overflows).
bool reduce_to_96(u128& io_c, int& io_s, bool in_sticky) {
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
bool decimal_quotient(u128 in_c, int& io_s, std::uint64_t in_d, u128& out_c) {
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

}  // namespace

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
    // The coefficient m * 10^t + f fits for certain while m + 1 <= fit96[t].
    while (m >= TABLES.fit96[t] && !(m == TABLES.fit96[t] && m * pow10(t) + f <= TABLES.fit96[0])) {
      if (t == 0) return std::nullopt;
      --t;
      // Round in_f to t digits, half to even on the whole coefficient's last digit.
      const int drop = in_s - t;
      u128 q = 0, r = 0;
      divmod_pow10(in_f, drop, q, r);
      const u128 half = pow10(drop) / 2;
      const bool odd = t > 0 ? (q & 1) != 0 : (in_m & 1) != 0;
      m = in_m;
      f = q;
      if (r > half || (r == half && odd)) {
        if (++f == pow10(t)) {
          f = 0;
          ++m;
        }
      }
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
    if (in_a.f != 0 || in_b.f != 0) {
      const u128 fa = in_a.f * pow10(s - in_a.s), fb = in_b.f * pow10(s - in_b.s), one = pow10(s);
      if (!in_subtract) {
        f = fa + fb;
        if (f >= one) {
          f -= one;
          ++w;
        }
      } else if (fa >= fb) {
        f = fa - fb;
      } else {
        f = fa + one - fb;
        --w;
      }
    }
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

namespace {

// A 128-bit value stored as its two 64-bit halves: a value put together in two registers and
// stored whole would go through memory, and its 16-byte load would wait for the two 8-byte
// stores it cannot be forwarded from.
[[gnu::always_inline]] inline void store_halves(u128* out_p, u128 in_v) {
  const auto lo = static_cast<std::uint64_t>(in_v), hi = static_cast<std::uint64_t>(in_v >> 64);
  std::memcpy(reinterpret_cast<unsigned char*>(out_p), &lo, sizeof lo);
  std::memcpy(reinterpret_cast<unsigned char*>(out_p) + sizeof lo, &hi, sizeof hi);
}

}  // namespace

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

// Group g (whole, not 0) of a dense number divided by d in place.
[[gnu::always_inline]] inline void divide_group(const group_arrays& io_a, int in_g, small_divisor& io_d) {
  store_group(io_a, in_g, divide_whole(io_a.w[in_g], io_a.s[in_g], io_d));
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
TW_PLAIN_LOOPS int borrow_chain(const group_arrays& io_a, int in_g0, lent_fraction& out) {
  std::int64_t* w = io_a.w;
  std::uint8_t* sc = io_a.s;
  std::uint8_t* k = io_a.k;
  // The amount borrowed: |d| / B, whole at its own scale - 11 when that holds every digit.
  const auto debt = static_cast<std::uint64_t>(-w[in_g0]);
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

// simple_borrow where both groups' scales are at most 18 (the sweep of small scales): the same
// result and the same refusals, with its searches folded into one. Below 18 the lender keeps its
// scale cap (B lies well inside FIT64[18]), and the lent amount's scale (10 less its zeros, or the
// debt's scale less 11) never needs rounding there; what goes back down takes the largest scale up
// to the lender's + 11 where it fits. The groups are differences of groups below B: the debt is
// below B. (Out of line: borrows_low takes the commonest results itself.)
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

// pair_borrow where the three groups' scales are at most 18: the middle group's scale then always
// holds both debts' twenty places, the lender's scale is the smaller of that and where it fits, and
// both groups handed down take the largest scale where they fit (each cap reaches 28). Both
// debts are below B, as in simple_borrow_low. (Out of line, as that one.)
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

// --- Storage ---

struct infinity_number::far_groups {
  int cap = 0;
  std::vector<std::int64_t> whole;
  std::vector<u128> frac;
  std::vector<std::uint8_t> scale;
  std::vector<std::uint8_t> kind;
};

int infinity_number::capacity() const { return far_ ? far_->cap : INLINE_GROUPS; }
std::int64_t* infinity_number::whole_data() { return far_ ? far_->whole.data() : whole_; }
const std::int64_t* infinity_number::whole_data() const { return far_ ? far_->whole.data() : whole_; }
u128* infinity_number::frac_data() { return far_ ? far_->frac.data() : frac_; }
const u128* infinity_number::frac_data() const { return far_ ? far_->frac.data() : frac_; }
std::uint8_t* infinity_number::scale_data() { return far_ ? far_->scale.data() : scale_; }
const std::uint8_t* infinity_number::scale_data() const { return far_ ? far_->scale.data() : scale_; }
std::uint8_t* infinity_number::kind_data() { return far_ ? far_->kind.data() : kind_; }
const std::uint8_t* infinity_number::kind_data() const { return far_ ? far_->kind.data() : kind_; }

void infinity_number::reserve_group(int in_digit) {
  if (in_digit >= capacity()) {
    const int cap = std::max(capacity() * 2, in_digit + 1);
    auto grown = std::make_unique<far_groups>();
    grown->cap = cap;
    grown->whole.resize(static_cast<std::size_t>(cap));
    grown->frac.resize(static_cast<std::size_t>(cap));
    grown->scale.resize(static_cast<std::size_t>(cap));
    grown->kind.resize(static_cast<std::size_t>(cap));
    const auto n = static_cast<std::size_t>(size_);
    std::copy_n(whole_data(), n, grown->whole.data());
    std::copy_n(frac_data(), n, grown->frac.data());
    std::copy_n(scale_data(), n, grown->scale.data());
    std::copy_n(kind_data(), n, grown->kind.data());
    far_ = std::move(grown);
  }
  if (in_digit >= size_) {
    std::fill(kind_data() + size_, kind_data() + in_digit + 1, gv::ABSENT);
    size_ = in_digit + 1;
  }
}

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

void infinity_number::materialise_order() {
  order_.clear();
  walk_keys(false, [this](int g) {
    order_.push_back(g);
    return true;
  });
  sorted_ = false;
}

bool infinity_number::find_plain() const {
  if (shape_ == SHAPE_DENSE) return kind_data()[0] == gv::WHOLE && (shape_ = SHAPE_PLAIN);
  if (!has_store_ || digit_ != infinity_number_enum::DIGIT_DEFAULT || !sorted_ || count_ != size_) return false;
  const std::int64_t* w = whole_data();
  const std::uint8_t* k = kind_data();
  bool plain = true;
  for (int g = 0; g < size_; ++g) plain &= (k[g] == gv::WHOLE) & (static_cast<std::uint64_t>(w[g]) < BASE);
  if (plain) shape_ = SHAPE_PLAIN;
  return plain;
}

void infinity_number::clear_groups() {
  shape_ = has_store_ && digit_ == infinity_number_enum::DIGIT_DEFAULT ? SHAPE_PLAIN : SHAPE_UNKNOWN;
  size_ = 0;
  count_ = 0;
  sorted_ = true;
  order_.clear();
}

void infinity_number::copy_nonzero_groups(const infinity_number& in_src) {
  if (&in_src == this) {
    // Drop the zero groups in place, keeping the order of the rest.
    const infinity_number copy(std::move(*this));
    digit_ = copy.digit_;
    digit_offset_value_ = copy.digit_offset_value_;
    has_store_ = true;
    copy_nonzero_groups(copy);
    return;
  }
  clear_groups();
  shape_ = SHAPE_UNKNOWN;
  if (in_src.size_ <= INLINE_GROUPS && in_src.check_plain()) {
    // Whole groups: the arrays as they are, then the zero groups out.
    far_.reset();
    const int n = in_src.size_;
    const std::int64_t* sw = in_src.whole_data();
    std::uint64_t zero = 0;  // the groups of 0, by bit
    int g = 0;
#if defined(__SSE2__)
    // Two groups a step: copied, and a group of 0 where both its halves are.
    for (; g + 2 <= n; g += 2) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sw + g));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(whole_ + g), v);
      const __m128i halves = _mm_cmpeq_epi32(v, _mm_setzero_si128());
      const __m128i both = _mm_and_si128(halves, _mm_shuffle_epi32(halves, _MM_SHUFFLE(2, 3, 0, 1)));
      zero |= static_cast<std::uint64_t>(_mm_movemask_pd(_mm_castsi128_pd(both))) << g;
    }
#endif
    for (; g < n; ++g) {
      whole_[g] = sw[g];
      zero |= static_cast<std::uint64_t>(sw[g] == 0) << g;
    }
    // (Every source holds at least INLINE_GROUPS scale bytes: one fixed copy.)
    std::memcpy(scale_, in_src.scale_data(), sizeof scale_);
    std::memset(kind_, gv::WHOLE, sizeof kind_);
    for (std::uint64_t z = zero; z != 0; z &= z - 1) kind_[__builtin_ctzll(z)] = gv::ABSENT;
    const std::uint64_t present = ~zero & ((std::uint64_t{1} << n) - 1);
    size_ = present == 0 ? 0 : 64 - __builtin_clzll(present);
    count_ = zero == 0 ? n : __builtin_popcountll(present);  // (no population count in the base instruction set)
    shape_ = count_ == size_ && digit_ == infinity_number_enum::DIGIT_DEFAULT ? SHAPE_PLAIN : SHAPE_UNKNOWN;
    return;
  }
  const std::uint8_t* sk = in_src.kind_data();
  const std::int64_t* sw = in_src.whole_data();
  const u128* sf = in_src.frac_data();
  const std::uint8_t* ss = in_src.scale_data();
  auto nonzero = [&](int g) {
    return sk[g] == gv::SPLIT || (sk[g] == gv::WHOLE ? sw[g] != 0 : !in_src.read(g).is_zero());
  };
  if (in_src.sorted_) {
    int top = in_src.size_ - 1;
    while (top >= 0 && (sk[top] == gv::ABSENT || !nonzero(top))) --top;
    if (top < 0) return;
    reserve_group(top);
    std::int64_t* w = whole_data();
    u128* f = frac_data();
    std::uint8_t* s = scale_data();
    std::uint8_t* k = kind_data();
    for (int g = 0; g <= top; ++g) {
      if (sk[g] == gv::ABSENT || !nonzero(g)) {
        k[g] = gv::ABSENT;
        continue;
      }
      w[g] = sw[g];
      if (sk[g] != gv::WHOLE) f[g] = sf[g];
      s[g] = ss[g];
      k[g] = sk[g];
      ++count_;
    }
    return;
  }
  for (const int g : in_src.order_) {
    if (nonzero(g)) put(g, in_src.read(g));
  }
}

// --- Construction ---

infinity_number::infinity_number(zero_tag, int in_digit)
    : digit_(in_digit < 1 || in_digit > DIGIT_MAX ? infinity_number_enum::DIGIT_DEFAULT : in_digit) {
  init();
}

infinity_number::infinity_number(const decimal& in_value, int in_digit) : infinity_number(zero_tag{}, in_digit) {
  add(in_value, true);
}

infinity_number::infinity_number(float in_value, int in_digit) : infinity_number(zero_tag{}, in_digit) {
  add(in_value, true);
}

infinity_number::infinity_number(const infinity_number* in_src) {
  if (in_src == nullptr) {
    has_store_ = false;
    return;
  }
  digit_ = in_src->digit_;
  if (in_src->has_store_) {
    // The base the group size gives, as the source has it.
    digit_offset_value_ = in_src->digit_offset_value_;
    if (in_src->count_ > 0) copy_nonzero_groups(*in_src);
    return;
  }
  init();
  clone(in_src);
}

infinity_number& infinity_number::operator=(const infinity_number& in_src) {
  if (this == &in_src) return *this;
  digit_ = in_src.digit_;
  init();
  clone(&in_src);
  return *this;
}

infinity_number::infinity_number(infinity_number&& in_src) noexcept { *this = std::move(in_src); }

infinity_number& infinity_number::operator=(infinity_number&& in_src) noexcept {
  if (this == &in_src) return *this;
  if (in_src.far_) {
    far_ = std::move(in_src.far_);
  } else {
    far_.reset();
    const auto n = static_cast<std::size_t>(in_src.size_);
    std::copy_n(in_src.whole_, n, whole_);
    std::copy_n(in_src.frac_, n, frac_);
    std::copy_n(in_src.scale_, n, scale_);
    std::copy_n(in_src.kind_, n, kind_);
  }
  size_ = in_src.size_;
  count_ = in_src.count_;
  sorted_ = in_src.sorted_;
  order_ = std::move(in_src.order_);
  digit_ = in_src.digit_;
  digit_offset_value_ = in_src.digit_offset_value_;
  has_store_ = in_src.has_store_;
  shape_ = in_src.shape_;
  in_src.clear_groups();
  return *this;
}

infinity_number::~infinity_number() = default;

void infinity_number::init() {
  has_store_ = true;
  clear_groups();
  set_digit_offset_value();
}

bool infinity_number::set_digit_offset_value() {
  if (digit_ < 1) return false;
  // 1.0 times 10.0, digit_ times: the base carries the scale this gives (10000000000.00000000000).
  // Made once per group size, since every number computes it.
  static const std::array<decimal, DIGIT_MAX + 1> bases = [] {
    std::array<decimal, DIGIT_MAX + 1> out{};
    const decimal ten = *decimal::parse("10.0");
    decimal v = *decimal::parse("1.0");
    out[0] = v;
    for (int i = 1; i <= DIGIT_MAX; ++i) out[static_cast<std::size_t>(i)] = v = v * ten;
    return out;
  }();
  if (digit_ > DIGIT_MAX) return false;
  digit_offset_value_ = bases[static_cast<std::size_t>(digit_)];
  return true;
}

// --- Reading ---

decimal infinity_number::get_value(int in_digit) const {
  if (in_digit < 0 || in_digit >= size_ || !has_store_ || kind_data()[in_digit] == gv::ABSENT) return decimal();
  return read(in_digit).to_decimal();
}

bool infinity_number::set_value(int in_digit, const decimal& in_value) {
  if (in_digit < 0 || !has_store_) return false;
  put(in_digit, gv::of(in_value));
  return true;
}

data_struct<int, decimal> infinity_number::items() const {
  data_struct<int, decimal> out;
  walk_keys(false, [&](int g) {
    out.add(g, get_value(g));
    return true;
  });
  return out;
}

const std::vector<int>& infinity_number::index_list() const {
  key_view_.clear();
  walk_keys(false, [this](int g) {
    key_view_.push_back(g);
    return true;
  });
  return key_view_;
}

bool infinity_number::is_empty() const {
  bool empty = true;
  walk_keys(false, [&](int g) {
    empty = read(g).is_zero();
    return empty;
  });
  return empty;
}

int infinity_number::compare_wholes_general(const std::int64_t* in_a, int in_na, const std::int64_t* in_b, int in_nb) {
  int ta = in_na - 1, tb = in_nb - 1;
  while (ta > 0 && in_a[ta] < 1) --ta;
  while (tb > 0 && in_b[tb] < 1) --tb;
  ta = ta < 0 ? 0 : ta;
  tb = tb < 0 ? 0 : tb;
  if (ta != tb) return ta > tb ? 1 : -1;
  if (ta == 0) {
    const std::int64_t a = in_na == 0 ? 0 : in_a[0], b = in_nb == 0 ? 0 : in_b[0];
    return a == b ? 0 : (a > b ? 1 : -1);
  }
  if (ta > 3) return compare_down(in_a, in_b, ta);
  for (int g = ta; g >= 0; --g) {
    if (in_a[g] != in_b[g]) return in_a[g] > in_b[g] ? 1 : -1;
  }
  return 0;
}

int infinity_number::compare_down(const std::int64_t* in_a, const std::int64_t* in_b, int in_g) {
  int g = in_g;
#if defined(__SSE2__)
  // Eight groups a step while they agree (equal 32-bit halves side by side); at the first step
  // that differs, the highest unequal byte names the group. The last step takes eight groups
  // (four below seven), reaching back over groups already found equal.
  auto equal = [&](int in_i) {
    return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in_a + in_i)),
                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_b + in_i)));
  };
  auto equal_bytes = [&](int in_i) { return static_cast<unsigned>(_mm_movemask_epi8(equal(in_i))); };
  auto order_at = [&](int in_i) { return in_a[in_i] > in_b[in_i] ? 1 : -1; };
  if (g >= 7) {
    for (;;) {
      const int low = g >= 7 ? g - 7 : 0;
      // One mask for the eight while they agree; the byte masks only at the step that differs.
      const __m128i e0 = equal(low), e1 = equal(low + 2), e2 = equal(low + 4), e3 = equal(low + 6);
      if (_mm_movemask_epi8(_mm_and_si128(_mm_and_si128(e0, e1), _mm_and_si128(e2, e3))) != 0xFFFF) {
        const auto bytes = [](__m128i in_e) { return static_cast<std::uint64_t>(_mm_movemask_epi8(in_e)); };
        const std::uint64_t differ = ~((bytes(e3) << 48) | (bytes(e2) << 32) | (bytes(e1) << 16) | bytes(e0));
        return order_at(low + (63 - __builtin_clzll(differ)) / 8);
      }
      if (low == 0) return 0;
      g = low - 1;
    }
  }
  for (;;) {
    const int low = g >= 3 ? g - 3 : 0;
    const unsigned differ = ~((equal_bytes(low + 2) << 16) | equal_bytes(low));
    if (differ != 0) return order_at(low + (31 - __builtin_clz(differ)) / 8);
    if (low == 0) return 0;
    g = low - 1;
  }
#else
  for (; g >= 0; --g) {
    if (in_a[g] != in_b[g]) return in_a[g] > in_b[g] ? 1 : -1;
  }
  return 0;
#endif
}

int infinity_number::compare_dense_far(const infinity_number& in_a, const infinity_number& in_b) {
  return compare_wholes(in_a.whole_data(), in_a.size_, in_b.whole_data(), in_b.size_);
}

int infinity_number::compare_general(const infinity_number& in_a, const infinity_number& in_b) {
  if (in_a.has_store_ && in_a.check_plain() && in_b.check_plain()) return compare_dense(in_a, in_b);
  const std::int64_t* aw = in_a.whole_data();
  const std::int64_t* bw = in_b.whole_data();
  const int ms = in_a.max_digit(), mt = in_b.max_digit();
  if (ms != mt) return ms > mt ? 1 : -1;
  const std::uint8_t* ak = in_a.kind_data();
  const std::uint8_t* bk = in_b.kind_data();
  for (int g = ms; g >= 0; --g) {
    // The floor of a group below 2^62 is its whole part; an absent group counts as 0.
    const std::uint8_t ka = g < in_a.size_ ? ak[g] : gv::ABSENT, kb = g < in_b.size_ ? bk[g] : gv::ABSENT;
    if (ka != gv::BIG && kb != gv::BIG) {
      const std::int64_t a = ka == gv::ABSENT ? 0 : aw[g], b = kb == gv::ABSENT ? 0 : bw[g];
      if (a != b) return a > b ? 1 : -1;
      continue;
    }
    const decimal da = in_a.read(g).floor().to_decimal(), db = in_b.read(g).floor().to_decimal();
    if (da != db) return da > db ? 1 : -1;
  }
  return 0;
}

int infinity_number::max_digit() const {
  if (!has_store_) return 0;
  const std::uint8_t* k = kind_data();
  const std::int64_t* w = whole_data();
  for (int g = size_ - 1; g > 0; --g) {
    const std::uint8_t kg = k[g];
    if (kg == gv::ABSENT) continue;
    if (kg == gv::BIG ? read(g).at_least(1) : w[g] >= 1) return g;
  }
  return 0;
}

decimal infinity_number::real_value() const {
  decimal r;
  if (!has_store_) return r;
  const float base = digit_offset_value_.to_float();
  bool saturated = false;
  walk_keys(false, [&](int g) {
    const decimal v = get_value(g);
    if (v.is_zero()) return true;
    // The float power of the base, taken to 7 digits: exactly 1, 10^10 and 10^20 for groups 0..2.
    const auto m = decimal::from_float(std::pow(base, static_cast<float>(g)));
    const auto p = m ? decimal::checked_mul(v, *m) : std::nullopt;
    const auto s = p ? decimal::checked_add(r, *p) : std::nullopt;
    if (!s) {
      saturated = true;
      return false;
    }
    r = *s;
    return true;
  });
  return saturated ? decimal::max_value() : r;
}

// --- Changing ---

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

bool infinity_number::sub(infinity_number* in_target_value, bool in_is_below_0_enable, bool in_need_refresh) {
  if (in_target_value == nullptr) return false;
  // The comparison has always left both key lists sorted.
  if (in_target_value->has_store_) in_target_value->sort_digit();
  return subtract_checked(in_target_value, in_is_below_0_enable, in_need_refresh);
}

bool infinity_number::sub(const infinity_number* in_target_value, bool in_is_below_0_enable, bool in_need_refresh) {
  if (in_target_value == nullptr) return false;
  return subtract_checked(in_target_value, in_is_below_0_enable, in_need_refresh);
}

namespace {

// Whether the group differences over [in_first, in_end) of the inline arrays keep this number's
// scales: every target scale there 0 and every own scale at most 18 (where a difference below B
// always fits). Sixteen scales a step, the slots outside the range masked off.
[[gnu::always_inline]] inline bool scales_kept(const std::uint8_t* in_own, const std::uint8_t* in_theirs, int in_first,
                                               int in_end) {
  const std::uint32_t range = (in_end >= 32 ? ~0u : (1u << in_end) - 1) & (~0u << in_first);
#if defined(__SSE2__)
  // A byte is fine when the target's scale is 0 and this one's less 18 (saturating) is 0.
  const auto fine = [&](int in_at) {
    const __m128i own = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_own + in_at));
    const __m128i theirs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_theirs + in_at));
    const __m128i over = _mm_or_si128(theirs, _mm_subs_epu8(own, _mm_set1_epi8(18)));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(over, _mm_setzero_si128())));
  };
  std::uint32_t ok = fine(0);
  if (in_end > 16) ok |= fine(16) << 16;
  return (~ok & range) == 0;
#else
  std::uint32_t bad = 0;
  for (int g = in_first; g < in_end; ++g) bad |= (in_theirs[g] != 0 || in_own[g] > 18 ? 1u : 0u) << g;
  return (bad & range) == 0;
#endif
}

// Whether the two groups above the differences, which may lend, are at scale 18 or less.
[[gnu::always_inline]] inline bool lenders_low(const std::uint8_t* in_sc, int in_n, int in_nt) {
  return (in_nt >= in_n || in_sc[in_nt] <= 18) && (in_nt + 1 >= in_n || in_sc[in_nt + 1] <= 18);
}

// The group differences over [in_first, in_end) where every scale stays (scales_kept): two, four or
// eight groups a step, their signs gathered as they go. Answers the groups that went below zero.
[[gnu::always_inline]] inline std::uint64_t differences_kept(std::int64_t* io_w, const std::int64_t* in_tw,
                                                             int in_first, int in_end) {
  std::uint64_t below = 0;
  int g = in_first;
#if defined(__SSE2__)
  const auto step = [&](int in_at) __attribute__((always_inline)) {
    const __m128i d = _mm_sub_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(io_w + in_at)),
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_tw + in_at)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(io_w + in_at), d);
    return _mm_castsi128_ps(d);
  };
  // Four signs at once: the differences' upper halves side by side.
  const auto four = [&](int in_at) __attribute__((always_inline)) {
    const __m128 low = step(in_at), high = step(in_at + 2);
    return static_cast<std::uint64_t>(_mm_movemask_ps(_mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1))));
  };
  for (; g + 8 <= in_end; g += 8) below |= (four(g) | four(g + 4) << 4) << g;
  if (g + 4 <= in_end) {
    below |= four(g) << g;
    g += 4;
  }
  if (g + 2 <= in_end) {
    below |= static_cast<std::uint64_t>(_mm_movemask_pd(_mm_castps_pd(step(g)))) << g;
    g += 2;
  }
#endif
  for (; g < in_end; ++g) {
    const std::int64_t d = io_w[g] - in_tw[g];
    io_w[g] = d;
    below |= (static_cast<std::uint64_t>(d) >> 63) << g;
  }
  return below;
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

// The scales of the group differences over [in_first, in_end) of inline arrays (both hold 32
// groups): each the larger of the group's own and the target's where the target's group is not 0.
// Answers the groups given a scale beyond 18, where a difference near B may not fit.
[[gnu::always_inline]] inline std::uint32_t difference_scales(std::uint8_t* io_sc, const std::int64_t* in_tw,
                                                              const std::uint8_t* in_ts, int in_first, int in_end) {
  std::uint32_t wide = 0;
#if defined(__SSE2__)
  if (in_end - in_first > 2) {
    const std::uint8_t kept = io_sc[0];  // (group 0 below in_first keeps its scale)
    for (int at = 0; at < in_end; at += 16) {
      const int left = in_end - at;
      const __m128i own = _mm_loadu_si128(reinterpret_cast<const __m128i*>(io_sc + at));
      const __m128i theirs = _mm_andnot_si128(zero_groups(in_tw, at, left <= 8),
                                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_ts + at)));
      const __m128i given = _mm_max_epu8(own, theirs);
      const __m128i inside = _mm_loadu_si128(reinterpret_cast<const __m128i*>(RUN + 32 - std::min(left, 16)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(io_sc + at),
                       _mm_or_si128(_mm_and_si128(inside, given), _mm_andnot_si128(inside, own)));
      const __m128i low = _mm_cmpeq_epi8(_mm_subs_epu8(given, _mm_set1_epi8(18)), _mm_setzero_si128());
      // (The range below drops the lanes outside.)
      wide |= (~static_cast<std::uint32_t>(_mm_movemask_epi8(low)) & 0xFFFFu) << at;
    }
    if (in_first > 0) io_sc[0] = kept;
    const std::uint32_t range = (in_end >= 32 ? ~0u : (1u << in_end) - 1) & (~0u << in_first);
    return wide & range;
  }
#endif
  for (int g = in_first; g < in_end; ++g) {
    const unsigned theirs = in_tw[g] > 0 ? in_ts[g] : 0u;
    io_sc[g] = static_cast<std::uint8_t>(std::max<unsigned>(io_sc[g], theirs));
    wide |= static_cast<std::uint32_t>(io_sc[g] > 18) << g;
  }
  return wide;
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

// The common borrows of whole groups at scales of 18 or less, ascending (see sub_normalised): from
// the group above, or through one group of 0 or less to the one above that. The top group has none
// above to borrow from, and the one below it borrows only from a top group of 1 or more. Answers
// the debts left from the first one these do not take.
//
// Their commonest results in closed form here, from the values alone: where each group handed back
// lies inside (FIT64[20], B) and off FIT64[19] it fits at 18 or 19 at no limit, and nothing else
// decides its scale but for a single borrow's debt with three trailing zeros or more (a scale cap
// below 19 then); a two-group borrow's middle group ends whole at scale 0 (sitting on no limit),
// its lowest as pair_low gives it, far enough inside the range for its rounding to stay there. The
// rest goes through simple_borrow_low and pair_borrow_low.
[[gnu::always_inline]] inline std::uint64_t borrows_low(std::int64_t* io_w, std::uint8_t* io_sc, int in_n,
                                                        std::uint64_t in_negative) {
  constexpr auto B = static_cast<std::int64_t>(LIMB);
  constexpr std::int64_t F19 = FIT64[19], F20 = FIT64[20];
  const int last = in_n - 1 - (in_n >= 2 && io_w[in_n - 1] < 1 ? 1 : 0);
  const std::uint64_t top = in_negative & (~std::uint64_t{0} << last);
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
    if (lend < 0) break;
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

}  // namespace

bool infinity_number::subtract_checked(const infinity_number* in_target_value, bool in_is_below_0_enable,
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
    if (t.size_ == 1 && t.shape_ == SHAPE_PLAIN && shape_ == SHAPE_PLAIN && size_ >= 1 &&
        whole_data()[0] >= t.whole_data()[0]) {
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
    // The commonest case here: two plain numbers with inline groups whose scales the differences
    // keep, every borrow in closed form at small scales (what sub_normalised gives them).
    if ((shape_ == SHAPE_PLAIN) & (t.shape_ == SHAPE_PLAIN) & !far_ & !t.far_ & (this != &t) & (size_ > 0) &
        (t.size_ > 0)) {
      const int n = size_;
      const int nt = std::min(t.size_, n);
      if (scales_kept(scale_, t.scale_, 0, nt) && lenders_low(scale_, n, nt)) {
        const std::uint64_t left = borrows_low(whole_, scale_, n, differences_kept(whole_, t.whole_, 0, nt));
        if (left == 0) return true;  // still plain
        shape_ = SHAPE_UNKNOWN;
        return settle_borrows(left);
      }
    }
    if (sub_normalised(t)) return true;
  }
  return calc(infinity_number_enum::SUB, in_target_value, in_need_refresh);
}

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

// The whole number a decimal holds when it is one from 2 to below in_limit (scale 0, positive);
// 0 otherwise.
std::uint64_t small_whole(const decimal& in_value, std::uint64_t in_limit) {
  const std::uint32_t lo = in_value.lo();
  return (in_value.flags() | in_value.mid() | in_value.hi()) == 0 && lo >= 2 && lo < in_limit ? lo : 0;
}

// The coefficient of a short factor (x2, x1.5, x1.25, x0.75: positive, below 2^28, at most two
// places, not 1) with its places in out_places; 0 otherwise.
std::uint64_t short_factor(const decimal& in_value, int& out_places) {
  const int s = in_value.scale();
  const std::uint32_t lo = in_value.lo();
  if (in_value.is_negative() || (in_value.mid() | in_value.hi()) != 0 || s > 2 || lo >= (1u << 28) || lo == 0 ||
      lo == POW10_64[s]) {
    return 0;
  }
  out_places = s;
  return lo;
}

}  // namespace

bool infinity_number::multiply(const decimal& in_value, bool in_need_refresh) {
  // The commonest factors first (a short one on whole groups), without the general checks.
  int places = 0;
  if (const std::uint64_t c = short_factor(in_value, places);
      c != 0 && has_store_ && count_ != 0 && plain_above_zero()) {
    return multiply_groups(in_value, c, places, in_need_refresh);
  }
  return calc(infinity_number_enum::MULTIPLY, in_value, in_need_refresh);
}

namespace {

// A float factor as the decimal reads it (7 significant digits). Battles scale by the same few
// factors again and again, so the last one is kept (main thread only, as the numbers are).
std::optional<decimal> float_factor(float in_value) {
  static std::uint32_t last_bits = std::bit_cast<std::uint32_t>(1.5f);
  static std::optional<decimal> last = decimal::from_float(1.5f);
  const auto bits = std::bit_cast<std::uint32_t>(in_value);
  if (bits != last_bits) {
    last = decimal::from_float(in_value);
    last_bits = bits;
  }
  return last;
}

}  // namespace

bool infinity_number::multiply(float in_value, bool in_need_refresh) {
  const auto v = float_factor(in_value);
  return v && multiply(*v, in_need_refresh);
}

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

bool infinity_number::reset() {
  if (!has_store_) return false;
  clear_groups();
  return true;
}

bool infinity_number::reset(const decimal& in_value) {
  if (!has_store_) return false;
  clear_groups();
  add(in_value, true);
  return true;
}

bool infinity_number::reset(float in_value) {
  if (!has_store_) return false;
  clear_groups();
  add(in_value, true);
  return true;
}

bool infinity_number::clone(const infinity_number* in_src) {
  if (!has_store_) return false;
  if (in_src == nullptr || !in_src->has_store_ || in_src->count_ == 0) {
    clear_groups();
    return false;
  }
  copy_nonzero_groups(*in_src);
  return true;
}

bool infinity_number::sort_digit() {
  if (!has_store_ || count_ == 0) return false;
  sorted_ = true;
  order_.clear();
  return true;
}

// --- calc ---

bool infinity_number::calc(infinity_number_enum::operator_type in_operator_type, const infinity_number* in_target_value,
                           bool in_need_refresh) {
  if (in_target_value == nullptr || !has_store_ || !in_target_value->has_store_ || in_target_value->count_ == 0) {
    return false;
  }
  if (in_operator_type != infinity_number_enum::ADD && in_operator_type != infinity_number_enum::SUB) return false;
  const bool is_sub = in_operator_type == infinity_number_enum::SUB;
  const infinity_number& t = *in_target_value;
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

// Adding one normalised number to another, normalising after: the group sums and the carry pass
// in one loop. For dense numbers of whole groups below the base at scales up to 18 (every sum
// then fits at its scale), with the default base; false, and nothing done, otherwise. Each group
// is the reference's sum (the larger scale, or this group's own when the target's group is 0)
// plus the carry from below; a group that reaches B keeps its remainder at scale 11.
// Plain but for a fraction in group 0 (what x1.5 or a division leaves).
bool infinity_number::find_plain_above_zero() const {
  if (check_plain()) return true;
  if (!has_store_ || digit_ != infinity_number_enum::DIGIT_DEFAULT || !sorted_ || count_ != size_ || size_ == 0) {
    return false;
  }
  const std::int64_t* w = whole_data();
  const std::uint8_t* k = kind_data();
  bool plain = k[0] == gv::SPLIT && static_cast<std::uint64_t>(w[0]) < BASE;
  for (int g = 1; g < size_; ++g) plain &= (k[g] == gv::WHOLE) & (static_cast<std::uint64_t>(w[g]) < BASE);
  if (plain) shape_ = SHAPE_DENSE;
  return plain;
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
    alignas(16) std::uint8_t code[32] = {};  // (the inline groups)
#if defined(__x86_64__)
    // The chain on the carry flag: w + t + (2^64 - B) + carry carries out exactly where the sum
    // reaches B, and is then the new group, else B less. One add with carry a group, two groups a
    // step (an odd count enters at the second), noting per group the carry (1); the target's
    // groups of 0 come from the target itself in the scale pass. (bt takes the carry in and
    // leaves the parity's zero flag; inc leaves the carry flag alone, and i counts up to 0.)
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
          "setc (%[cp],%[i])\n\t"
          "leaq (%[v],%[b]), %[next]\n\t"
          "cmovncq %[next], %[v]\n\t"
          "movq %[v], (%[wp],%[i],8)\n"
          "2:\n\t"
          "movq 8(%[tp],%[i],8), %[t]\n\t"
          "movq 8(%[wp],%[i],8), %[v]\n\t"
          "leaq (%[v],%[t]), %[v]\n\t"
          "adcq %[k], %[v]\n\t"
          "setc 1(%[cp],%[i])\n\t"
          "leaq (%[v],%[b]), %[next]\n\t"
          "cmovncq %[next], %[v]\n\t"
          "movq %[v], 8(%[wp],%[i],8)\n\t"
          "incq %[i]\n\t"
          "incq %[i]\n\t"
          "jnz 1b\n\t"
          "setc %[out]"
          : [i] "+r"(i), [v] "=&r"(v), [next] "=&r"(next), [t] "=&r"(t), [out] "=r"(out)
          : [tp] "r"(tw + nt), [wp] "r"(w + nt), [cp] "r"(code + nt), [cin] "r"(static_cast<std::uint64_t>(carry)),
            [k] "r"(std::uint64_t{0} - static_cast<std::uint64_t>(BASE)), [b] "r"(BASE)
          : "cc", "memory");
      carry = out;
    }
    // Sixteen groups' codes: 0xFF where the group carried, 0x7F where the target's group counts
    // for the scale (is not 0), else 0.
    auto code_at = [&](int in_g) {
      const __m128i carried_here =
          _mm_cmpeq_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(code + in_g)), _mm_set1_epi8(1));
      return _mm_or_si128(carried_here, _mm_andnot_si128(zero_groups(tw, in_g, nt - in_g <= 8), _mm_set1_epi8(0x7F)));
    };
#else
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
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(given, _mm_set1_epi8(18)), _mm_setzero_si128())) != 0xFFFF) {
        wide = 32u;
      }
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

}  // namespace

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
    const gv t0 = in_t.read(0);
    gv r = t0.sign() > 0 ? gv::sum(read(0), t0, false) : read(0);
    if (r.w >= BASE) {
      carry = r.w / BASE;
      r = gv::whole(r.w % BASE, 11);
    }
    put(0, r);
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
    const gv t0 = in_t.read(0);
    if (t0.sign() > 0) put(0, *gv::sum_exact(read(0), t0, true));
    negative = w[0] < 0 ? 1 : 0;
    first = 1;
  }
  shape_ = SHAPE_UNKNOWN;
  const group_arrays arrays{w, fr, sc, k, n};
  // The group differences (above the target's groups nothing changes), each at the larger scale
  // (this group's own where the target's is 0), noting the groups below zero: in general from the
  // top down, each sign shifted in below the ones before.
  bool low_scales = false;  // every scale a closed-form borrow reads is 18 or less
  // (A target group at another scale at the start leaves the scan out.)
  if (first < nt && ts[first] == 0 && !far_ && !in_t.far_ && scales_kept(sc, ts, first, nt)) {
    low_scales = (first == 0 || sc[0] <= 18) && lenders_low(sc, n, nt);
    negative |= differences_kept(w, tw, first, nt);
  } else if (!far_ && !in_t.far_) {
    // The scales sixteen at a time, then the differences; beyond scale 18 a group near B may not
    // fit: its zeros go until it does.
    for (std::uint32_t wide = difference_scales(sc, tw, ts, first, nt); wide != 0; wide &= wide - 1) {
      const int g = __builtin_ctz(wide);
      const std::int64_t d = w[g] - tw[g];
      const std::int64_t m = d < 0 ? -d : d;
      while (m > FIT64[sc[g]]) --sc[g];
    }
    negative |= differences_kept(w, tw, first, nt);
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
  // The common borrows in closed form, ascending: from the group above, or through one group of 0
  // or less (then no longer below zero) to the one above that. The rest from the first other one.
  // Above group 0 every group of a dense number is whole.
  if ((negative & 1) != 0 && k[0] != gv::WHOLE) {
    if (split_borrow(arrays)) {
      negative &= ~std::uint64_t{1};
    } else if (const int lender = split_chain(arrays, digit_offset_value_); lender > 0) {
      negative &= ~std::uint64_t{0} << lender;
    } else {
      return settle_borrows(negative);
    }
  }
  if (low_scales) negative = borrows_low(w, sc, n, negative);
  while (!low_scales && negative != 0) {
    const int g = __builtin_ctzll(negative);
    if (g + 1 >= n) break;
    if (w[g + 1] >= 1) {
      if (!simple_borrow(arrays, g)) break;
    } else if (g + 2 < n && w[g + 2] >= 1 && pair_borrow(arrays, g)) {
      negative &= ~(std::uint64_t{2} << g);
    } else {
      break;
    }
    negative &= negative - 1;
  }
  if (negative != 0) return settle_borrows(negative);
  shape_ = k[0] == gv::WHOLE ? SHAPE_PLAIN : SHAPE_DENSE;
  return true;
}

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

// Each whole group times a factor of coefficient in_c (below 2^28) at scale FS (0..2), as the
// decimal gives it: P / 10^FS with P = w * c, its coefficient P * 10^s at scale s + FS, dropping
// as few zeros as it must to fit. Answers whether a group went beyond the single-group limit.
template <int FS>
bool infinity_number::multiply_plain(std::uint64_t in_c, int in_first) {
  constexpr std::uint64_t unit = FS == 0 ? 1 : (FS == 1 ? 10 : 100);
  shape_ = SHAPE_UNKNOWN;
  std::int64_t* w = whole_data();
  u128* fr = frac_data();
  std::uint8_t* sc = scale_data();
  std::uint8_t* k = kind_data();
  const int n = size_;  // a local: the byte stores below could alias the member
  bool exceeded = false;
  for (int g = in_first; g < n; ++g) {
    const auto wg = static_cast<std::uint64_t>(w[g]);
    if (wg == 0) continue;
    const std::uint64_t p = wg * in_c;  // below 2^62
    const int cap = std::min(sc[g] + FS, decimal::MAX_SCALE) - FS;
    const int e = fit_scale64(static_cast<std::int64_t>(p), cap);
    const std::uint64_t q = p / unit, r = p % unit;
    w[g] = static_cast<std::int64_t>(q);
    sc[g] = static_cast<std::uint8_t>(e + FS);
    if (FS != 0 && r != 0) {
      fr[g] = static_cast<u128>(r) * pow10(e);
      k[g] = gv::SPLIT;
    }
    exceeded |= p > static_cast<std::uint64_t>(LIMIT) * unit;  // q > LIMIT, or q == LIMIT with r > 0
  }
  return exceeded;
}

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

// For a group w + f / 10^s (0 <= w < B, 0 < f < 10^s, s up to 19) times a whole factor c below
// 2^28: true, with io_w set to the floor, where the product reaches B and the decimal's rounding
// of it into 96 bits cannot change its floor, which is then all the carry pass keeps of it.
// False, and nothing changed, otherwise.
bool carried_floor(std::int64_t& io_w, u128 in_f, int in_s, std::uint64_t in_c) {
  if (in_s > 19) return false;
  const u128 p = (static_cast<u128>(io_w) * pow10(in_s) + in_f) * in_c;  // below 2^124
  u128 q = 0, r = 0;
  divmod_pow10(p, in_s, q, r);
  if (q < static_cast<u128>(BASE)) return false;
  if ((p >> 96) != 0) {
    // The rounding drops fewer than `most` places (one more where it rounds up out of 96 bits):
    // the floor stays unless the fraction lies within 10^most of 1.
    const int bits = 128 - __builtin_clzll(static_cast<std::uint64_t>(p >> 64));
    const int most = (((bits - 96) * 77) >> 8) + 3;
    if (most >= in_s || r >= pow10(in_s) - pow10(most)) return false;
  }
  io_w = static_cast<std::int64_t>(q);  // below 2^28 * B
  return true;
}

}  // namespace

// The same for a whole factor with every group present, with the carry pass in the same ascending
// loop: each group's product as above, then the carry from the group below added to it and its
// own carry taken off, as the carry sweep does it. Answers as the carry sweep does.
int infinity_number::multiply_carry(std::uint64_t in_c, int in_first) {
  shape_ = SHAPE_UNKNOWN;
  std::int64_t* w = whole_data();
  std::uint8_t* sc = scale_data();
  std::uint8_t* k = kind_data();
  const int n = size_;  // a local: the byte stores below could alias the member
  if (n == 0) return carry_sweep_from_clean();
  // A group's product at the largest scale up to its own where it fits (a group of 0 keeps its
  // scale, as it fits at any).
  auto product_scale = [&](std::int64_t in_p, int in_g) {
    return fit_scale64(in_p, std::min<int>(sc[in_g], decimal::MAX_SCALE));
  };
  // Group g's value v (its product and the carry from below) at scale s, settled once the group
  // above is known to take its carry.
  std::int64_t v = w[0];
  int s = sc[0];
  if (in_first == 0) {
    v = static_cast<std::int64_t>(static_cast<std::uint64_t>(w[0]) * in_c);  // below 2^62
    s = product_scale(v, 0);
  }
  // (Group 0 below B times a factor below 2^28 stays inside the integer range, as every group.)
  // Only group 0 can hold a fraction (the groups above are whole): it keeps it unless it carries
  // (once the loop below has passed it).
  const bool carried_0 = n > 1 && v >= BASE;
  int g = 0;
  for (; g + 1 < n; ++g) {
    const std::int64_t p = static_cast<std::int64_t>(static_cast<std::uint64_t>(w[g + 1]) * in_c);
    const int sp = product_scale(p, g + 1);
    const auto q = static_cast<std::int64_t>(static_cast<std::uint64_t>(v) / BASE);  // v is 0 or more
    const bool over = q != 0;
    const std::int64_t up = p + q;
    if (up > CARRY_LIMIT[sp]) {
      // The carry does not fit the group above at its scale: the rest of the products, and the
      // carry sweep from here (the groups below are settled). (Tested whether or not a carry
      // goes up, which a branch could not foresee: a product alone at that limit takes the same
      // way, and the carry sweep settles it as well.)
      w[g] = v;
      sc[g] = static_cast<std::uint8_t>(s);
      w[g + 1] = p;
      sc[g + 1] = static_cast<std::uint8_t>(sp);
      // A group 0 settled with its carry has lost its fraction (its scale is the carry's now).
      if (carried_0 && g > 0) k[0] = gv::WHOLE;
      for (int h = g + 2; h < n; ++h) {
        const std::int64_t ph = static_cast<std::int64_t>(static_cast<std::uint64_t>(w[h]) * in_c);
        sc[h] = static_cast<std::uint8_t>(product_scale(ph, h));
        w[h] = ph;
      }
      return carry_sweep_from_clean();
    }
    w[g] = v - q * BASE;
    sc[g] = over ? std::uint8_t{11} : static_cast<std::uint8_t>(s);
    v = up;
    s = sp;
  }
  if (carried_0) k[0] = gv::WHOLE;
  w[g] = v;
  sc[g] = static_cast<std::uint8_t>(s);
  if (v < BASE) {
    shape_ = k[0] == gv::SPLIT ? SHAPE_DENSE : SHAPE_PLAIN;
    return -1;
  }
  return carry_sweep_from_clean();
}

// Whole groups (a fraction in group 0 aside) divided by a whole number from 2 to below 2^32,
// straight on the arrays: no group can grow (a fraction in group 0 takes the group arithmetic).
bool infinity_number::divide_groups(const decimal& in_value, std::uint64_t in_d, bool in_need_refresh) {
  int first = 0;
  if (kind_data()[0] == gv::SPLIT) {
    put(0, *gv::scaled(read(0), in_value, in_d, 0, false));
    first = 1;
  }
  if (in_need_refresh) return finish_refresh(divide_sweep(in_d, first));
  shape_ = SHAPE_UNKNOWN;
  small_divisor d(in_d);
  const group_arrays a{whole_data(), frac_data(), scale_data(), kind_data(), size_};
  for (int g = first; g < a.n; ++g) {
    if (a.w[g] != 0) divide_group(a, g, d);
  }
  return true;
}

bool infinity_number::multiply_groups(const decimal& in_value, std::uint64_t in_c, int in_fs, bool in_need_refresh) {
  // The hot case: a short factor (x2, x1.5, x1.25) on whole groups, straight on the arrays;
  // every product stays below 2^62 (a fraction in group 0 takes the group arithmetic). The
  // number is then dense but for the fractions the products took, which the fraction sweep
  // takes down at once.
  const std::uint64_t c = in_c;
  const int fs = in_fs;
  bool exceeded = false;
  int first = 0;
  const bool carry_pass = fs == 0 && in_need_refresh && count_ == size_;
  if (kind_data()[0] == gv::SPLIT) {
    if (carry_pass && carried_floor(whole_data()[0], frac_data()[0], scale_data()[0], c)) {
      // Group 0 reaches B: the carry keeps only the product's floor, found without the rounding.
      kind_data()[0] = gv::WHOLE;
    } else {
      const gv r = *gv::scaled(read(0), in_value, c, fs, true);
      exceeded = r.above(LIMIT);
      put(0, r);
    }
    first = 1;
  }
  if (carry_pass) return finish_refresh(multiply_carry(c, first));
  if (fs != 0 && in_need_refresh && !far_ && size_ > 1 &&
      (first == 0 || ((kind_[0] == gv::WHOLE || kind_[0] == gv::SPLIT) && whole_[0] >= 0))) {
    return finish_refresh(fs == 1 ? multiply_sweep<1>(c, first) : multiply_sweep<2>(c, first));
  }
  exceeded |=
      fs == 0 ? multiply_plain<0>(c, first) : (fs == 1 ? multiply_plain<1>(c, first) : multiply_plain<2>(c, first));
  // A whole factor leaves no fraction above group 0: only carries are left to do.
  if (in_need_refresh) return finish_refresh(fs == 0 ? carry_sweep_from_clean() : fraction_sweep());
  if (exceeded) refresh();
  return true;
}

bool infinity_number::calc(infinity_number_enum::operator_type in_operator_type, const decimal& in_value,
                           bool in_need_refresh) {
  if (!has_store_ || in_value.sign() <= 0) return false;
  if (in_operator_type != infinity_number_enum::MULTIPLY && in_operator_type != infinity_number_enum::DIVIDE)
    return false;
  const u128 fc = coefficient(in_value);
  const int fs = in_value.scale();
  if (fc == pow10(fs) || count_ == 0) return false;  // exactly 1
  const bool is_mul = in_operator_type == infinity_number_enum::MULTIPLY;
  // A factor below 2^32, or a divisor of 10^-10 and more, cannot take a group below 2^62 out of
  // the decimal's range: then every group is done in place, with no refusal possible.
  bool in_place = is_mul ? (fc >> 32) == 0 : fs <= 10;
  if (in_place && shape_ == SHAPE_UNKNOWN) {  // a known shape holds no group beyond 2^62
    walk_keys(false, [&](int g) {
      in_place = kind_data()[g] != gv::BIG;
      return in_place;
    });
  }
  bool exceeded = false;
  if (in_place && !is_mul && fs == 0 && fc < (static_cast<u128>(1) << 32) && plain_above_zero()) {
    return divide_groups(in_value, static_cast<std::uint64_t>(fc), in_need_refresh);
  }
  if (in_place && is_mul && fs <= 2 && fc < (std::uint64_t{1} << 28) && plain_above_zero()) {
    return multiply_groups(in_value, static_cast<std::uint64_t>(fc), fs, in_need_refresh);
  }
  if (in_place && is_mul && fs <= 2 && check_plain()) {
    // The same for a larger factor, where a product may leave the integer range.
    shape_ = SHAPE_UNKNOWN;
    std::int64_t* w = whole_data();
    u128* fr = frac_data();
    std::uint8_t* sc = scale_data();
    std::uint8_t* k = kind_data();
    const auto c = static_cast<std::uint64_t>(fc);
    const int n = size_;  // a local: the byte stores below could alias the member
    for (int g = 0; g < n; ++g) {
      if (w[g] == 0) continue;
      const u128 p = static_cast<u128>(static_cast<std::uint64_t>(w[g])) * c;  // below 2^66
      const int e = fit_scale(p, std::min(sc[g] + fs, decimal::MAX_SCALE) - fs);
      std::uint64_t q = 0, r = 0;
      const auto p64 = static_cast<std::uint64_t>(p);
      if ((p >> 64) != 0 || e < 0 || p >= static_cast<u128>(WHOLE_MAX)) {
        const gv r = *gv::scaled(read(g), in_value, fc, fs, true);
        if (r.above(LIMIT)) exceeded = true;
        put(g, r);
        w = whole_data();
        fr = frac_data();
        sc = scale_data();
        k = kind_data();
        continue;
      }
      switch (fs) {
        case 0:
          q = p64;
          break;
        case 1:
          q = p64 / 10;
          r = p64 % 10;
          break;
        default:
          q = p64 / 100;
          r = p64 % 100;
          break;
      }
      w[g] = static_cast<std::int64_t>(q);
      sc[g] = static_cast<std::uint8_t>(e + fs);
      if (r != 0) {
        fr[g] = static_cast<u128>(r) * pow10(e);
        k[g] = gv::SPLIT;
      }
      if (w[g] > LIMIT || (w[g] == LIMIT && r != 0)) exceeded = true;
    }
  } else if (in_place) {
    walk_keys(false, [&](int g) {
      const gv v = read(g);
      if (v.is_zero()) return true;
      const gv r = *gv::scaled(v, in_value, fc, fs, is_mul);
      if (r.above(LIMIT)) exceeded = true;
      put(g, r);
      return true;
    });
  } else {
    std::vector<std::pair<int, gv>> results;
    bool ok = true;
    walk_keys(false, [&](int g) {
      const gv v = read(g);
      if (v.is_zero()) return true;
      const auto r = gv::scaled(v, in_value, fc, fs, is_mul);
      if (!r) ok = false;
      if (ok) {
        if (r->above(LIMIT)) exceeded = true;
        results.emplace_back(g, *r);
      }
      return ok;
    });
    if (!ok) return false;
    for (const auto& [g, v] : results) put(g, v);
  }
  if (in_need_refresh || exceeded) refresh();
  return true;
}

// --- Normalisation ---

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

[[gnu::noinline]] bool settle_moved_wide(gv& io_b, std::uint64_t in_mq, std::uint64_t in_rest, int in_drop, int in_s2) {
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

namespace {

// divide_whole out of line, for the rare quotients of the loop below.
[[gnu::noinline]] gv divide_whole_apart(std::int64_t in_w, int in_s, small_divisor& io_d) {
  return divide_whole(in_w, in_s, io_d);
}

// move_fraction_down on group values out of line.
[[gnu::noinline]] bool move_fraction_apart(gv& io_b, const gv& in_above) {
  return move_fraction_down(io_b, in_above.f, in_above.s);
}

}  // namespace

// Dividing whole groups leaves each group's fraction where the fraction pass finds it next, top
// down: so each group is divided just before the fraction above it moves in, as the division
// of every group and then the pass would do it.
int infinity_number::divide_sweep(std::uint64_t in_d, int in_first) {
  shape_ = SHAPE_UNKNOWN;
  small_divisor d(in_d);
  if (!far_ && size_ > 1 &&
      (in_first == 0 || (in_first == 1 && (kind_[0] == gv::WHOLE || kind_[0] == gv::SPLIT) &&
                         static_cast<std::uint64_t>(whole_[0]) < BASE))) {
    return d.odd == d.d ? divide_sweep_inline<true>(d, in_first) : divide_sweep_inline<false>(d, in_first);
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

// The rounding of move_into_carried's sum (below) for a kept part beyond 64 bits (t from 20 places),
// out of line: the 128-bit sum at scale in_s rounded half to even to scale in_t.
[[gnu::noinline]] gv round_wide(std::int64_t in_whole, u128 in_sum, int in_s, int in_t) {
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

// A short factor's product (coefficient c below 2^28, FS places: 1 or 2) on inline whole groups,
// as multiply_plain makes it, with the fraction pass in the same descending loop and the group
// above carried in registers, as the divisions do it; then the carries where a group reached B.
template <int FS>
int infinity_number::multiply_sweep(std::uint64_t in_c, int in_first) {
  constexpr std::uint64_t unit = FS == 1 ? 10 : 100;
  shape_ = SHAPE_UNKNOWN;
  auto& w = whole_;
  auto& sc = scale_;
  auto& k = kind_;
  const int n = size_;
  // Group g times the factor: its whole part and r, the fraction being r / 10^FS at the product's
  // scale (r * 10^(scale - FS) there).
  auto product = [&](int in_g, std::int64_t& out_w, std::uint64_t& out_r, int& out_s) __attribute__((always_inline)) {
    const auto wg = static_cast<std::uint64_t>(w[in_g]);
    const std::uint64_t p = wg * in_c;  // below 2^62
    const std::uint64_t q = p / unit;
    out_w = static_cast<std::int64_t>(q);
    out_r = p - q * unit;
    out_s = wg == 0 ? sc[in_g]
                    : fit_scale64(static_cast<std::int64_t>(p), std::min(sc[in_g] + FS, decimal::MAX_SCALE) - FS) + FS;
  };
  auto fraction_of = [](std::uint64_t in_r, int in_s) {
    return in_r != 0 ? static_cast<u128>(in_r) * pow10(in_s - FS) : 0;  // (an r of 0 comes at any scale)
  };
  auto product_value = [&](int in_g) {
    std::int64_t pw = 0;
    std::uint64_t pr = 0;
    int ps = 0;
    product(in_g, pw, pr, ps);
    return gv{pw, fraction_of(pr, ps), static_cast<std::uint8_t>(ps), pr != 0 ? gv::SPLIT : gv::WHOLE};
  };
  // The rest of the products from group in_g down, then the pass on the arrays.
  auto rest = [&](int in_g) {
    for (int h = in_g; h >= in_first; --h) store_group({whole_, frac_, scale_, kind_, size_}, h, product_value(h));
    return fraction_sweep();
  };
  if (in_first != 0) {
    // (Out of line: the loop below keeps its registers.)
    return [&]() __attribute__((noinline)) {
      return sweep_down<true>(
          in_first,
          [&](int in_g, std::int64_t& out_w, std::uint64_t& out_f, std::uint64_t& out_f_hi, int& out_s) {
            const gv v = product_value(in_g);
            out_w = v.w;
            out_f = static_cast<std::uint64_t>(v.f);
            out_f_hi = static_cast<std::uint64_t>(v.f >> 64);
            out_s = v.s;
          },
          rest);
    }
    ();
  }
  // Every group whole: each product's fraction is r / 10^FS, and only such fractions ever move,
  // each into the group below as the whole number r * 10^(10 - FS). A group is then its whole part,
  // r and its scale, in registers; every step is sweep_down's with what that leaves. A sum whose
  // whole part needs room at its scale drops only zeros of r * 10^(scale - FS): the whole part
  // stays below 2^62, which leaves at least nine places.
  std::int64_t aw = 0, ow = 0;
  std::uint64_t ar = 0, orr = 0;
  int as = 0, os = 0;
  product(n - 1, aw, ar, as);
  for (int g = n - 2; g >= 0; --g) {
    product(g, ow, orr, os);
    if (ar != 0) {
      const std::uint64_t moved = ar * POW10_64[10 - FS];
      const std::int64_t whole = ow + static_cast<std::int64_t>(moved);
      int s = std::max(os, fit_scale_flat(moved, std::min(as + 11, decimal::MAX_SCALE)));
      if (orr == 0) {
        os = fit_scale_flat(static_cast<std::uint64_t>(whole), s);
      } else {
        if (const int ds = fit_scale_flat(static_cast<std::uint64_t>(whole) + 1, s);
            ds >= os && (ds == s || whole != FIT64[ds + 1])) {
          s = ds;
        } else {
          // (Then the whole part needs room at scale s.)
          const int t = fit_scale_flat(static_cast<std::uint64_t>(whole) + 1, s - 1);
          if (whole == FIT64[s] || whole == FIT64[t + 1] || t > 19 || s - t > 19) {
            // An edge of the fitting: the general step there, then the arrays.
            const gv above{aw, fraction_of(ar, as), static_cast<std::uint8_t>(as), gv::SPLIT};
            const gv own{ow, fraction_of(orr, os), static_cast<std::uint8_t>(os), gv::SPLIT};
            return [&, g ]() __attribute__((noinline)) {
              const group_arrays a{whole_, frac_, scale_, kind_, n};
              store_group(a, g + 1, above);
              store_group(a, g, own);
              fraction_step(g + 1);
              return rest(g - 1);
            }
            ();
          }
          s = t;
        }
        os = s;
      }
      ow = whole;
      as = 0;
    }
    w[g + 1] = aw;
    sc[g + 1] = static_cast<std::uint8_t>(as);
    k[g + 1] = gv::WHOLE;
    aw = ow;
    ar = orr;
    as = os;
  }
  // Group 0 keeps its fraction.
  w[0] = aw;
  if (ar != 0) store_halves(frac_, fraction_of(ar, as));
  sc[0] = static_cast<std::uint8_t>(as);
  k[0] = ar != 0 ? gv::SPLIT : gv::WHOLE;
  if (count_ != size_) return fraction_sweep_end();
  // The carries as the carry sweep makes them (the groups above 0 are whole now).
  if (!carry_marks(w, sc, k, n, groups_over(w, n))) return carry_sweep_from_clean();
  shape_ = k[0] == gv::SPLIT ? SHAPE_DENSE : SHAPE_PLAIN;
  return -1;
}

// The passes from in_stopped on (the code a sweep answers; -1: nothing left), then the sorting.
bool infinity_number::finish_refresh(int in_stopped) {
  if (in_stopped >= 0) {
    // The passes out of line: most sweeps leave nothing to do.
    [ this, in_stopped ]() __attribute__((noinline)) {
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
    ();
  }
  sort_digit();
  return true;
}

bool infinity_number::refresh() {
  if (!has_store_) return false;
  int stopped = carry_sweep();
  if (stopped == 0) stopped = dense_sweep();
  return finish_refresh(stopped);
}

// --- Texts ---

std::string infinity_number::ToString(bool in_use_comma) const {
  if (digit_offset_value_ < decimal(1) || !has_store_ || count_ == 0) return "0";
  const decimal one(1);
  int top = -1;
  decimal top_value;
  walk_keys(true, [&](int g) {
    const decimal v = get_value(g);
    if (v < one) return true;
    top = g;
    top_value = v;
    return false;
  });
  if (top < 0) return "0";
  const std::uint64_t main_max = UINT64_MAX;
  std::uint64_t main = top_value.round().to_uint64().value_or(main_max);
  decimal f;
  if (top > 0) f = get_value(top - 1) / digit_offset_value_;
  f = util_mgr::instance().convert_decimal_point(f, 1);
  if (f >= one) {
    if (main < main_max) ++main;
    f = decimal();
  }
  std::string sub;
  if (f.sign() > 0) {
    const auto tenths = (f * decimal(10)).truncate().to_int64().value_or(0);
    sub = std::string(1, static_cast<char>('0' + tenths % 10));
  }
  return util_infinity_number::instance().str_digit(top, main, sub, in_use_comma);
}

std::string infinity_number::ToStringDebug() const {
  std::string out;
  walk_keys(true, [&](int g) {
    const decimal v = get_value(g);
    if (!v.is_zero()) out += "[" + std::to_string(g) + "]" + v.to_string();
    return true;
  });
  return out;
}

}  // namespace lib_infinity_number
