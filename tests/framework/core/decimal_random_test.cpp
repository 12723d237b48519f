// Seeded random operations on decimals, each checked against an exact integer reference: a
// result is exact while it fits, rounds half to even to the most digits that fit otherwise,
// and takes the runtime's scale (zero products, quotients, small remainders, binary values).
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "tests/framework/core/exact_integer.h"
#include "src/framework/core/decimal.h"

namespace {

constexpr int CASES = 100000;
constexpr std::uint32_t POW10_32[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

struct parts {
  exact_u128 coef = 0;
  int scale = 0;
  bool neg = false;
};

parts split(const decimal& in_value) {
  return {
      (static_cast<exact_u128>(in_value.hi()) << 64) | (static_cast<exact_u128>(in_value.mid()) << 32) | in_value.lo(),
      in_value.scale(), in_value.is_negative()};
}

// An expected result: nullopt for an overflow.
using expected = std::optional<parts>;

std::string describe(const expected& in_value) {
  if (!in_value) return "overflow";
  std::string digits;
  exact_u128 c = in_value->coef;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(c % 10)));
    c /= 10;
  } while (c != 0);
  return (in_value->neg ? "-" : "") + digits + "e-" + std::to_string(in_value->scale);
}

std::string describe(const std::optional<decimal>& in_value) {
  return in_value ? describe(expected(split(*in_value))) : "overflow";
}

// Same coefficient, scale and sign.
::testing::AssertionResult same(const std::optional<decimal>& in_actual, const expected& in_expected) {
  const bool equal =
      in_actual.has_value() == in_expected.has_value() &&
      (!in_actual || (split(*in_actual).coef == in_expected->coef && split(*in_actual).scale == in_expected->scale &&
                      split(*in_actual).neg == in_expected->neg));
  if (equal) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << describe(in_actual) << ", want " << describe(in_expected);
}

// x / 10^in_scale, plus a little more when in_sticky, rounded half to even to the largest scale
// (at most 28) at which the coefficient fits in 96 bits.
expected round_to_fit(const exact_integer& in_x, int in_scale, bool in_sticky, bool in_neg) {
  // A result at scale s keeps at least digits(x) - (in_scale - s) digits, and 29 fit at most.
  const int digits_at_least = in_x.is_zero() ? 1 : static_cast<int>((in_x.bits() - 1) * 0.30102999566398) + 1;
  for (int s = std::min({28, in_scale, in_scale - digits_at_least + 29}); s >= 0; --s) {
    exact_integer q = in_x;
    bool sticky = in_sticky;
    unsigned last = 0;
    if (const int drop = in_scale - s; drop > 0) {
      for (int left = drop - 1; left > 0;) {
        const int step = std::min(left, 9);
        if (q.div_small(POW10_32[step]) != 0) sticky = true;
        left -= step;
      }
      last = q.div_small(10);
    }
    if (last > 5 || (last == 5 && (sticky || q.odd()))) q.add_small(1);
    if (q.fits96()) return parts{q.low128(), s, in_neg && !q.is_zero()};
  }
  return std::nullopt;
}

exact_integer scaled(exact_u128 in_c, int in_pow10) {
  exact_integer r = exact_integer::of(in_c);
  r.mul_pow10(in_pow10);
  return r;
}

// a + b exactly, at the finer scale, as a magnitude and a sign.
struct exact_sum {
  exact_integer mag;
  int scale;
  bool neg;
};
exact_sum sum(const parts& in_a, parts in_b) {
  const int s = std::max(in_a.scale, in_b.scale);
  exact_integer a = scaled(in_a.coef, s - in_a.scale), b = scaled(in_b.coef, s - in_b.scale);
  if (in_a.neg == in_b.neg) {
    a.add(b);
    return {a, s, in_a.neg && !a.is_zero()};
  }
  const int c = compare(a, b);
  if (c == 0) return {exact_integer(), s, false};
  if (c > 0) {
    a.sub(b);
    return {a, s, in_a.neg};
  }
  b.sub(a);
  return {b, s, in_b.neg};
}

expected reference_add(const parts& in_a, const parts& in_b) {
  const exact_sum e = sum(in_a, in_b);
  return round_to_fit(e.mag, e.scale, false, e.neg);
}

expected reference_mul(const parts& in_a, const parts& in_b) {
  const int s = in_a.scale + in_b.scale;
  const bool narrow = (in_a.coef >> 32) == 0 && (in_b.coef >> 32) == 0;
  if (narrow ? s > 47 : (in_a.coef == 0 || in_b.coef == 0)) return parts{};
  const exact_integer p = exact_integer::mul(exact_integer::of(in_a.coef), exact_integer::of(in_b.coef));
  return round_to_fit(p, s, false, in_a.neg != in_b.neg);
}

expected reference_div(const parts& in_a, const parts& in_b) {
  const int own = in_a.scale - in_b.scale;
  const bool neg = in_a.neg != in_b.neg;
  if (in_a.coef == 0) return parts{0, std::max(own, 0), false};
  if (in_a.coef % in_b.coef == 0) {
    // Whole at the operands' own scale: that scale, or 0 with the point moved right.
    const exact_u128 q = in_a.coef / in_b.coef;
    if (own >= 0) return parts{q, own, neg};
    const exact_integer wide_q = scaled(q, -own);
    if (!wide_q.fits96()) return std::nullopt;
    return parts{wide_q.low128(), 0, neg};
  }
  // Otherwise: 29 places (one guard digit) and a sticky remainder, rounded to fit, and then
  // no trailing zeros.
  exact_integer n = scaled(in_a.coef, 29 - own);
  const bool sticky = n.div_wide(in_b.coef) != 0;
  expected r = round_to_fit(n, 29, sticky, neg);
  while (r && r->scale > 0 && r->coef % 10 == 0) {
    r->coef /= 10;
    --r->scale;
  }
  if (r && r->coef == 0) r->neg = false;
  return r;
}

expected reference_mod(const parts& in_a, const parts& in_b) {
  const int s = std::max(in_a.scale, in_b.scale);
  const exact_integer a = scaled(in_a.coef, s - in_a.scale), b = scaled(in_b.coef, s - in_b.scale);
  if (compare(a, b) < 0) return in_a;
  exact_u128 r = 0;
  if (in_a.scale >= in_b.scale) {
    r = in_a.coef % b.low128();  // b <= a, which has 96 bits at most
  } else {
    exact_integer n = a;
    r = n.div_wide(in_b.coef);
  }
  return parts{r, s, in_a.neg && r != 0};
}

// Random decimals: every width of coefficient (with zeros, powers of ten and the extremes among
// them), every scale, both signs.
decimal random_decimal(std::mt19937_64& in_rng) {
  const auto pick = in_rng();
  exact_u128 c = (static_cast<exact_u128>(in_rng()) << 64) | in_rng();
  switch (pick % 16) {
    case 0:
      c = 0;
      break;
    case 1:
      c = 1;
      for (auto n = in_rng() % 29; n > 0; --n) c *= 10;
      break;
    case 2:
      c = (static_cast<exact_u128>(1) << 96) - 1 - (in_rng() % 3);
      break;
    case 3:
      c &= 0xFFFFFFFFu;
      break;
    case 4:
      c &= 0xFFFFu;
      break;
    default:
      c >>= 32 + static_cast<int>(in_rng() % 96);
      break;
  }
  const auto scale = static_cast<std::uint32_t>((pick >> 8) % 29);
  const std::uint32_t sign = ((pick >> 16) & 1u) != 0 && c != 0 ? 0x80000000u : 0u;
  return decimal::from_bits(static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(c >> 32),
                            static_cast<std::uint32_t>(c >> 64), sign | (scale << 16))
      .value();
}

TEST(DecimalRandomTest, AddSubtractCompareAndTextMatchTheExactSum) {
  std::mt19937_64 rng(1801);
  for (int i = 0; i < CASES; ++i) {
    const decimal a = random_decimal(rng), b = random_decimal(rng);
    const parts pa = split(a), pb = split(b);
    parts nb = pb;
    nb.neg = !nb.neg && nb.coef != 0;
    ASSERT_TRUE(same(decimal::checked_add(a, b), reference_add(pa, pb))) << a.to_string() << " + " << b.to_string();
    ASSERT_TRUE(same(decimal::checked_sub(a, b), reference_add(pa, nb))) << a.to_string() << " - " << b.to_string();
    const exact_sum diff = sum(pa, nb);
    const int want = diff.mag.is_zero() ? 0 : (diff.neg ? -1 : 1);
    ASSERT_EQ(decimal::compare(a, b), want) << a.to_string() << " <=> " << b.to_string();
    const auto back = decimal::parse(a.to_string());
    ASSERT_TRUE(back && back->flags() == a.flags() && back->lo() == a.lo() && back->mid() == a.mid() &&
                back->hi() == a.hi())
        << a.to_string();
  }
}

TEST(DecimalRandomTest, ProductsMatchTheExactProduct) {
  std::mt19937_64 rng(1802);
  for (int i = 0; i < CASES; ++i) {
    const decimal a = random_decimal(rng), b = random_decimal(rng);
    ASSERT_TRUE(same(decimal::checked_mul(a, b), reference_mul(split(a), split(b))))
        << a.to_string() << " * " << b.to_string();
  }
}

TEST(DecimalRandomTest, QuotientsRoundHalfToEvenAndCarryNoTrailingZerosWhenInexact) {
  std::mt19937_64 rng(1803);
  for (int i = 0; i < CASES; ++i) {
    const decimal a = random_decimal(rng), b = random_decimal(rng);
    if (b.is_zero()) {
      ASSERT_FALSE(decimal::checked_div(a, b));
      continue;
    }
    const auto q = decimal::checked_div(a, b);
    ASSERT_TRUE(same(q, reference_div(split(a), split(b)))) << a.to_string() << " / " << b.to_string();
    if (q && split(a).coef % split(b).coef != 0) {
      ASSERT_TRUE(q->scale() == 0 || split(*q).coef % 10 != 0) << a.to_string() << " / " << b.to_string();
    }
  }
}

TEST(DecimalRandomTest, RemaindersMatchTheExactRemainder) {
  std::mt19937_64 rng(1804);
  for (int i = 0; i < CASES; ++i) {
    const decimal a = random_decimal(rng), b = random_decimal(rng);
    if (b.is_zero()) {
      ASSERT_FALSE(decimal::checked_mod(a, b));
      continue;
    }
    ASSERT_TRUE(same(decimal::checked_mod(a, b), reference_mod(split(a), split(b))))
        << a.to_string() << " % " << b.to_string();
  }
}

// The binary value's exact digits (every double from 2^-96 up has at most 121), rounded once by
// hand: to `digits` significant digits, or to 28 places where that keeps fewer.
expected reference_from_binary(double in_value, int in_digits) {
  if (in_value == 0.0) return parts{};
  const double a = std::fabs(in_value);
  if (a >= 0x1p96) return std::nullopt;
  char buf[200];
  const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 140);
  std::string digits(1, buf[0]);
  const char* e = std::find(buf, res.ptr, 'e');
  digits.append(static_cast<const char*>(buf + 2), e);
  int exp10 = 0;
  std::from_chars(e[1] == '+' ? e + 2 : e + 1, res.ptr, exp10);
  const int p = std::min(in_digits - 1 - exp10, 28);
  const int kept = exp10 + 1 + p;
  if (kept < 0) return parts{};
  std::uint64_t mant = 0;
  for (int i = 0; i < kept; ++i)
    mant = mant * 10 + static_cast<std::uint64_t>(digits[static_cast<std::size_t>(i)] - '0');
  const int next = digits[static_cast<std::size_t>(kept)] - '0';
  const bool rest = digits.find_first_not_of('0', static_cast<std::size_t>(kept) + 1) != std::string::npos;
  if (next > 5 || (next == 5 && (rest || (mant & 1) != 0))) ++mant;
  if (mant == 0) return parts{};
  const bool neg = in_value < 0;
  if (p < 0) {
    exact_integer c = scaled(mant, -p);
    if (!c.fits96()) return std::nullopt;
    return parts{c.low128(), 0, neg};
  }
  int scale = p;
  // A float keeps the zero of a carry into the next power of ten; a double's is left out here.
  const bool is_float = in_digits == 7;
  for (int strip = is_float ? std::min(p, in_digits - 1) : p; strip > 0 && mant % 10 == 0; --strip) {
    mant /= 10;
    --scale;
  }
  return parts{mant, scale, neg};
}

// A double's conversion rounds a scaled double rather than the exact value, so its last digit
// may be one off the exact value's 15-digit rounding (the vectors file pins every digit and
// scale): the two differ by at most one unit of that rounding's 15th digit, or of the 28th place.
::testing::AssertionResult within_last_digit(const std::optional<decimal>& in_actual, const expected& in_exact) {
  if (!in_actual || !in_exact) return same(in_actual, in_exact);
  const auto c = in_exact->coef;
  const auto exact = decimal::from_bits(
      static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(c >> 32), static_cast<std::uint32_t>(c >> 64),
      (static_cast<std::uint32_t>(in_exact->scale) << 16) | (in_exact->neg ? 0x80000000u : 0u));
  int digits = 0;
  for (exact_u128 left = c; left != 0; left /= 10) ++digits;
  const int unit_scale = c == 0 ? 28 : std::min(28, in_exact->scale + 15 - digits);
  decimal unit = 1;
  for (int i = 0; i < unit_scale; ++i) unit /= 10;
  for (int i = 0; i > unit_scale; --i) unit *= 10;
  const auto diff = decimal::checked_sub(*in_actual, *exact);
  if (diff && diff->abs() <= unit) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << describe(in_actual) << ", exact rounding " << describe(in_exact);
}

std::string hex(double in_value) {
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, in_value, std::chars_format::hex);
  return std::string(buf, res.ptr);
}

// Random binary values: every exponent the decimal reaches and some beyond, and the values just
// below and above powers of ten, where roundings carry.
double random_binary(std::mt19937_64& in_rng, bool in_float) {
  const auto pick = in_rng();
  double v = 0.0;
  if (pick % 4 == 0) {
    const int k = static_cast<int>((pick >> 8) % 60) - 30;
    v = std::stod("1e" + std::to_string(k));
    if (in_float) v = static_cast<float>(v);
    for (auto steps = (pick >> 16) % 4; steps > 0; --steps) {
      v = in_float ? std::nextafter(static_cast<float>(v), (pick & 0x1000000) ? 0.0f : 1e38f)
                   : std::nextafter(v, (pick & 0x1000000) ? 0.0 : 1e300);
    }
  } else {
    const double mantissa = 1.0 + static_cast<double>(in_rng() >> 11) * 0x1p-53;
    v = std::ldexp(mantissa, static_cast<int>((pick >> 8) % 200) - 103);
    if (in_float) v = static_cast<float>(v);
  }
  return (pick & 0x2000000) ? -v : v;
}

TEST(DecimalRandomTest, FloatsRoundOnceAndDoublesToWithinTheLastDigit) {
  std::mt19937_64 rng(1805);
  for (int i = 0; i < CASES; ++i) {
    const double f = random_binary(rng, true);
    ASSERT_TRUE(same(decimal::from_float(static_cast<float>(f)), reference_from_binary(f, 7))) << hex(f) << "f";
    const double v = random_binary(rng, false);
    ASSERT_TRUE(within_last_digit(decimal::from_double(v), reference_from_binary(v, 15))) << hex(v);
  }
}

}  // namespace
