#include "src/framework/core/decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_set>

#include "tests/support/paths.h"

namespace {

decimal d(const char* in_text) {
  auto v = decimal::parse(in_text);
  EXPECT_TRUE(v.has_value()) << in_text;
  return v.value_or(decimal());
}

std::string text(const std::optional<decimal>& in_value) { return in_value ? in_value->to_string() : "overflow"; }

// One checked operation, "a op b", and the text it must give.
struct op_row {
  const char* a;
  char op;
  const char* b;
  const char* out;
};

template <std::size_t N>
void expect_rows(const op_row (&in_rows)[N]) {
  for (const auto& r : in_rows) {
    const decimal a = d(r.a), b = d(r.b);
    std::optional<decimal> v;
    switch (r.op) {
      case '+': v = decimal::checked_add(a, b); break;
      case '-': v = decimal::checked_sub(a, b); break;
      case '*': v = decimal::checked_mul(a, b); break;
      case '/': v = decimal::checked_div(a, b); break;
      default: v = decimal::checked_mod(a, b); break;
    }
    EXPECT_EQ(text(v), r.out) << r.a << ' ' << r.op << ' ' << r.b;
    // Zero is never negative.
    if (v) {
      EXPECT_FALSE(v->is_zero() && v->is_negative()) << r.a << ' ' << r.op << ' ' << r.b;
    }
  }
}

TEST(DecimalTest, ParseAndTextKeepTheScale) {
  struct row {
    const char* in;
    const char* out;
  };
  const row rows[] = {
      {"0", "0"},
      {"1.50", "1.50"},
      {"  -0.003 ", "-0.003"},
      {"+12", "12"},
      {"-0", "0"},
      {"0.000", "0.000"},
      {".5", "0.5"},
      {"5.", "5"},
      {"007.10", "7.10"},
      {"79228162514264337593543950335", "79228162514264337593543950335"},
      {"7.9228162514264337593543950335", "7.9228162514264337593543950335"},
      // More fraction digits than fit: rounded half to even.
      {"0.33333333333333333333333333335", "0.3333333333333333333333333334"},
      {"0.33333333333333333333333333325", "0.3333333333333333333333333332"},
      {"0.000000000000000000000000000049", "0.0000000000000000000000000000"},
      {"1234567890123456789012345678.95", "1234567890123456789012345679.0"},
  };
  for (const auto& r : rows) EXPECT_EQ(text(decimal::parse(r.in)), r.out) << r.in;

  for (const char* bad : {"", " ", "-", ".", "1.2.3", "1e5", "1,000", "abc", "12a", "79228162514264337593543950336",
                          "100000000000000000000000000000"}) {
    EXPECT_FALSE(decimal::parse(bad).has_value()) << bad;
  }
}

TEST(DecimalTest, IntegersAndRawPartsRoundTrip) {
  EXPECT_EQ(decimal(INT64_MIN).to_string(), "-9223372036854775808");
  EXPECT_EQ(decimal(UINT64_MAX).to_string(), "18446744073709551615");
  EXPECT_EQ(decimal(-7).to_string(), "-7");
  EXPECT_EQ(decimal::max_value().to_string(), "79228162514264337593543950335");

  const decimal v = d("-1234567890123456789.0123456789");
  auto back = decimal::from_bits(v.lo(), v.mid(), v.hi(), v.flags());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->to_string(), v.to_string());
  EXPECT_EQ(v.flags(), 0x800A0000u);
  EXPECT_FALSE(decimal::from_bits(1, 0, 0, 29u << 16));  // scale beyond 28
  EXPECT_FALSE(decimal::from_bits(1, 0, 0, 1u));         // stray bits
}

TEST(DecimalTest, ComparisonAndHashGoByValue) {
  EXPECT_EQ(d("1.0"), decimal(1));
  EXPECT_EQ(d("-0.00"), decimal(0));
  EXPECT_LT(d("-2"), d("-1.5"));
  EXPECT_LT(d("0.0000000000000000000000000001"), d("0.001"));
  EXPECT_GT(decimal::max_value(), d("7922816251426433759354395033.5"));
  EXPECT_LT(decimal::min_value(), decimal(INT64_MIN));
  EXPECT_EQ(std::hash<decimal>{}(d("1.500")), std::hash<decimal>{}(d("1.5")));
  std::unordered_set<decimal> set{d("2.0"), d("2"), d("2.00"), d("-0"), decimal(0)};
  EXPECT_EQ(set.size(), 2u);
}

TEST(DecimalTest, ExactArithmeticKeepsTheScale) {
  EXPECT_EQ((d("1.5") + d("1.50")).to_string(), "3.00");
  EXPECT_EQ((d("1.0") * d("10.0")).to_string(), "10.00");
  EXPECT_EQ((d("0.1") + d("0.2")).to_string(), "0.3");
  EXPECT_EQ((d("3") - d("5")).to_string(), "-2");
  EXPECT_EQ((d("-1.25") * d("-4")).to_string(), "5.00");
  EXPECT_EQ((d("1.00") - d("1")).to_string(), "0.00");
  // Division keeps the exact quotient at the smallest scale the operands allow.
  EXPECT_EQ((d("1") / d("4")).to_string(), "0.25");
  EXPECT_EQ((d("1.00") / d("1")).to_string(), "1.00");
  EXPECT_EQ((d("1") / d("0.5")).to_string(), "2");
  EXPECT_EQ((d("120000000000") / d("10000000000.00000000000")).to_string(), "12");
  EXPECT_EQ((d("-7.5") / d("2.5")).to_string(), "-3");
  // Remainders take the dividend's sign and the finer scale.
  EXPECT_EQ((d("10000000005") % d("10000000000.00000000000")).to_string(), "5.00000000000");
  EXPECT_EQ((d("-7") % d("3")).to_string(), "-1");
  EXPECT_EQ((d("7.5") % d("2")).to_string(), "1.5");
  // Exact 29-digit results are kept whole.
  EXPECT_EQ((d("7922816251426433759354395033.4") + d("0.1")).to_string(), "7922816251426433759354395033.5");
  EXPECT_EQ((d("3961408125713216879677197516.7") * d("2.0")).to_string(), "7922816251426433759354395033.4");
  EXPECT_EQ((d("1.0000000000000000000000000000") + d("0.0000000000000000000000000005")).to_string(),
            "1.0000000000000000000000000005");
}

TEST(DecimalTest, InexactResultsRoundHalfToEven) {
  const op_row rows[] = {
      {"1", '/', "3", "0.3333333333333333333333333333"},
      {"2", '/', "3", "0.6666666666666666666666666667"},
      {"10", '/', "3", "3.3333333333333333333333333333"},
      {"1", '/', "7", "0.1428571428571428571428571429"},
      {"0.3333333333333333333333333333", '*', "10000000000.00000000000", "3333333333.3333333333333333330"},
      {"0.3333333333333333333333333333", '*', "10000000000", "3333333333.3333333333333333330"},
      // Half to even at the last kept digit, in both directions.
      {"10000000000000000000000000000", '+', "0.5", "10000000000000000000000000000"},
      {"10000000000000000000000000001", '+', "0.5", "10000000000000000000000000002"},
      {"8.000000000000000000000000000", '+', "0.0000000000000000000000000005", "8.000000000000000000000000000"},
      {"8.000000000000000000000000001", '+', "0.0000000000000000000000000005", "8.000000000000000000000000002"},
      // Rounding up to 2^96 gives up one more digit.
      {"7922816251426433759354395033.5", '+', "0.05", "7922816251426433759354395034"},
      // Below the smallest step the result is zero, never negative zero.
      {"0.0000000000000000000000000001", '*', "0.1", "0.0000000000000000000000000000"},
      {"-0.0000000000000000000000000001", '*', "0.1", "0.0000000000000000000000000000"},
      {"0.0000000000000000000000000001", '/', "3", "0"},
      {"5", '/', "0.0000000000000000000000000001", "50000000000000000000000000000"},
  };
  expect_rows(rows);
}

// The scales of zero products, inexact quotients and small remainders show in texts and saved
// forms, so they follow the runtime's rules exactly.
TEST(DecimalTest, ScalesOfZerosQuotientsAndRemainders) {
  const op_row rows[] = {
      // A zero product: scale 0 beside a coefficient wider than 32 bits, or when both fit in
      // 32 bits and the scales add up to more than 47; otherwise the scales add (at most 28).
      {"0.000000000000000000000000", '*', "9999999999999999999999", "0"},
      {"0.00", '*', "4294967296", "0"},
      {"-4294967296.0", '*', "0.0", "0"},
      {"0.00", '*', "4294967295", "0.00"},
      {"0.00", '*', "-5.0", "0.000"},
      {"0.0000000000000000000000000000", '*', "0.0000000000000000001", "0.0000000000000000000000000000"},
      {"0.0000000000000000000000000000", '*', "0.00000000000000000001", "0"},
      // Nonzero products that underflow follow the same split.
      {"0.0000000000000000000000000001", '*', "0.0000000000000000001", "0.0000000000000000000000000000"},
      {"0.0000000000000000000000000001", '*', "0.00000000000000000001", "0"},
      {"0.0000000000000000000000000001", '*', "0.0000000000004294967296", "0.0000000000000000000000000000"},
      // A quotient that is not whole at the operands' own scale drops its trailing zeros;
      // one that is keeps that scale.
      {"10000000000000000000000000185", '/', "2.3", "4347826086956521739130434863"},
      {"1", '/', "237", "0.00421940928270042194092827"},
      {"-0.0000000000000000000000000001", '/', "3", "0"},
      {"1.0", '/', "0.16", "6.25"},
      {"1.00", '/', "1", "1.00"},
      {"12.00", '/', "4", "3.00"},
      {"0.00", '/', "7", "0.00"},
      {"1000", '/', "0.8", "1250"},
      // A dividend smaller than the divisor is the remainder, unchanged.
      {"754", '%', "-10000000000000000.1", "754"},
      {"-1.50", '%', "7", "-1.50"},
      {"0.0", '%', "0.001", "0.0"},
      {"0.0000000000000000000000000001", '%', "79228162514264337593543950335", "0.0000000000000000000000000001"},
      // Otherwise the remainder has the finer scale; equal sizes give zero at that scale.
      {"5", '%', "-5.00", "0.00"},
      {"-5.00", '%', "5", "0.00"},
      {"7.5", '%', "2", "1.5"},
      {"10", '%', "0.3", "0.1"},
  };
  expect_rows(rows);
}

TEST(DecimalTest, OverflowIsAResultNeverAnException) {
  const decimal max = decimal::max_value();
  EXPECT_FALSE(decimal::checked_add(max, decimal(1)));
  EXPECT_FALSE(decimal::checked_sub(decimal::min_value(), d("0.5") + d("0.5")));
  EXPECT_FALSE(decimal::checked_mul(max, d("1.1")));
  EXPECT_FALSE(decimal::checked_mul(d("10000000000"), d("10000000000000000000")));
  EXPECT_FALSE(decimal::checked_div(max, d("0.5")));
  EXPECT_FALSE(decimal::checked_div(decimal(1), decimal(0)));
  EXPECT_FALSE(decimal::checked_mod(decimal(1), decimal(0)));
  // Rounding up at the top of the range overflows too.
  EXPECT_FALSE(decimal::checked_add(max, d("0.5")));
  EXPECT_EQ(text(decimal::checked_add(max, d("0.4"))), "79228162514264337593543950335");
  EXPECT_EQ(text(decimal::checked_mul(max, d("1.0"))), "79228162514264337593543950335");

  // The operators saturate instead.
  EXPECT_EQ(max + decimal(1), max);
  EXPECT_EQ(decimal::min_value() * decimal(2), decimal::min_value());
  EXPECT_EQ(decimal(-3) / decimal(0), decimal::min_value());
  EXPECT_EQ(decimal(0) / decimal(0), decimal(0));
  EXPECT_EQ(decimal(5) % decimal(0), decimal(0));
}

TEST(DecimalTest, RoundingToIntegersAndPlaces) {
  struct row {
    const char* in;
    const char* floor;
    const char* ceiling;
    const char* truncate;
    const char* round;
  };
  const row rows[] = {
      {"2.5", "2", "3", "2", "2"},        {"3.5", "3", "4", "3", "4"},     {"-2.5", "-3", "-2", "-2", "-2"},
      {"-0.5", "-1", "0", "0", "0"},      {"0.7", "0", "1", "0", "1"},      {"2.00", "2", "2", "2", "2"},
      {"-3.5", "-4", "-3", "-3", "-4"},   {"7", "7", "7", "7", "7"},        {"2.5000000001", "2", "3", "2", "3"},
  };
  for (const auto& r : rows) {
    const decimal v = d(r.in);
    EXPECT_EQ(v.floor().to_string(), r.floor) << r.in;
    EXPECT_EQ(v.ceiling().to_string(), r.ceiling) << r.in;
    EXPECT_EQ(v.truncate().to_string(), r.truncate) << r.in;
    EXPECT_EQ(v.round().to_string(), r.round) << r.in;
  }
  EXPECT_EQ(d("1.2345").round(2).to_string(), "1.23");
  EXPECT_EQ(d("1.235").round(2).to_string(), "1.24");
  EXPECT_EQ(d("1.225").round(2).to_string(), "1.22");
  EXPECT_EQ(d("1.5").round(2).to_string(), "1.5");
  EXPECT_EQ(d("2.5").round_away_from_zero().to_string(), "3");
  EXPECT_EQ(d("-2.5").round_away_from_zero().to_string(), "-3");
  EXPECT_EQ(d("1.500").normalized().to_string(), "1.5");
  EXPECT_EQ(d("20.00").normalized().to_string(), "20");
}

TEST(DecimalTest, FloatsBecomeSevenSignificantDigits) {
  struct row {
    float in;
    const char* out;
  };
  const row rows[] = {
      {1.2f, "1.2"},
      {1.0e20f, "100000000000000000000"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.3333333"},
      {-2.5f, "-2.5"},
      {100.0f, "100"},
      {123456789.0f, "123456800"},
      {1.5e-10f, "0.00000000015"},
      {1.0e-30f, "0"},
      {0.0f, "0"},
  };
  for (const auto& r : rows) EXPECT_EQ(text(decimal::from_float(r.in)), r.out) << r.in;
  EXPECT_FALSE(decimal::from_float(3.0e38f));
  EXPECT_FALSE(decimal::from_float(0x1p96f));  // 2^96 is one past the largest coefficient
  EXPECT_EQ(text(decimal::from_float(0x1.fffffep95f)), "79228160000000000000000000000");
  EXPECT_FALSE(decimal::from_float(1.0e29f));
  EXPECT_FALSE(decimal::from_float(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(decimal::from_float(std::numeric_limits<float>::infinity()));

  EXPECT_EQ(text(decimal::from_double(0.1)), "0.1");
  EXPECT_EQ(text(decimal::from_double(1.0 / 3.0)), "0.333333333333333");
  EXPECT_EQ(text(decimal::from_double(1e15)), "1000000000000000");
  EXPECT_FALSE(decimal::from_double(1e300));
  EXPECT_FALSE(decimal::from_double(-0x1p96));
}

// Conversions from binary: a float's exact value rounded once to 7 significant digits, a
// double's value scaled by a power of ten as a double and then rounded to 15, or to 28 places
// where that keeps fewer; trailing zeros go, except the one a float always keeps when the
// rounding carries into the next power of ten, and a double only for some binary exponents.
TEST(DecimalTest, BinaryValuesRoundOnceAndKeepTheCarrysZero) {
  struct row {
    double in;
    bool is_float;
    const char* out;
  };
  const row rows[] = {
      // Far below the smallest step: zero, never a read past a table.
      {6.37e-89, false, "0"},
      {1e-300, false, "0"},
      {-5e-324, false, "0"},
      {1e-45, true, "0"},
      {4.9e-29, false, "0"},
      {5.1e-29, false, "0.0000000000000000000000000001"},
      // One rounding: to 7 digits first would leave exactly half a step, and 0.
      {5.00000002e-29f, true, "0.0000000000000000000000000001"},
      {-5.00000002e-29, false, "-0.0000000000000000000000000001"},
      {0x1.41d00ep-75f, true, "0.0000000000000000000000332747"},  // 3.32746547e-23
      {0x1.88393p-75f, true, "0.0000000000000000000000405549"},   // 4.05549479e-23
      {1.23456789012345e-20, false, "0.0000000000000000000123456789"},
      // A float's carry into the next power of ten keeps one zero; a double's keeps one where
      // the scaled value needed a further factor of ten (the double below 0.001 and below 1e-7,
      // itself 9.99999999999999955e-8) and none where it did not (1e-7, 99999.99999999999).
      {0.01f, true, "0.010"},
      {0.0001f, true, "0.00010"},
      {1e-21f, true, "0.0000000000000000000010"},
      {1e-6, false, "0.000001"},
      {1e-7, false, "0.0000001"},
      {std::bit_cast<double>(0x3e7ad7f29abcaf47ull), false, "0.00000010"},
      {1e-12, false, "0.000000000001"},
      {-1e-12, false, "-0.000000000001"},
      {0.0009999999999999999, false, "0.0010"},
      {99999.99999999999, false, "100000"},
      {1e-27, false, "0.000000000000000000000000001"},
      // A double's last digit is the scaled double's rounding: exactly 0.06523799896240234375.
      {std::bit_cast<double>(0x3fb0b37000000000ull), false, "0.0652379989624024"},
      // Exact or rounded down: every trailing zero goes.
      {0.1f, true, "0.1"},
      {1e-3f, true, "0.001"},
      {0.01, false, "0.01"},
      {1e11f, true, "100000000000"},  // 99999997952 carries too, at scale 0
      {1234566.5f, true, "1234566"},  // an exact tie goes to even
      {1234567.5f, true, "1234568"},
  };
  for (const auto& r : rows) {
    const auto v = r.is_float ? decimal::from_float(static_cast<float>(r.in)) : decimal::from_double(r.in);
    EXPECT_EQ(text(v), r.out) << r.in << (r.is_float ? "f" : "");
  }
}

// Every double of the vectors file (tests/framework/core/vectors/README.md) converts as the
// platform's runtime converted it, value and scale.
TEST(DecimalTest, DoublesConvertAsTheRuntimeVectors) {
  const std::string path = tw_test::source_dir() + "/tests/framework/core/vectors/double_to_decimal.tsv";
  std::ifstream in(path);
  ASSERT_TRUE(in) << "cannot read " << path;
  int rows = 0, wrong = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    std::string bits_hex, want;
    int want_scale = -1;
    ASSERT_TRUE(fields >> bits_hex >> want >> want_scale) << "malformed row: " << line;
    ++rows;
    const double v = std::bit_cast<double>(std::stoull(bits_hex, nullptr, 16));
    const auto got = decimal::from_double(v);
    if (got && got->to_string() == want && got->scale() == want_scale) continue;
    if (++wrong <= 20)
      ADD_FAILURE() << bits_hex << ": got " << text(got) << ", want " << want << " (scale " << want_scale << ")";
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(rows, 3318) << "the vectors file is not whole";
}

TEST(DecimalTest, ConversionsOutAreNearestOrChecked) {
  EXPECT_EQ(d("1.2").to_float(), 1.2f);
  EXPECT_EQ(d("0.3333333333333333333333333333").to_double(), 1.0 / 3.0);
  EXPECT_EQ(decimal::max_value().to_float(), 7.9228162514264337593543950335e28f);
  EXPECT_EQ(d("-0.5").to_float(), -0.5f);

  EXPECT_EQ(d("-1.9").to_int64(), -1);
  EXPECT_EQ(d("9223372036854775807.9").to_int64(), INT64_MAX);
  EXPECT_EQ(d("-9223372036854775808").to_int64(), INT64_MIN);
  EXPECT_FALSE(d("9223372036854775808").to_int64());
  EXPECT_FALSE(d("-9223372036854775809").to_int64());
  EXPECT_EQ(d("18446744073709551615").to_uint64(), UINT64_MAX);
  EXPECT_FALSE(d("18446744073709551616").to_uint64());
  EXPECT_FALSE(d("-1").to_uint64());
  EXPECT_EQ(d("-0.5").to_uint64(), 0u);
  EXPECT_EQ(d("2147483647.5").to_int32(), INT32_MAX);
  EXPECT_FALSE(d("2147483648").to_int32());
}

}  // namespace
