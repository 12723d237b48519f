// decimal: the game's exact 128-bit decimal number (96-bit unsigned coefficient, sign, power-of-ten
// scale 0..28), used for big-number groups, table values and money-like amounts. A plain value
// type; every operation is pure. Overflow never throws: the checked_ forms answer nullopt, the
// operators saturate at the largest magnitude, and nothing is ever half-updated.
//
// Results are exact while they fit (28 to 29 significant digits); otherwise they keep as many
// digits as fit and round half to even. The scale is part of the value's text ("1.50"), but
// comparisons and hashing go by value (1.0 == 1).
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

class decimal {
 public:
  static constexpr const char* TAG = "decimal";
  static constexpr int MAX_SCALE = 28;

  constexpr decimal() = default;

  // Every integer fits exactly (the coefficient has 96 bits).
  template <std::integral T>
  requires(!std::same_as<T, bool>) constexpr decimal(
      T in_value) {  // NOLINT(google-explicit-constructor): integers convert like literals
    if constexpr (std::is_signed_v<T>) {
      const bool neg = in_value < 0;
      const std::uint64_t mag = neg ? ~static_cast<std::uint64_t>(static_cast<std::int64_t>(in_value)) + 1
                                    : static_cast<std::uint64_t>(in_value);
      lo_ = static_cast<std::uint32_t>(mag);
      mid_ = static_cast<std::uint32_t>(mag >> 32);
      flags_ = neg ? SIGN_MASK : 0;
    } else {
      const auto mag = static_cast<std::uint64_t>(in_value);
      lo_ = static_cast<std::uint32_t>(mag);
      mid_ = static_cast<std::uint32_t>(mag >> 32);
    }
  }

  // A float's exact value rounded once, half to even, to 7 significant digits (1.2f is exactly
  // 1.2), or to 28 places where that keeps fewer (so tiny values become 0); nullopt for NaN,
  // infinities and magnitudes of 2^96 and more. Trailing zeros go, except the one a rounding that
  // carries into the next power of ten leaves (0.01f is 0.00999999977..., which gives "0.010").
  static std::optional<decimal> from_float(float in_value);
  // A double to 15 significant digits as the platform's decimal converts it: the double is
  // scaled by a power of ten in double arithmetic and that rounded value is rounded half to
  // even, so the last digit is not always the exact value's (0x3fb0b37000000000, exactly
  // 0.06523799896240234375, gives 0.0652379989624024). Trailing zeros go, except the one a carry
  // into the next power of ten keeps for some binary exponents (the double just below 0.001
  // gives "0.0010", 0.001 itself "0.001"); nullopt for NaN, infinities and 2^96 and more.
  static std::optional<decimal> from_double(double in_value);
  // Invariant text: optional white space, optional sign, digits with at most one "." (no
  // exponent, no group separators). Extra fraction digits round half to even; nullopt for
  // anything else or an integer part beyond the range.
  static std::optional<decimal> parse(std::string_view in_text);
  // From the raw parts (the System.Decimal layout: flags bit 31 sign, bits 16..23 scale, the
  // rest 0); nullopt when the flags are malformed.
  static std::optional<decimal> from_bits(std::uint32_t in_lo, std::uint32_t in_mid, std::uint32_t in_hi,
                                          std::uint32_t in_flags);

  static constexpr decimal max_value() { return decimal(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0); }
  static constexpr decimal min_value() { return decimal(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, SIGN_MASK); }

  // Raw parts, for the saved-record serialiser.
  constexpr std::uint32_t lo() const { return lo_; }
  constexpr std::uint32_t mid() const { return mid_; }
  constexpr std::uint32_t hi() const { return hi_; }
  constexpr std::uint32_t flags() const { return flags_; }
  constexpr int scale() const { return static_cast<int>((flags_ >> 16) & 0xFF); }
  constexpr bool is_negative() const { return (flags_ & SIGN_MASK) != 0; }
  constexpr bool is_zero() const { return lo_ == 0 && mid_ == 0 && hi_ == 0; }
  // -1, 0 or 1.
  constexpr int sign() const { return is_zero() ? 0 : (is_negative() ? -1 : 1); }

  // Exact-or-rounded arithmetic; nullopt on overflow (and on division by zero).
  static std::optional<decimal> checked_add(const decimal& in_a, const decimal& in_b);
  static std::optional<decimal> checked_sub(const decimal& in_a, const decimal& in_b);
  // The scales add; a zero product has scale 0 when one coefficient is wider than 32 bits, or
  // when both fit in 32 bits and the scales add up to more than 47.
  static std::optional<decimal> checked_mul(const decimal& in_a, const decimal& in_b);
  // A quotient that is whole at scale(a) - scale(b) keeps that scale (at least 0); any other,
  // rounded or not, drops its trailing zeros (an underflow is plain 0).
  static std::optional<decimal> checked_div(const decimal& in_a, const decimal& in_b);
  // Remainder with the dividend's sign (truncating division), scale of the finer operand; a
  // dividend smaller in size than the divisor is its own remainder, unchanged.
  static std::optional<decimal> checked_mod(const decimal& in_a, const decimal& in_b);

  // Saturating forms: an overflow gives the largest magnitude of the right sign; x / 0 gives the
  // largest magnitude of x's sign (0 / 0 gives 0). Use the checked_ forms where that matters.
  friend decimal operator+(const decimal& a, const decimal& b);
  friend decimal operator-(const decimal& a, const decimal& b);
  friend decimal operator*(const decimal& a, const decimal& b);
  friend decimal operator/(const decimal& a, const decimal& b);
  // x % 0 gives 0.
  friend decimal operator%(const decimal& a, const decimal& b);
  decimal& operator+=(const decimal& b) { return *this = *this + b; }
  decimal& operator-=(const decimal& b) { return *this = *this - b; }
  decimal& operator*=(const decimal& b) { return *this = *this * b; }
  decimal& operator/=(const decimal& b) { return *this = *this / b; }
  decimal& operator%=(const decimal& b) { return *this = *this % b; }
  decimal operator-() const {
    decimal r = *this;
    if (!r.is_zero()) r.flags_ ^= SIGN_MASK;
    return r;
  }
  decimal operator+() const { return *this; }
  decimal abs() const {
    decimal r = *this;
    r.flags_ &= ~SIGN_MASK;
    return r;
  }

  friend bool operator==(const decimal& a, const decimal& b) { return compare(a, b) == 0; }
  friend std::strong_ordering operator<=>(const decimal& a, const decimal& b) {
    const int c = compare(a, b);
    return c < 0 ? std::strong_ordering::less : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
  }
  // -1, 0 or 1 by value.
  static int compare(const decimal& in_a, const decimal& in_b);

  // Integral results have scale 0.
  decimal floor() const;
  decimal ceiling() const;
  decimal truncate() const;
  // Half to even, to a number of decimals (0..28); a value with fewer decimals is unchanged.
  decimal round(int in_decimals = 0) const;
  // Half away from zero, for the places that want the schoolbook rounding.
  decimal round_away_from_zero(int in_decimals = 0) const;
  // True when the value has no fraction (2.00 is integral).
  bool is_integral() const;
  // The same value without trailing fraction zeros (1.500 -> 1.5, 2.0 -> 2).
  decimal normalized() const;

  // Truncating conversions (toward zero, as a cast does); nullopt when out of range.
  std::optional<std::int32_t> to_int32() const;
  std::optional<std::int64_t> to_int64() const;
  std::optional<std::uint64_t> to_uint64() const;
  // Nearest float / double (never out of range).
  float to_float() const;
  double to_double() const;

  // Invariant text with the scale kept: "1.50", "-0.003", "12".
  std::string to_string() const;
  // The same text into out (room for max_text characters); answers its length.
  static constexpr std::size_t max_text = 32;
  std::size_t to_chars(char* out) const;

  std::size_t hash() const;

 private:
  static constexpr std::uint32_t SIGN_MASK = 0x80000000u;
  constexpr decimal(std::uint32_t in_lo, std::uint32_t in_mid, std::uint32_t in_hi, std::uint32_t in_flags)
      : lo_(in_lo), mid_(in_mid), hi_(in_hi), flags_(in_flags) {}
  friend struct decimal_access;

  std::uint32_t lo_ = 0;
  std::uint32_t mid_ = 0;
  std::uint32_t hi_ = 0;
  std::uint32_t flags_ = 0;
};

template <>
struct std::hash<decimal> {
  std::size_t operator()(const decimal& in_value) const noexcept { return in_value.hash(); }
};
