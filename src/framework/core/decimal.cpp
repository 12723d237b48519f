#include "src/framework/core/decimal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <functional>

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr std::uint64_t POW10_64[20] = {1ull,
                                        10ull,
                                        100ull,
                                        1000ull,
                                        10000ull,
                                        100000ull,
                                        1000000ull,
                                        10000000ull,
                                        100000000ull,
                                        1000000000ull,
                                        10000000000ull,
                                        100000000000ull,
                                        1000000000000ull,
                                        10000000000000ull,
                                        100000000000000ull,
                                        1000000000000000ull,
                                        10000000000000000ull,
                                        100000000000000000ull,
                                        1000000000000000000ull,
                                        10000000000000000000ull};

// 10^n, and the largest c with c * 10^n below 2^127, for n in 0..38.
struct pow10_table {
  u128 v[39];
  u128 limit[39];
  constexpr pow10_table() : v(), limit() {
    v[0] = 1;
    for (int i = 1; i < 39; ++i) v[i] = v[i - 1] * 10;
    for (int i = 0; i < 39; ++i) limit[i] = ((static_cast<u128>(1) << 127) - 1) / v[i];
  }
};
constexpr pow10_table POW10_TABLE;

constexpr u128 pow10_128(int n) { return POW10_TABLE.v[n]; }

// c * 10^n when that stays below 2^127 (so that adding a 96-bit value cannot wrap).
bool scale_up_128(u128 c, int n, u128& out) {
  if (n > 38 || c > POW10_TABLE.limit[n]) return false;
  out = c * pow10_128(n);
  return true;
}

// c / 10^n and c % 10^n, in 64 bits when both fit (the common case, and far cheaper).
void divmod_pow10(u128 c, int n, u128& out_q, u128& out_r) {
  if ((c >> 64) == 0 && n <= 19) {
    const auto c64 = static_cast<std::uint64_t>(c);
    out_q = c64 / POW10_64[n];
    out_r = c64 % POW10_64[n];
    return;
  }
  out_q = c / pow10_128(n);
  out_r = c % pow10_128(n);
}

// k when v == 10^k, else -1.
int exact_pow10(u128 v) {
  if (v == 0) return -1;
  const int bits = 128 - ((v >> 64) != 0 ? __builtin_clzll(static_cast<std::uint64_t>(v >> 64))
                                         : 64 + __builtin_clzll(static_cast<std::uint64_t>(v)));
  const int k = ((bits - 1) * 77) >> 8;  // floor(log10) or one below it
  for (int i = k; i <= k + 1 && i <= 38; ++i) {
    if (pow10_128(i) == v) return i;
  }
  return -1;
}

// 10^0 .. 10^28 as the nearest doubles (exact up to 10^22).
constexpr double POW10_DOUBLE[29] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                     1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                     1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

constexpr u128 POW10_29 = pow10_128(29);
constexpr u128 POW10_30 = pow10_128(30);

constexpr bool fits96(u128 v) { return (v >> 96) == 0; }

// A 256-bit unsigned integer: room for the product of two coefficients and for a coefficient
// aligned to another scale (96 bits times 10^28).
struct wide {
  std::uint64_t w[4] = {0, 0, 0, 0};

  static wide of(u128 v) {
    wide r;
    r.w[0] = static_cast<std::uint64_t>(v);
    r.w[1] = static_cast<std::uint64_t>(v >> 64);
    return r;
  }
  bool fits96() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
  bool fits128() const { return w[3] == 0 && w[2] == 0; }
  bool is_zero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
  u128 low128() const { return (static_cast<u128>(w[1]) << 64) | w[0]; }
  int bit_length() const {
    for (int i = 3; i >= 0; --i) {
      if (w[i] != 0) return i * 64 + 64 - __builtin_clzll(w[i]);
    }
    return 0;
  }
  bool bit(int i) const { return ((w[i / 64] >> (i % 64)) & 1u) != 0; }

  void mul_small(std::uint64_t m) {
    u128 carry = 0;
    for (auto& limb : w) {
      const u128 cur = static_cast<u128>(limb) * m + carry;
      limb = static_cast<std::uint64_t>(cur);
      carry = cur >> 64;
    }
  }
  void mul_pow10(int n) {
    while (n > 0) {
      const int step = std::min(n, 19);
      mul_small(POW10_64[step]);
      n -= step;
    }
  }
  void add_small(std::uint64_t v) {
    for (auto& limb : w) {
      const std::uint64_t before = limb;
      limb += v;
      if (limb >= before) return;
      v = 1;
    }
  }
  // Divides in place and answers the remainder.
  std::uint64_t div_small(std::uint64_t d) {
    std::uint64_t rem = 0;
    for (int i = 3; i >= 0; --i) {
      const u128 cur = (static_cast<u128>(rem) << 64) | w[i];
      w[i] = static_cast<std::uint64_t>(cur / d);
      rem = static_cast<std::uint64_t>(cur % d);
    }
    return rem;
  }
  void shl1() {
    for (int i = 3; i > 0; --i) w[i] = (w[i] << 1) | (w[i - 1] >> 63);
    w[0] <<= 1;
  }
  // Shifts by 0..255 bits; bits pushed out are lost.
  void shl(int n) {
    const int limbs = n / 64, bits = n % 64;
    for (int i = 3; i >= 0; --i) {
      const int src = i - limbs;
      std::uint64_t v = 0;
      if (src >= 0) {
        v = w[src] << bits;
        if (bits != 0 && src > 0) v |= w[src - 1] >> (64 - bits);
      }
      w[i] = v;
    }
  }
  void shr(int n) {
    const int limbs = n / 64, bits = n % 64;
    for (int i = 0; i < 4; ++i) {
      const int src = i + limbs;
      std::uint64_t v = 0;
      if (src < 4) {
        v = w[src] >> bits;
        if (bits != 0 && src < 3) v |= w[src + 1] << (64 - bits);
      }
      w[i] = v;
    }
  }
  // True when any bit below bit n is set.
  bool any_below(int n) const {
    for (int i = 0; i < 4 && n > 0; ++i, n -= 64) {
      const std::uint64_t mask = n >= 64 ? ~0ull : ((1ull << n) - 1);
      if ((w[i] & mask) != 0) return true;
    }
    return false;
  }

  friend int cmp(const wide& a, const wide& b) {
    for (int i = 3; i >= 0; --i) {
      if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    }
    return 0;
  }
  friend wide operator+(const wide& a, const wide& b) {
    wide r;
    unsigned carry = 0;
    for (int i = 0; i < 4; ++i) {
      const u128 cur = static_cast<u128>(a.w[i]) + b.w[i] + carry;
      r.w[i] = static_cast<std::uint64_t>(cur);
      carry = static_cast<unsigned>(cur >> 64);
    }
    return r;
  }
  // a - b for a >= b.
  friend wide operator-(const wide& a, const wide& b) {
    wide r;
    std::uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint64_t bi = b.w[i] + borrow;
      const bool wrap = (borrow != 0 && bi == 0);
      r.w[i] = a.w[i] - bi;
      borrow = (wrap || a.w[i] < bi) ? 1 : 0;
    }
    return r;
  }
  // Product of two values below 2^128.
  static wide mul(u128 a, u128 b) {
    const auto a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
    const auto b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
    const u128 p00 = static_cast<u128>(a0) * b0;
    const u128 p01 = static_cast<u128>(a0) * b1;
    const u128 p10 = static_cast<u128>(a1) * b0;
    const u128 p11 = static_cast<u128>(a1) * b1;
    wide r = of(p00);
    wide mid1, mid2, top = of(p11);
    mid1.w[1] = static_cast<std::uint64_t>(p01);
    mid1.w[2] = static_cast<std::uint64_t>(p01 >> 64);
    mid2.w[1] = static_cast<std::uint64_t>(p10);
    mid2.w[2] = static_cast<std::uint64_t>(p10 >> 64);
    wide hi;
    hi.w[2] = top.w[0];
    hi.w[3] = top.w[1];
    return r + mid1 + mid2 + hi;
  }
  // a mod b for b != 0 (shift and subtract; only on the rare remainders beyond 128 bits).
  static wide mod(const wide& a, const wide& b) {
    wide r;
    for (int i = a.bit_length() - 1; i >= 0; --i) {
      r.shl1();
      if (a.bit(i)) r.w[0] |= 1u;
      if (cmp(r, b) >= 0) r = r - b;
    }
    return r;
  }
};

}  // namespace

// The one place that builds a decimal from its parts and brings an exact result into range.
struct decimal_access {
  static u128 coef(const decimal& d) {
    return (static_cast<u128>(d.hi_) << 64) | (static_cast<u128>(d.mid_) << 32) | d.lo_;
  }
  static decimal make(u128 c, int scale, bool neg) {
    return decimal(static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(c >> 32),
                   static_cast<std::uint32_t>(c >> 64),
                   (static_cast<std::uint32_t>(scale) << 16) | ((neg && c != 0) ? decimal::SIGN_MASK : 0u));
  }

  // W / 10^scale (with `sticky` when nonzero digits below W were already lost), brought to at
  // most 96 bits and scale 28 by dropping as few digits as possible, half to even.
  static std::optional<decimal> reduce(wide w, int scale, bool sticky, bool neg) {
    if (w.fits128()) return reduce128(w.low128(), scale, sticky, neg);
    int need = std::max(scale - decimal::MAX_SCALE, 0);
    const int bits = w.bit_length();
    // 77/256 is just below log10(2), so this never drops more digits than needed.
    if (bits > 96) need = std::max(need, ((bits - 97) * 77) >> 8);
    need = std::min(need, scale);
    // Drop all but the last needed digit in chunks; they only feed the sticky flag.
    int chunk_total = need - 1;
    while (chunk_total > 0) {
      const int c = std::min(chunk_total, 19);
      if (w.div_small(POW10_64[c]) != 0) sticky = true;
      scale -= c;
      chunk_total -= c;
    }
    unsigned last = 0;
    while (scale > decimal::MAX_SCALE || !w.fits96()) {
      if (scale == 0) return std::nullopt;
      if (last != 0) sticky = true;
      last = static_cast<unsigned>(w.div_small(10));
      --scale;
    }
    u128 c = w.low128();
    if (last > 5 || (last == 5 && (sticky || (c & 1) != 0))) {
      ++c;
      if (!fits96(c)) {
        // Rounded up to 2^96: one digit fewer (its last digit is a 6, so it rounds up again).
        if (scale == 0) return std::nullopt;
        c = c / 10 + 1;
        --scale;
      }
    }
    return make(c, scale, neg);
  }

  // The same for a value inside 128 bits, with one division in place of a digit loop.
  static std::optional<decimal> reduce128(u128 c, int scale, bool sticky, bool neg) {
    int need = std::max(scale - decimal::MAX_SCALE, 0);
    if ((c >> 96) != 0) {
      const int bits = 128 - __builtin_clzll(static_cast<std::uint64_t>(c >> 64));
      need = std::max(need, ((bits - 97) * 77) >> 8);
    }
    need = std::min(need, scale);
    unsigned last = 0;
    if (need > 0) {
      u128 q, r;
      divmod_pow10(c, need, q, r);
      const u128 unit = pow10_128(need - 1);
      last = static_cast<unsigned>(r / unit);
      if (r % unit != 0) sticky = true;
      c = q;
      scale -= need;
    }
    while (scale > decimal::MAX_SCALE || !fits96(c)) {
      if (scale == 0) return std::nullopt;
      if (last != 0) sticky = true;
      last = static_cast<unsigned>(c % 10);
      c /= 10;
      --scale;
    }
    if (last > 5 || (last == 5 && (sticky || (c & 1) != 0))) {
      ++c;
      if (!fits96(c)) {
        if (scale == 0) return std::nullopt;
        c = c / 10 + 1;
        --scale;
      }
    }
    return make(c, scale, neg);
  }

  static std::optional<decimal> add(const decimal& a, const decimal& b, bool negate_b) {
    const u128 ca = coef(a), cb = coef(b);
    const int sa = a.scale(), sb = b.scale();
    const bool na = a.is_negative();
    const bool nb = b.is_negative() != negate_b;
    if (sa == sb) {
      if (na == nb) {
        const u128 s = ca + cb;
        if (fits96(s)) return make(s, sa, na);
        return reduce(wide::of(s), sa, false, na);
      }
      return ca >= cb ? make(ca - cb, sa, na) : make(cb - ca, sa, nb);
    }
    const int s = std::max(sa, sb);
    u128 a128 = ca, b128 = cb;
    if (sa < s ? scale_up_128(ca, s - sa, a128) : scale_up_128(cb, s - sb, b128)) {
      if (na == nb) {
        const u128 sum = a128 + b128;
        if (fits96(sum) && s <= decimal::MAX_SCALE) return make(sum, s, na);
        return reduce(wide::of(sum), s, false, na);
      }
      if (a128 >= b128)
        return fits96(a128 - b128) ? make(a128 - b128, s, na) : reduce(wide::of(a128 - b128), s, false, na);
      return fits96(b128 - a128) ? make(b128 - a128, s, nb) : reduce(wide::of(b128 - a128), s, false, nb);
    }
    wide wa = wide::of(ca), wb = wide::of(cb);
    if (sa < s) wa.mul_pow10(s - sa);
    if (sb < s) wb.mul_pow10(s - sb);
    if (na == nb) return reduce(wa + wb, s, false, na);
    return cmp(wa, wb) >= 0 ? reduce(wa - wb, s, false, na) : reduce(wb - wa, s, false, nb);
  }

  static std::optional<decimal> mul(const decimal& a, const decimal& b) {
    const u128 ca = coef(a), cb = coef(b);
    const int s = a.scale() + b.scale();
    const bool neg = a.is_negative() != b.is_negative();
    // Zero products show their scale in texts and saved forms: with both coefficients inside
    // 32 bits a scale beyond 47 can only give zero, and gives it at scale 0; a zero times a
    // wider coefficient is plain 0 too.
    const bool narrow = (ca >> 32) == 0 && (cb >> 32) == 0;
    if (narrow ? s > decimal::MAX_SCALE + 19 : (ca == 0 || cb == 0)) return decimal();
    if ((ca >> 64) == 0 && (cb >> 64) == 0) {
      const u128 p = ca * cb;
      if (fits96(p) && s <= decimal::MAX_SCALE) return make(p, s, neg);
      return reduce(wide::of(p), s, false, neg);
    }
    return reduce(wide::mul(ca, cb), s, false, neg);
  }

  static std::optional<decimal> div(const decimal& a, const decimal& b) {
    const u128 ca = coef(a), cb = coef(b);
    if (cb == 0) return std::nullopt;
    int scale = a.scale() - b.scale();
    const int min_scale = std::max(scale, 0);
    const bool neg = a.is_negative() != b.is_negative();
    if (ca == 0) return make(0, min_scale, false);
    // A quotient that is not whole at the operands' own scale drops every trailing zero it
    // ends with (an inexact one too, and an underflow is plain 0); a whole one keeps that scale.
    const bool beyond_own_scale = ca % cb != 0;
    auto result = div_nonzero(ca, cb, scale, min_scale, neg);
    if (result && beyond_own_scale) *result = result->normalized();
    return result;
  }

  static std::optional<decimal> div_nonzero(u128 ca, u128 cb, int scale, int min_scale, bool neg) {
    if (const int k = exact_pow10(cb); k >= 0) {
      // Dividing by 10^k only moves the point: exact, then as few zeros as the scales allow.
      int s = scale + k;
      u128 q = ca;
      if (s < 0) {
        if (!scale_up_128(q, -s, q)) return std::nullopt;
        s = 0;
      }
      while (s > min_scale && q % 10 == 0) {
        q /= 10;
        --s;
      }
      return reduce128(q, s, false, neg);
    }
    u128 q = ca / cb, r = ca % cb;
    // Long division eight digits at a time: until exact, or one digit and more beyond what can
    // be kept (q < 10^30 and r < 2^96 keep every step inside 128 bits).
    while (((r != 0 && q < POW10_29 && scale <= decimal::MAX_SCALE) || scale < 0) && q < POW10_30) {
      const int p = r == 0 ? std::min(8, -scale) : 8;
      const u128 m = pow10_128(p);
      const u128 rm = r * m;
      q = q * m + rm / cb;
      r = rm % cb;
      scale += p;
    }
    if (scale < 0) return std::nullopt;  // |quotient| >= 10^30
    if (r == 0) {
      while (scale > min_scale && q % 10 == 0) {
        q /= 10;
        --scale;
      }
    }
    return reduce(wide::of(q), scale, r != 0, neg);
  }

  static std::optional<decimal> mod(const decimal& a, const decimal& b) {
    const u128 ca = coef(a), cb = coef(b);
    if (cb == 0) return std::nullopt;
    // A dividend smaller than the divisor is its own remainder, scale and all.
    if (compare_magnitude(a, b) < 0) return a;
    const int s = std::max(a.scale(), b.scale());
    u128 a128 = ca, b128 = cb;
    if (scale_up_128(ca, s - a.scale(), a128) && scale_up_128(cb, s - b.scale(), b128)) {
      return reduce(wide::of(a128 % b128), s, false, a.is_negative());
    }
    wide wa = wide::of(ca), wb = wide::of(cb);
    wa.mul_pow10(s - a.scale());
    wb.mul_pow10(s - b.scale());
    const wide r = (wa.fits128() && wb.fits128()) ? wide::of(wa.low128() % wb.low128()) : wide::mod(wa, wb);
    return reduce(r, s, false, a.is_negative());
  }

  static int compare_magnitude(const decimal& a, const decimal& b) {
    const u128 ca = coef(a), cb = coef(b);
    const int sa = a.scale(), sb = b.scale();
    if (sa == sb) return ca == cb ? 0 : (ca < cb ? -1 : 1);
    u128 a128 = ca, b128 = cb;
    if (sa < sb ? scale_up_128(ca, sb - sa, a128) : scale_up_128(cb, sa - sb, b128)) {
      return a128 == b128 ? 0 : (a128 < b128 ? -1 : 1);
    }
    wide wa = wide::of(ca), wb = wide::of(cb);
    if (sa < sb)
      wa.mul_pow10(sb - sa);
    else
      wb.mul_pow10(sa - sb);
    return cmp(wa, wb);
  }

  enum class mode { TRUNCATE, FLOOR, CEILING, HALF_EVEN, HALF_AWAY };
  static decimal round_to(const decimal& d, int decimals, mode in_mode) {
    const int s = d.scale();
    if (s <= decimals) return d;
    const u128 c = coef(d);
    const u128 p = pow10_128(s - decimals);
    u128 q, r;
    divmod_pow10(c, s - decimals, q, r);
    const bool neg = d.is_negative();
    bool up = false;
    switch (in_mode) {
      case mode::TRUNCATE:
        break;
      case mode::FLOOR:
        up = neg && r != 0;
        break;
      case mode::CEILING:
        up = !neg && r != 0;
        break;
      case mode::HALF_EVEN:
        up = r * 2 > p || (r * 2 == p && (q & 1) != 0);
        break;
      case mode::HALF_AWAY:
        up = r * 2 >= p;
        break;
    }
    if (up) ++q;
    return make(q, decimals, neg);
  }

  // m * 2^e * 10^p split into its floor and how the dropped fraction compares with one half
  // (-1 below, 0 exactly half, 1 above). m < 2^53; the callers keep the floor below 10^17.
  struct scaled_binary {
    u128 floor;
    int half;
  };
  static scaled_binary scale_binary(std::uint64_t m, int e, int p) {
    if (p < 0) {
      // Only values of 10^6 and more come here, so the binary point lies at most a few bits
      // below the units and the divisor stays inside 128 bits.
      const u128 num = e >= 0 ? static_cast<u128>(m) << e : static_cast<u128>(m);
      const u128 div = pow10_128(-p) << (e < 0 ? -e : 0);
      const u128 r = num % div;
      return {num / div, r * 2 < div ? -1 : (r * 2 == div ? 0 : 1)};
    }
    wide num = wide::of(m);
    num.mul_pow10(p);
    if (e >= 0) {
      num.shl(e);
      return {num.low128(), -1};
    }
    const int z = -e;
    const bool half_bit = num.bit(z - 1), below = num.any_below(z - 1);
    num.shr(z);
    return {num.low128(), !half_bit ? -1 : (below ? 1 : 0)};
  }

  // A float's exact value rounded once, half to even, to 7 significant digits, or to 28 places
  // where that keeps fewer digits. Trailing zeros go while the scale allows, at most 6 of them,
  // so one that rounds up to the next power of ten keeps one (0.01f is 0.00999999977..., which
  // becomes 0.010).
  static std::optional<decimal> from_float(float in_value) {
    if (!std::isfinite(in_value)) return std::nullopt;
    const bool neg = std::signbit(in_value);
    const double a = std::fabs(static_cast<double>(in_value));
    if (a >= 0x1p96) return std::nullopt;
    if (a < 0x1p-96) return decimal();  // below half of the smallest step
    int e2 = 0;
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(std::frexp(a, &e2), 53));
    int e = e2 - 53;
    const int tz = __builtin_ctzll(m);
    m >>= tz;
    e += tz;
    constexpr int digits = 7;
    const u128 lowest = pow10_128(digits - 1), beyond = pow10_128(digits);
    // A value that is exact within the digits needs no rounding (1.5f, 0.25f, 2000.0f): m * 2^e
    // is m * 5^-e / 10^-e, already without trailing zeros (m is odd).
    if (e >= 0) {
      if (e < 64 && (e == 0 || (m >> (64 - e)) == 0) && (static_cast<u128>(m) << e) < beyond) {
        return make(static_cast<u128>(m) << e, 0, neg);
      }
    } else if (-e <= decimal::MAX_SCALE - 1) {
      u128 c = m;
      for (int i = 0; i < -e && c < beyond; ++i) c *= 5;
      if (c < beyond) return make(c, -e, neg);
    }
    int x = static_cast<int>(std::floor(std::log10(a)));  // the decimal exponent, maybe one off
    for (;;) {
      int p = digits - 1 - x;
      const bool capped = p > decimal::MAX_SCALE;
      if (capped) p = decimal::MAX_SCALE;
      const scaled_binary s = scale_binary(m, e, p);
      if (!capped && s.floor >= beyond) {
        ++x;
        continue;
      }
      if (!capped && s.floor < lowest) {
        --x;
        continue;
      }
      u128 mant = s.floor;
      if (s.half > 0 || (s.half == 0 && (mant & 1) != 0)) ++mant;
      if (mant == 0) return decimal();
      if (p < 0) {
        u128 c = 0;
        if (!scale_up_128(mant, -p, c) || !fits96(c)) return std::nullopt;
        return make(c, 0, neg);
      }
      for (int strip = std::min(p, digits - 1); strip > 0 && mant % 10 == 0; --strip) {
        mant /= 10;
        --p;
      }
      return make(mant, p, neg);
    }
  }

  // A double as the platform's decimal converts it, which is not the exact value rounded: the
  // double is multiplied (or divided) by a power of ten in double arithmetic, so rounded once
  // there, to bring it to 15 digits before the point, and that double is rounded half to even to
  // an integer. The power is guessed from the binary exponent alone and put right with one more
  // factor of ten when the scaled value falls below 10^14; a value just below a power of ten can
  // then round up to 10^15, 16 digits. Trailing zeros go while the scale allows, at most 14, so
  // such a carry keeps one zero for the binary exponents where the fix-up was needed (the double
  // just below 0.001 gives "0.0010", 0.001 itself "0.001").
  static std::optional<decimal> from_double(double in_value) {
    if (!std::isfinite(in_value)) return std::nullopt;
    const auto bits = std::bit_cast<std::uint64_t>(in_value);
    // |v| = f * 2^exp with f in [0.5, 1); subnormals count as exponent -1022.
    const int exp = static_cast<int>((bits >> 52) & 0x7FF) - 1022;
    if (exp < -94) return decimal();    // below 2^-95: 10^28 times it rounds to 0
    if (exp > 96) return std::nullopt;  // 2^96 and beyond
    const bool neg = (bits >> 63) != 0;
    double dbl = std::fabs(in_value);
    // 19728 / 2^16 is log10(2) to the precision these exponents need: the power brings every
    // value of this binary exponent into [10^13.7, 10^15), unless the scale's cap stops it.
    int power = 14 - ((exp * 19728) >> 16);
    if (power >= 0) {
      power = std::min(power, decimal::MAX_SCALE);
      dbl *= POW10_DOUBLE[power];
    } else if (power != -1 || dbl >= 1e15) {
      dbl /= POW10_DOUBLE[-power];
    } else {
      power = 0;  // in [2^49, 10^15) already: kept as it is, at scale 0
    }
    if (dbl < 1e14 && power < decimal::MAX_SCALE) {
      dbl *= 10;
      ++power;
    }
    // dbl < 10^15, so the integer part is exact in 64 bits and the fraction exact as a double.
    auto mant = static_cast<std::uint64_t>(dbl);
    const double frac = dbl - static_cast<double>(mant);
    if (frac > 0.5 || (frac == 0.5 && (mant & 1) != 0)) ++mant;
    if (mant == 0) return decimal();
    if (power < 0) {
      u128 c = 0;
      if (!scale_up_128(mant, -power, c) || !fits96(c)) return std::nullopt;
      return make(c, 0, neg);
    }
    for (int strip = std::min(power, 14); strip > 0 && mant % 10 == 0; --strip) {
      mant /= 10;
      --power;
    }
    return make(mant, power, neg);
  }
};

using A = decimal_access;

std::optional<decimal> decimal::from_float(float in_value) { return A::from_float(in_value); }

std::optional<decimal> decimal::from_double(double in_value) { return A::from_double(in_value); }

std::optional<decimal> decimal::parse(std::string_view in_text) {
  // Short plain numbers (the common case: "-12.50") are read in 64 bits: at most 19 digits
  // always fit, need no rounding and keep every digit and the scale as written.
  if (!in_text.empty() && in_text.size() <= 20) {
    const bool minus = in_text.front() == '-';
    std::uint64_t c = 0;
    int digits = 0, fraction = 0;
    bool point = false, plain = true;
    for (std::size_t i = minus ? 1 : 0; i < in_text.size(); ++i) {
      const char ch = in_text[i];
      if (ch >= '0' && ch <= '9') {
        c = c * 10 + static_cast<std::uint64_t>(ch - '0');
        ++digits;
        fraction += point ? 1 : 0;
      } else if (ch == '.' && !point) {
        point = true;
      } else {
        plain = false;
        break;
      }
    }
    if (plain && digits > 0 && digits <= 19) return A::make(c, fraction, minus);
  }
  auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!in_text.empty() && is_space(in_text.front())) in_text.remove_prefix(1);
  while (!in_text.empty() && is_space(in_text.back())) in_text.remove_suffix(1);
  bool neg = false;
  if (!in_text.empty() && (in_text.front() == '-' || in_text.front() == '+')) {
    neg = in_text.front() == '-';
    in_text.remove_prefix(1);
  }
  wide w;
  int scale = 0, kept = 0, int_digits = 0, any_digit = 0;
  bool sticky = false, seen_point = false;
  for (const char ch : in_text) {
    if (ch == '.') {
      if (seen_point) return std::nullopt;
      seen_point = true;
      continue;
    }
    if (ch < '0' || ch > '9') return std::nullopt;
    ++any_digit;
    const auto d = static_cast<std::uint64_t>(ch - '0');
    if (!seen_point) {
      if (kept == 0 && d == 0) continue;  // leading zeros
      if (++int_digits > 29) return std::nullopt;
    }
    // Sixty digits are far beyond what a result keeps; later ones only decide the rounding.
    if (kept >= 60) {
      if (d != 0) sticky = true;
      continue;
    }
    w.mul_small(10);
    w.add_small(d);
    if (seen_point) ++scale;
    ++kept;
  }
  if (any_digit == 0) return std::nullopt;
  return A::reduce(w, scale, sticky, neg);
}

std::optional<decimal> decimal::from_bits(std::uint32_t in_lo, std::uint32_t in_mid, std::uint32_t in_hi,
                                          std::uint32_t in_flags) {
  if ((in_flags & ~(SIGN_MASK | 0x00FF0000u)) != 0) return std::nullopt;
  if (((in_flags >> 16) & 0xFF) > MAX_SCALE) return std::nullopt;
  return decimal(in_lo, in_mid, in_hi, in_flags);
}

std::optional<decimal> decimal::checked_add(const decimal& in_a, const decimal& in_b) {
  return A::add(in_a, in_b, false);
}
std::optional<decimal> decimal::checked_sub(const decimal& in_a, const decimal& in_b) {
  return A::add(in_a, in_b, true);
}
std::optional<decimal> decimal::checked_mul(const decimal& in_a, const decimal& in_b) { return A::mul(in_a, in_b); }
std::optional<decimal> decimal::checked_div(const decimal& in_a, const decimal& in_b) { return A::div(in_a, in_b); }
std::optional<decimal> decimal::checked_mod(const decimal& in_a, const decimal& in_b) { return A::mod(in_a, in_b); }

namespace {
decimal saturated(bool in_negative) { return in_negative ? decimal::min_value() : decimal::max_value(); }
}  // namespace

decimal operator+(const decimal& a, const decimal& b) {
  auto r = A::add(a, b, false);
  return r ? *r : saturated(a.is_zero() ? b.is_negative() : a.is_negative());
}
decimal operator-(const decimal& a, const decimal& b) {
  auto r = A::add(a, b, true);
  return r ? *r : saturated(a.is_zero() ? !b.is_negative() : a.is_negative());
}
decimal operator*(const decimal& a, const decimal& b) {
  auto r = A::mul(a, b);
  return r ? *r : saturated(a.is_negative() != b.is_negative());
}
decimal operator/(const decimal& a, const decimal& b) {
  if (b.is_zero()) return a.is_zero() ? decimal() : saturated(a.is_negative());
  auto r = A::div(a, b);
  return r ? *r : saturated(a.is_negative() != b.is_negative());
}
decimal operator%(const decimal& a, const decimal& b) {
  auto r = A::mod(a, b);
  return r ? *r : decimal();
}

int decimal::compare(const decimal& in_a, const decimal& in_b) {
  const int sa = in_a.sign(), sb = in_b.sign();
  if (sa != sb) return sa < sb ? -1 : 1;
  if (sa == 0) return 0;
  const int m = A::compare_magnitude(in_a, in_b);
  return sa > 0 ? m : -m;
}

decimal decimal::floor() const { return A::round_to(*this, 0, A::mode::FLOOR); }
decimal decimal::ceiling() const { return A::round_to(*this, 0, A::mode::CEILING); }
decimal decimal::truncate() const { return A::round_to(*this, 0, A::mode::TRUNCATE); }
decimal decimal::round(int in_decimals) const {
  return A::round_to(*this, std::clamp(in_decimals, 0, MAX_SCALE), A::mode::HALF_EVEN);
}
decimal decimal::round_away_from_zero(int in_decimals) const {
  return A::round_to(*this, std::clamp(in_decimals, 0, MAX_SCALE), A::mode::HALF_AWAY);
}

bool decimal::is_integral() const {
  const int s = scale();
  if (s == 0) return true;
  u128 q, r;
  divmod_pow10(A::coef(*this), s, q, r);
  return r == 0;
}

decimal decimal::normalized() const {
  u128 c = A::coef(*this);
  int s = scale();
  while (s > 0 && c % 10 == 0) {
    c /= 10;
    --s;
  }
  return A::make(c, s, is_negative());
}

std::optional<std::int32_t> decimal::to_int32() const {
  const auto v = to_int64();
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

std::optional<std::int64_t> decimal::to_int64() const {
  const u128 c = A::coef(*this) / pow10_128(scale());
  if (is_negative()) {
    if (c > (static_cast<u128>(1) << 63)) return std::nullopt;
    return static_cast<std::int64_t>(~static_cast<std::uint64_t>(c) + 1);
  }
  if (c > static_cast<u128>(INT64_MAX)) return std::nullopt;
  return static_cast<std::int64_t>(c);
}

std::optional<std::uint64_t> decimal::to_uint64() const {
  const u128 c = A::coef(*this) / pow10_128(scale());
  if (c == 0) return 0;
  if (is_negative() || (c >> 64) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(c);
}

float decimal::to_float() const {
  const std::string s = to_string();
  float f = 0.0f;
  std::from_chars(s.data(), s.data() + s.size(), f);
  return f;
}

double decimal::to_double() const {
  const std::string s = to_string();
  double d = 0.0;
  std::from_chars(s.data(), s.data() + s.size(), d);
  return d;
}

std::string decimal::to_string() const {
  char text[max_text];
  return std::string(text, to_chars(text));
}

std::size_t decimal::to_chars(char* out) const {
  char digits[40];
  int n = 0;
  auto put_digits = [&](auto c) {
    do {
      digits[n++] = static_cast<char>('0' + static_cast<int>(c % 10));
      c /= 10;
    } while (c != 0);
  };
  const u128 c = A::coef(*this);
  // A coefficient inside 64 bits (the common case) divides far faster there.
  if ((c >> 64) == 0) {
    put_digits(static_cast<std::uint64_t>(c));
  } else {
    put_digits(c);
  }
  const int s = scale();
  while (n <= s) digits[n++] = '0';
  std::size_t t = 0;
  if (is_negative() && !is_zero()) out[t++] = '-';
  for (int i = n - 1; i >= s; --i) out[t++] = digits[i];
  if (s > 0) {
    out[t++] = '.';
    for (int i = s - 1; i >= 0; --i) out[t++] = digits[i];
  }
  return t;
}

std::size_t decimal::hash() const {
  const decimal n = normalized();
  std::uint64_t h = (static_cast<std::uint64_t>(n.hi_) << 40) ^ (static_cast<std::uint64_t>(n.mid_) << 20) ^ n.lo_;
  h ^= static_cast<std::uint64_t>(n.flags_) * 0x9E3779B97F4A7C15ull;
  h ^= (static_cast<std::uint64_t>(n.mid_) << 32) | n.hi_;
  return std::hash<std::uint64_t>{}(h * 0xBF58476D1CE4E5B9ull);
}
