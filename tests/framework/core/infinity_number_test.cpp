#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "src/framework/core/decimal.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/util_infinity_number.h"

namespace {

using lib_infinity_number::infinity_number;
using lib_infinity_number::infinity_number_enum;
using lib_infinity_number::util_infinity_number;

decimal d(const char* in_text) { return decimal::parse(in_text).value_or(decimal(-999)); }

infinity_number num(const char* in_text) { return infinity_number(d(in_text)); }

// A number with exactly these groups, in this key order, not normalised.
infinity_number raw(std::vector<std::pair<int, const char*>> in_groups) {
  infinity_number n;
  for (const auto& [g, v] : in_groups) n.set_value(g, d(v));
  return n;
}

// Every stored group by value, in key-list order: {g, v} pairs compared numerically.
void expect_groups(const infinity_number& in_n, std::vector<std::pair<int, const char*>> in_expected) {
  ASSERT_EQ(in_n.index_list().size(), in_expected.size()) << in_n.ToStringDebug();
  for (std::size_t i = 0; i < in_expected.size(); ++i) {
    EXPECT_EQ(in_n.index_list()[i], in_expected[i].first) << in_n.ToStringDebug();
    EXPECT_EQ(in_n.get_value(in_expected[i].first), d(in_expected[i].second))
        << "group " << in_expected[i].first << ": " << in_n.get_value(in_expected[i].first).to_string();
  }
}

util_infinity_number& util() { return util_infinity_number::instance(); }

TEST(InfinityNumberTest, ConstructionSplitsIntoTenDigitGroups) {
  expect_groups(num("1234567890123"), {{0, "4567890123"}, {1, "123"}});
  expect_groups(num("10000000000"), {{0, "0"}, {1, "1"}});
  expect_groups(infinity_number(1.2f), {{0, "1.2"}});
  expect_groups(infinity_number(7), {{0, "7"}});
  // A float beyond one decimal still counts: 3.4e38 is 340,000,000 * B^3.
  const infinity_number huge(3.4e38f);
  EXPECT_EQ(util_infinity_number::instance().convert_to_str(&huge, -1), "3,340000000");
  infinity_number from_huge(1.0e30f);
  EXPECT_TRUE(from_huge.sub(1.0e30f, true));
  EXPECT_TRUE(from_huge.is_empty());
  EXPECT_FALSE(infinity_number().add(std::numeric_limits<float>::infinity(), true));
  EXPECT_EQ(infinity_number().index_list().size(), 0u);
  EXPECT_EQ(infinity_number(decimal(-3)).index_list().size(), 0u);

  // Every caller passes 0 or -1: groups of ten digits, base 1.0 * 10.0 ten times.
  for (int digit : {0, -1}) {
    const infinity_number n = infinity_number::with_digit(digit);
    EXPECT_EQ(n.digit(), 10);
    EXPECT_EQ(n.digit_offset_value().to_string(), "10000000000.00000000000");
  }
  EXPECT_EQ(infinity_number::LIMIT_VALUE, d("100000000000"));

  // A copy of nothing has no store: zero, and nothing changes it.
  infinity_number none(static_cast<const infinity_number*>(nullptr));
  EXPECT_FALSE(none.has_store());
  EXPECT_TRUE(none.is_empty());
  EXPECT_FALSE(none.add(d("5"), true));
  EXPECT_FALSE(none.set_value(0, d("5")));
  EXPECT_FALSE(none.refresh());
  EXPECT_EQ(none.ToString(), "0");
  EXPECT_EQ(none.real_value(), decimal(0));

  // Copies are independent.
  infinity_number a = num("1234567890123");
  infinity_number b(a);
  b.add(d("1"), true);
  EXPECT_EQ(a.get_value(0), d("4567890123"));
  EXPECT_EQ(b.get_value(0), d("4567890124"));
}

TEST(InfinityNumberTest, RefusalsLeaveTheNumberUnchanged) {
  infinity_number n = num("1234567890123");
  infinity_number empty;
  const std::string before = n.ToStringDebug();
  EXPECT_FALSE(n.add(d("0"), true));
  EXPECT_FALSE(n.add(d("-1"), true));
  EXPECT_FALSE(n.add(0.0f, true));
  EXPECT_FALSE(n.add(-1, d("5"), true));
  EXPECT_FALSE(n.add(&empty, true));
  EXPECT_FALSE(n.add(static_cast<const infinity_number*>(nullptr), true));
  EXPECT_FALSE(n.sub(static_cast<infinity_number*>(nullptr), true, true));
  EXPECT_FALSE(n.sub(d("0"), true));
  EXPECT_FALSE(n.sub(1, d("-2"), true));
  for (const char* factor : {"0", "-2", "1", "1.000"}) {
    EXPECT_FALSE(n.multiply(d(factor), true)) << factor;
    EXPECT_FALSE(n.divide(d(factor), true)) << factor;
  }
  EXPECT_FALSE(n.multiply(1.0f, true));
  EXPECT_FALSE(empty.multiply(d("2"), true));
  EXPECT_EQ(n.ToStringDebug(), before);

  // A group result beyond the decimal's range refuses the whole scale, not half of it.
  infinity_number big = raw({{0, "1"}, {1, "9000000000"}});
  EXPECT_FALSE(big.multiply(d("10000000000000000000"), true));
  expect_groups(big, {{0, "1"}, {1, "9000000000"}});
  infinity_number near_max = raw({{0, "79228162514264337593543950000"}});
  EXPECT_FALSE(near_max.add(d("1000"), false));
  expect_groups(near_max, {{0, "79228162514264337593543950000"}});
}

TEST(InfinityNumberTest, SingleGroupAddNormalisesOnlyAboveTheLimit) {
  infinity_number n;
  EXPECT_TRUE(n.add(d("50000000000"), false));
  expect_groups(n, {{0, "50000000000"}});
  EXPECT_TRUE(n.add(d("60000000000"), false));  // 1.1 * 10^11 > LIMIT_VALUE
  expect_groups(n, {{0, "0"}, {1, "11"}});

  // A new group joins the end of the key list; normalisation sorts it.
  EXPECT_TRUE(n.add(3, d("2"), false));
  EXPECT_TRUE(n.add(2, d("5"), false));
  EXPECT_EQ(n.index_list(), (std::vector<int>{0, 1, 3, 2}));
  EXPECT_TRUE(n.refresh());
  EXPECT_EQ(n.index_list(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(InfinityNumberTest, WholeNumberAddLeavesCarriesUntilAsked) {
  infinity_number a = num("9000000000");
  infinity_number b = num("9000000000");
  EXPECT_TRUE(a.add(b, false));
  expect_groups(a, {{0, "18000000000"}});
  EXPECT_TRUE(a.refresh());
  expect_groups(a, {{0, "8000000000"}, {1, "1"}});

  infinity_number c = num("123");
  EXPECT_TRUE(c.add(num("1234567890123"), true));
  expect_groups(c, {{0, "4567890246"}, {1, "123"}});
  // Adding a number to itself doubles it.
  EXPECT_TRUE(c.add(&c, true));
  expect_groups(c, {{0, "9135780492"}, {1, "246"}});

  // A carry into a longer target's group at the limit of its scale drops a zero of it, as the
  // decimal's sum does (it wrapped past 96 bits).
  infinity_number short_one = num("99999999999999999999");
  infinity_number longer = raw({{0, "1"}, {1, "0"}, {2, "792281625.00000000000000000000"}});
  longer.refresh();
  EXPECT_TRUE(short_one.add(longer, true));
  EXPECT_EQ(short_one.get_value(2).to_string(), "792281626.0000000000000000000");
  expect_groups(short_one, {{0, "0"}, {1, "0"}, {2, "792281626"}});
}

TEST(InfinityNumberTest, NormalisationBorrowsMovesFractionsAndCarries) {
  infinity_number n = raw({{0, "-5"}, {1, "2"}});
  n.refresh();
  expect_groups(n, {{0, "9999999995"}, {1, "1"}});

  // A negative total ends as zero, groups left at 0.
  infinity_number m = num("3");
  EXPECT_TRUE(m.sub(0, d("5"), true));
  EXPECT_TRUE(m.is_empty());
  EXPECT_GT(m.index_list().size(), 0u);
  for (int g : m.index_list()) EXPECT_EQ(m.get_value(g), decimal(0)) << g;
  // Also when the negative group is above the positive ones: 5 - 10^20 is no longer 5.
  infinity_number high = num("5");
  EXPECT_TRUE(high.sub(2, d("1"), true));
  EXPECT_TRUE(high.is_empty());
  // A debt above an unnormalised lower group is repaid by it: 99999999999 * B - 5 * B^2.
  infinity_number debt = raw({{2, "-5"}, {1, "99999999999"}});
  debt.refresh();
  EXPECT_EQ(util().convert_to_str(&debt, -1), "2,4/1,9999999999");
  // A borrow that fades out below a positive group far above is only rounding.
  infinity_number far = raw({{0, "-1"}, {5, "7"}});
  far.refresh();
  EXPECT_EQ(util().convert_to_str(&far, -1), "5,7");

  // Group 0 keeps a fraction; a carry from group 0 drops it.
  infinity_number f = raw({{0, "0.25"}, {2, "1.5"}});
  f.refresh();
  expect_groups(f, {{0, "0.25"}, {1, "5000000000"}, {2, "1"}});
  infinity_number c = raw({{0, "12345678901.5"}});
  c.refresh();
  expect_groups(c, {{0, "2345678901"}, {1, "1"}});
}

TEST(InfinityNumberTest, SubtractRefusesOrClampsBelowZero) {
  infinity_number three = num("3");
  infinity_number five = num("5");
  EXPECT_FALSE(three.sub(five, false, true));
  expect_groups(three, {{0, "3"}});
  EXPECT_FALSE(three.sub(d("5"), true));
  EXPECT_TRUE(three.sub(five, true, true));
  EXPECT_EQ(three.index_list().size(), 0u);

  infinity_number n = num("10000000000");
  EXPECT_TRUE(n.sub(d("1"), false));
  expect_groups(n, {{0, "-1"}, {1, "1"}});  // unrepaired until normalised
  n.refresh();
  expect_groups(n, {{0, "9999999999"}, {1, "0"}});
  EXPECT_TRUE(n.sub(1.5f, true));
  expect_groups(n, {{0, "9999999997.5"}, {1, "0"}});
}

TEST(InfinityNumberTest, ScaleByFactors) {
  infinity_number n = num("10000000005");
  EXPECT_TRUE(n.multiply(d("1.5"), true));
  expect_groups(n, {{0, "5000000007.5"}, {1, "1"}});
  infinity_number f = num("10000000005");
  EXPECT_TRUE(f.multiply(1.5f, true));
  expect_groups(f, {{0, "5000000007.5"}, {1, "1"}});

  infinity_number third = num("10000000000");
  EXPECT_TRUE(third.divide(d("3"), false));
  EXPECT_EQ(third.get_value(1).to_string(), "0.3333333333333333333333333333");
  third.refresh();
  expect_groups(third, {{0, "3333333333.333333333333333333"}, {1, "0"}});

  // A result above the limit normalises even when not asked.
  infinity_number g = num("9000000000");
  EXPECT_TRUE(g.multiply(d("20"), false));
  expect_groups(g, {{0, "0"}, {1, "18"}});
  // A number of zero groups answers true and stays as it is.
  infinity_number z = raw({{0, "0"}});
  EXPECT_TRUE(z.multiply(d("2"), true));
  expect_groups(z, {{0, "0"}});
}

TEST(InfinityNumberTest, ZeroTestAndTopGroup) {
  EXPECT_TRUE(infinity_number().is_empty());
  EXPECT_TRUE(raw({{0, "0"}, {3, "0.0"}}).is_empty());
  EXPECT_FALSE(raw({{0, "0.4"}}).is_empty());
  EXPECT_EQ(raw({{0, "0.7"}}).max_digit(), 0);
  EXPECT_EQ(raw({{4, "0.5"}, {2, "1"}, {0, "3"}}).max_digit(), 2);
}

TEST(InfinityNumberTest, ResetAndClone) {
  infinity_number n = num("1234567890123");
  EXPECT_TRUE(n.reset(d("42")));
  expect_groups(n, {{0, "42"}});
  EXPECT_TRUE(n.reset(d("-1")));
  EXPECT_EQ(n.index_list().size(), 0u);

  infinity_number src = raw({{3, "7"}, {0, "0"}, {1, "2"}});
  EXPECT_TRUE(n.clone(src));
  expect_groups(n, {{3, "7"}, {1, "2"}});  // zero groups are not copied; the order is kept
  EXPECT_TRUE(n.clone(n));
  expect_groups(n, {{3, "7"}, {1, "2"}});
  infinity_number empty;
  EXPECT_FALSE(n.clone(empty));
  EXPECT_EQ(n.index_list().size(), 0u);
}

TEST(InfinityNumberTest, CompareByTopGroupThenWholeParts) {
  using R = infinity_number_enum;
  struct row {
    const char* src;
    const char* target;
    infinity_number_enum::compare_result out;
  };
  const row rows[] = {
      {"0.5", "0.3", R::SAME},
      {"100000000000000000000", "99999999999999999999", R::BIG},  // max_digit 2 against 1
      {"1234567890123", "1234567890124", R::SMALL},
      {"1234567890123", "1234567890123", R::SAME},
      {"5", "0", R::BIG},  // against a number without groups
      {"0", "0", R::SAME},
      {"0.5", "0", R::SAME},
      {"0", "7", R::SMALL},
  };
  for (const auto& r : rows) {
    infinity_number a = num(r.src), b = num(r.target);
    EXPECT_EQ(util().compare(&a, &b), r.out) << r.src << " vs " << r.target;
  }
  infinity_number a = num("5");
  EXPECT_EQ(util().compare(nullptr, &a), R::NONE);
  EXPECT_EQ(util().compare(&a, nullptr), R::BIG);

  // Both key lists end sorted.
  infinity_number x = raw({{2, "1"}, {0, "5"}});
  infinity_number y = raw({{1, "3"}, {0, "1"}});
  EXPECT_EQ(util().compare(&x, &y), R::BIG);
  EXPECT_EQ(x.index_list(), (std::vector<int>{0, 2}));
  EXPECT_EQ(y.index_list(), (std::vector<int>{0, 1}));
}

// Long numbers alike but for one group: the first group that differs decides, wherever it lies
// (inline and heap-held groups alike), and a lower group never outweighs a higher one.
TEST(InfinityNumberTest, CompareFindsTheOneGroupThatDiffers) {
  using R = infinity_number_enum;
  const auto make = [](int in_groups, int in_changed, std::int64_t in_delta) {
    std::string saved;
    for (int g = in_groups - 1; g >= 0; --g) {
      const std::int64_t v = 5000000000LL + g * 1000 + (g == in_changed ? in_delta : 0);
      saved += (saved.empty() ? "" : "/") + std::to_string(g) + "," + std::to_string(v);
    }
    return *util().convert_from_str(saved);
  };
  for (const int groups : {2, 4, 5, 7, 8, 9, 12, 16, 17, 30, 31, 33, 40}) {
    const infinity_number base = make(groups, -1, 0);
    for (int g = 0; g < groups; ++g) {
      const infinity_number more = make(groups, g, 1), less = make(groups, g, -1);
      EXPECT_EQ(util().compare(&more, &base), R::BIG) << groups << " groups, group " << g;
      EXPECT_EQ(util().compare(&base, &more), R::SMALL) << groups << " groups, group " << g;
      EXPECT_EQ(util().compare(&less, &base), R::SMALL) << groups << " groups, group " << g;
      if (g > 0) {
        // Group g higher, every group below it lower: still the larger.
        infinity_number mixed = make(groups, g, 1);
        for (int low = 0; low < g; ++low) mixed.set_value(low, decimal(1));
        mixed.refresh();
        EXPECT_EQ(util().compare(&mixed, &base), R::BIG) << groups << " groups, group " << g;
      }
    }
    const infinity_number same = make(groups, -1, 0);
    EXPECT_EQ(util().compare(&same, &base), R::SAME) << groups << " groups";
  }
}

TEST(InfinityNumberTest, RealValueRatioDifferenceQuotient) {
  EXPECT_EQ(num("1234567890123").real_value(), d("1234567890123"));
  EXPECT_EQ(num("100000000050000000007").real_value(), d("100000000050000000007"));
  // Beyond the decimal's range the value saturates instead of failing.
  EXPECT_EQ(raw({{3, "1"}}).real_value(), decimal::max_value());

  infinity_number fifty = num("50"), two_hundred = num("200"), zero;
  EXPECT_FLOAT_EQ(util().calc_ratio(&fifty, &two_hundred), 0.25f);
  EXPECT_EQ(util().calc_ratio(&fifty, &zero), 0.0f);
  EXPECT_EQ(util().calc_ratio(nullptr, &two_hundred), 0.0f);
  // Late-game hit points: gauges keep working at any size.
  infinity_number cur = raw({{40, "1"}}), max = raw({{40, "4"}});
  EXPECT_FLOAT_EQ(util().calc_ratio(&cur, &max), 0.25f);
  infinity_number half = raw({{39, "5000000000"}}), one = raw({{40, "1"}});
  EXPECT_FLOAT_EQ(util().calc_ratio(&half, &one), 0.5f);
  EXPECT_FLOAT_EQ(util().calc_ratio(&one, &one), 1.0f);

  infinity_number three = num("3"), five = num("5");
  auto diff = util().sub(&three, &five);
  ASSERT_TRUE(diff);
  EXPECT_TRUE(diff->is_empty());
  diff = util().sub(&five, &three);
  expect_groups(*diff, {{0, "2"}});
  expect_groups(three, {{0, "3"}});
  EXPECT_FALSE(util().sub(nullptr, &three));

  infinity_number ten_digits = num("10000000000"), four = num("4");
  auto q = util().divide(&ten_digits, &four);
  ASSERT_TRUE(q);
  expect_groups(*q, {{0, "2500000000"}, {1, "0"}});
  EXPECT_FALSE(util().divide(&four, nullptr));
  auto unchanged = util().divide(&four, &zero);
  expect_groups(*unchanged, {{0, "4"}});
  // A divisor beyond one decimal: 10^60 / (2 * 10^30) = 5 * 10^29.
  infinity_number huge = raw({{6, "1"}}), divisor = raw({{3, "2"}});
  q = util().divide(&huge, &divisor);
  ASSERT_TRUE(q);
  EXPECT_EQ(util().convert_to_str(q.get(), -1), "2,5000000000");
}

}  // namespace
