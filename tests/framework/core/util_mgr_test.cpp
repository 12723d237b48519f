/*
 * Pins down the helpers of one shared utility object: number texts, rounding, field parsing,
 * argument lists, random draws and operations on scene objects. Plain values go through u(), while
 * the scene tests build on core_fixture, whose frames call lets delayed disposal happen. Float
 * texts are compared with fixed rows and then, over many random values, with a reference that
 * finds ties by exact integer arithmetic. The random test seeds the shared generator before it
 * compares sequences, since any earlier draw would shift them. Many cases fix the answer for null,
 * empty or wrongly typed input, because callers rely on getting a value back.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/framework/core/core_fixture.h"
#include "tests/framework/core/exact_integer.h"
#include "src/framework/core/custom_callback.h"
#include "src/services/game/game_enum.h"
#include "src/framework/core/game_random.h"
#include "src/framework/core/util_mgr.h"
#include "tests/support/expect_error.h"

namespace {

util_mgr& u() { return util_mgr::instance(); }

TEST(UtilMgrTest, NumberTexts) {
  EXPECT_EQ(u().str_num(std::int64_t{999}), "999");
  EXPECT_EQ(u().str_num(std::int64_t{1000}), "1,000");
  // A negative number keeps its digits but gets no separators.
  EXPECT_EQ(u().str_num(std::int64_t{-5000}), "-5000");
  EXPECT_EQ(u().str_num(std::uint64_t{18446744073709551615u}), "18,446,744,073,709,551,615");
  // From a thousand on, the grouped text drops the fraction without rounding; the smaller 12.5
  // below keeps it.
  EXPECT_EQ(u().str_num(1234.9f), "1,234");
  EXPECT_EQ(u().str_num(12.5f), "12.5");
  EXPECT_EQ(u().str_num(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(u().str_num(std::string_view("1234567")), "1,234,567");
  // Texts are grouped like numbers, and short or empty ones come back as they are.
  EXPECT_EQ(u().str_num(std::string_view("123")), "123");
  EXPECT_EQ(u().str_num(std::string_view("")), "");
  EXPECT_EQ(u().str_money(std::int64_t{1234567}), "$1,234,567");
  // The money text also cuts the fraction off.
  EXPECT_EQ(u().str_money(1234.5), "$1,234");
  EXPECT_EQ(u().str_percent(0.0f, true), "0%");
  EXPECT_EQ(u().str_percent(0.0f, false), "0");
  EXPECT_EQ(u().str_percent(0.125f, true), "12.5%");
}

// The general float text: seven significant digits, fixed from 1E-04 up to below 1E+07,
// trailing zeros dropped; an exact tie at the eighth digit rounds away from zero.
TEST(UtilMgrTest, FloatTexts) {
  // 123456.25 has eight digits and ends in an exact tie, so it becomes 123456.3 where ties to even
  // would give 123456.2. The largest float is no tie, although its literal ends in 5: the stored
  // value is 3.40282346...E+38 and rounds down.
  const struct {
    float in;
    const char* out;
  } cases[] = {
      {16388445.0f, "1.638845E+07"}, {123456.25f, "123456.3"},     {-123456.25f, "-123456.3"},
      {1234566.5f, "1234567"},       {1234.5625f, "1234.563"},     {0.11328125f, "0.1132813"},
      {2999998.5f, "2999999"},       {1999999.5f, "2000000"},      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"}, {1.0e7f, "1E+07"},            {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},           {1.0f / 3.0f, "0.3333333"},   {-0.0f, "0"},
      {1.0e-45f, "1.401298E-45"},    {3.4028235e38f, "3.402823E+38"}, {100.0f, "100"},
  };
  for (const auto& c : cases) EXPECT_EQ(util_mgr::str_float(c.in), c.out) << c.in;
  EXPECT_EQ(util_mgr::str_float(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(util_mgr::str_float(-std::numeric_limits<float>::infinity()), "-Infinity");
}

// True when 2 * in_value is exactly in_odd * 10^in_pow10 (in_value > 0).
bool twice_is(float in_value, std::uint64_t in_odd, int in_pow10) {
  int e = 0;
  // A float has 24 significant bits, so the scaled fraction is a whole number and nothing is lost.
  // After the next line the value is m * 2^e; for 1.0 that is m = 2^23 and e = -23.
  const auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(in_value, &e), 24));
  e -= 24;
  exact_integer left = exact_integer::of(2 * m), right = exact_integer::of(in_odd);
  // Negative powers of two and ten are multiplied into the opposite side, so both sides stay whole
  // numbers. For 1.0 with in_odd 2 and power 0, the left side is 2 * 2^23 and the right side 2
  // shifted by 23, which are equal.
  if (e > 0) left.shl(e);
  if (e < 0) right.shl(-e);
  if (in_pow10 < 0) left.mul_pow10(-in_pow10);
  if (in_pow10 > 0) right.mul_pow10(in_pow10);
  return compare(left, right) == 0;
}

// The C library's correctly rounded "%.7g" (ties to even), with the ties it rounded down moved
// up, away from zero.
std::string reference_float_text(float in_value, bool& out_tie) {
  out_tie = false;
  if (in_value == 0.0f) return "0";
  const float a = std::fabs(in_value);
  char buf[64];
  // Six places after the point make seven significant digits, and the widening to double is exact,
  // so the library rounds the float's true value.
  std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(a));
  // Collects the seven digits as one integer, with the point skipped: 1.234562e+05 becomes
  // 1234562.
  std::uint64_t digits = 0;
  for (const char* c = buf; *c != 'e'; ++c) {
    if (*c != '.') digits = digits * 10 + static_cast<std::uint64_t>(*c - '0');
  }
  // The power of ten of the last digit, so the shown value is digits * 10^unit. For exponent 5 the
  // unit is -1, and 1234562 stands for 123456.2.
  const int unit = std::atoi(std::strchr(buf, 'e') + 1) - 6;
  double shown = a;
  // Halfway to the next number up means that twice the value equals (2 * digits + 1) * 10^unit.
  // For 123456.25 both sides are 246912.5, so it is a tie that went down. A tie the library
  // already rounded up does not match here and needs no correction.
  out_tie = twice_is(a, 2 * digits + 1, unit);
  // Takes the upper neighbour, 1234563e-1 in the example, which the format below then prints as it
  // stands.
  if (out_tie) shown = std::strtod((std::to_string(digits + 1) + "e" + std::to_string(unit)).c_str(), nullptr);
  // This format switches between fixed and exponent form at the same limits as the text under test
  // and drops trailing zeros itself.
  std::snprintf(buf, sizeof buf, "%.7g", shown);
  std::string text = in_value < 0 ? "-" : "";
  for (const char* c = buf; *c != 0; ++c) text += *c == 'e' ? 'E' : *c;
  return text;
}

TEST(UtilMgrTest, RandomFloatTextsRoundToNearestWithTiesAway) {
  // The engine's sequence is fixed by the C++ standard, so a fixed seed gives the same draws on
  // every run and a failing value can be reproduced.
  std::mt19937_64 rng(1806);
  int ties = 0;
  for (int i = 0; i < 100000; ++i) {
    // One draw steers the whole round: the remainder by 3 picks the kind of value, bit 3 the
    // variant and bit 4 the sign.
    const auto pick = rng();
    float v = 0.0f;
    switch (pick % 3) {
      case 0: {  // any finite float
        auto bits = static_cast<std::uint32_t>(rng());
        // An exponent field of all ones means infinity or NaN. Clearing its top bit makes the
        // value finite and leaves sign and fraction alone.
        if ((bits & 0x7F800000u) == 0x7F800000u) bits &= 0xBFFFFFFFu;
        std::memcpy(&v, &bits, sizeof v);
        break;
      }
      case 1:  // eight digits with a last 5 nearby: n + 0.5 below 2^23, or integers from 10^7
        // The largest values are 8388607.5 and 16777215. Floats below 2^23 still have a half step
        // and whole numbers below 2^24 are exact, so the conversion does not round the fifth away.
        v = (pick & 8) != 0 ? static_cast<float>(1000000 + rng() % 7388608) + 0.5f
                            : static_cast<float>(10000000 + rng() % 6777216);
        break;
      default:  // short binary fractions, whose decimals end early
        // A whole number below 2^24 divided by a power of two from 2^0 to 2^39, which a float
        // holds exactly.
        v = std::ldexp(static_cast<float>(rng() % 16777216), -static_cast<int>(rng() % 40));
        break;
    }
    if ((pick & 16) != 0) v = -v;
    bool tie = false;
    const std::string want = reference_float_text(v, tie);
    ties += tie ? 1 : 0;
    // Hexadecimal output shows the exact float, which a rounded decimal would hide.
    ASSERT_EQ(util_mgr::str_float(v), want) << std::hexfloat << v;
  }
  EXPECT_GT(ties, 5000);  // the rule under test is exercised, not just the plain roundings
}

TEST(UtilMgrTest, RoundingHalvesToEven) {
  const struct {
    float in;
    // Counts the decimal places to keep: 0.125 at two places is a tie and goes to the even 0.12.
    int digit;
    float out;
  } cases[] = {{2.5f, 0, 2.0f}, {3.5f, 0, 4.0f}, {-2.5f, 0, -2.0f}, {2.6f, 0, 3.0f}, {-2.6f, 0, -3.0f},
               {0.125f, 2, 0.12f}, {1.0e-45f, 3, 0.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(u().convert_decimal_point(c.in, c.digit), c.out) << c.in;
  EXPECT_EQ(u().convert_to_long(2.5f), 2);
  EXPECT_EQ(u().convert_to_long(-3.5f), -4);
  // A value beyond the 64-bit range stops at the maximum instead of overflowing.
  EXPECT_EQ(u().convert_to_long(1e30f), std::numeric_limits<std::int64_t>::max());
}

TEST(UtilMgrTest, Wrappers) {
  EXPECT_EQ(u().str_bracket_line("a"), "- a -");
  // An empty text still gets its brackets here, whereas the bold wrapper below returns it empty.
  EXPECT_EQ(u().str_bracket_hard(""), "<>");
  EXPECT_EQ(u().str_bold(""), "");
  EXPECT_EQ(u().str_bold("x"), "<b=>x</b>");
  EXPECT_EQ(u().str_color("x", "#FF0000"), "<color=#FF0000>x</color>");
  // An empty colour, like a size of 0 below, means no tag at all.
  EXPECT_EQ(u().str_color("x", ""), "x");
  EXPECT_EQ(u().str_size("x", 0), "x");
  EXPECT_EQ(u().str_size("x", 20), "<size=20>x</size>");
  // Each comma becomes a point, not just the first one.
  EXPECT_EQ(u().check_exception_decimal("1,5,0"), "1.5.0");
}

TEST(UtilMgrTest, AnswerFieldReadersFallBackToTheDefault) {
  // Each entry is one kind of field: padded, trailing letter, empty, signed, not 0 or 1, true,
  // fractional, and too large for 32 bits. Index 8 is then the first one outside.
  const std::vector<std::string> row{" 12 ", "12a", "", "+7", "2", "1", "1.5", "99999999999"};
  EXPECT_EQ(u().convert_to_int(row, 0, -1), 12);
  EXPECT_EQ(u().convert_to_int(row, 1, -1), -1);
  EXPECT_EQ(u().convert_to_int(row, 2, -1), -1);
  EXPECT_EQ(u().convert_to_int(row, 3, -1), 7);
  EXPECT_EQ(u().convert_to_int(row, 7, -1), -1);  // beyond 32 bits
  EXPECT_EQ(u().convert_to_long(row, 7, -1), 99999999999);
  EXPECT_EQ(u().convert_to_int(row, 8, -1), -1);
  EXPECT_EQ(u().convert_to_int(row, -1, -1), -1);
  EXPECT_EQ(u().convert_to_int(std::shared_ptr<std::vector<std::string>>(), 0, 5), 5);
  // A 2 does not count as true, though it is not zero.
  EXPECT_FALSE(u().convert_to_bool(row, 4));
  EXPECT_TRUE(u().convert_to_bool(row, 5));
  EXPECT_FALSE(u().convert_to_bool(row, 50));
  EXPECT_FLOAT_EQ(u().convert_to_float(row, 6, 0.0f), 1.5f);
  // The comma is not taken as a decimal sign, so the whole text is refused and not cut to 1.
  EXPECT_FLOAT_EQ(u().convert_to_float("1,5", -1.0f), -1.0f);
  // Only one sign is accepted in front of the digits.
  EXPECT_EQ(u().convert_to_int("--3", 4), 4);
  EXPECT_EQ(u().convert_to_int("+-3", 4), 4);
}

enum class sample_enum : int { A = 0, B = 1 };

TEST(UtilMgrTest, ArgumentListsAnswerEmptyValuesInsteadOfFailing) {
  auto list = u().make_obj_list(3, "text", std::any(), sample_enum::B, engine::color::red());
  ASSERT_EQ(list->size(), 5u);
  // Without arguments there is no list at all, not an empty one.
  EXPECT_EQ(u().make_obj_list(), nullptr);
  EXPECT_EQ(u().convert_to_type<int>(list, 0, -1), 3);
  EXPECT_EQ(u().convert_to_type<std::string>(list, 1, "d"), "text");
  EXPECT_EQ(u().convert_to_type<int>(list, 2, -1), 0);           // empty item: the empty value
  EXPECT_EQ(u().convert_to_type<int>(list, 9, -1), -1);          // outside: the default
  EXPECT_EQ(u().convert_to_type<int>(obj_list(), 0, -1), -1);    // no list: the default
  EXPECT_EQ(u().convert_to_type<sample_enum>(list, 3, sample_enum::A), sample_enum::B);
  // A boxed int can be read as an enum, even for 3, which has no named enumerator.
  EXPECT_EQ(u().convert_to_type<sample_enum>(list, 0, sample_enum::A), static_cast<sample_enum>(3));
  // A wrong element type answers the type's empty value.
  EXPECT_EQ(u().convert_to_type<float>(list, 1, 9.0f), 0.0f);
  // The stored type has to match exactly: the boxed int 3 is not widened to 64 bits, so the answer
  // is the empty value 0 and not the default 9.
  EXPECT_EQ(u().convert_to_type<std::int64_t>(list, 0, 9), 0);
  EXPECT_EQ(u().convert_to_type<engine::color>(list, 0, engine::color::white()), engine::color(0, 0, 0, 0));
  EXPECT_EQ(u().convert_to_type<engine::color>(list, 4, engine::color::white()), engine::color::red());
  EXPECT_EQ(u().convert_to_type<std::shared_ptr<std::string>>(list, 0, nullptr), nullptr);
}

// The checked read every caller uses: the same answers where the value is there or cannot be,
// and a line naming the position and both types where the caller boxed another type.
TEST(UtilMgrTest, UnpackNamesAWrongTypeAndAnswersTheDefault) {
  // Position 4 holds a boxed null pointer, which differs from the empty box at position 2: it has
  // a type of its own.
  auto list = u().make_obj_list(3, "text", std::any(), sample_enum::B, nullptr, 2.5f);
  EXPECT_EQ(u().unpack<int>(list, 0, -1), 3);
  EXPECT_EQ(u().unpack<std::string>(list, 1, "d"), "text");
  EXPECT_EQ(u().unpack<int>(list, 2, -1), 0);              // empty box: the empty value
  EXPECT_EQ(u().unpack<int>(list, 9, -1), -1);             // outside: the default
  EXPECT_EQ(u().unpack<int>(obj_list(), 0, -1), -1);       // no list: the default
  EXPECT_EQ(u().unpack<sample_enum>(list, 3, sample_enum::A), sample_enum::B);
  EXPECT_EQ(u().unpack<sample_enum>(list, 0, sample_enum::A), static_cast<sample_enum>(3));
  EXPECT_EQ(u().unpack<std::shared_ptr<std::string>>(list, 4, nullptr), nullptr);  // a boxed null
  // The boxed null also reads as an empty callback, without an error line.
  EXPECT_FALSE(u().unpack<logic::enums::callback_with_obj>(list, 4, nullptr));
  {
    tw_test::expect_error wrong("util_mgr: parameter 5 is float, not int");
    // The default -1 comes back here, where convert_to_type would answer the type's empty value 0.
    EXPECT_EQ(u().unpack<int>(list, 5, -1), -1);
  }
  {
    tw_test::expect_error wrong("util_mgr: parameter 4 is decltype(nullptr), not bool");
    // A default of true tells the two answers apart, since the empty value of a bool is false.
    EXPECT_TRUE(u().unpack<bool>(list, 4, true));
  }
}

TEST(UtilMgrTest, ClampsAndInterpolation) {
  EXPECT_EQ(u().find_value(12.0f, 10.0f, 5.0f), 5.0f);  // crossed bounds: float and int answer max
  EXPECT_EQ(u().find_value(12, 10, 5), 5);
  EXPECT_EQ(u().find_value(12.0, 10.0, 5.0), 10.0);     // double and 64-bit answer min
  EXPECT_EQ(u().find_value(std::int64_t{12}, std::int64_t{10}, std::int64_t{5}), 10);
  EXPECT_EQ(u().find_value(3, 0, 5), 3);
  // A factor above 1 is not clamped and runs past the end value: 1.5 * 10 = 15.
  EXPECT_FLOAT_EQ(u().interpolate(0.0f, 10.0f, 1.5f), 15.0f);
  // The int form cuts the result: 9.9 becomes 9.
  EXPECT_EQ(u().interpolate(0, 10, 0.99f), 9);
  // The range from 10 to 10 is empty and would divide by zero, so the start value is the answer.
  EXPECT_EQ(u().interpolate(0.0f, 10.0f, 10.0f, 10.0f, 50.0f), 0.0f);
  EXPECT_FLOAT_EQ(u().interpolate(0.0f, 10.0f, 0.0f, 4.0f, 1.0f), 2.5f);
  // In this form the position is held inside its range: 9 counts as 4 and gives the end value.
  // Position 1 above is a quarter of the way, hence 2.5.
  EXPECT_FLOAT_EQ(u().interpolate(0.0f, 10.0f, 0.0f, 4.0f, 9.0f), 10.0f);
  EXPECT_EQ(u().interpolate(0, 10, 0, 3, 1), 3);
}

TEST(UtilMgrTest, IndexUtilities) {
  // The answer is the smallest index not in use. Here 0, 1 and 2 are taken and the negative entry
  // does not matter, so it is 3.
  EXPECT_EQ(u().find_new_index(std::vector<int>{2, 0, -1, 1}), 3);
  EXPECT_EQ(u().find_new_index(std::vector<int>{1, 2}), 0);
  EXPECT_EQ(u().find_new_index(std::vector<int>{}), 0);
  // A null list gives -1, which keeps it apart from an empty list, whose first free index is 0.
  EXPECT_EQ(u().find_new_index(std::shared_ptr<std::vector<int>>()), -1);
  // Negative indexes are dropped and duplicates are kept.
  EXPECT_EQ(u().make_sorted_index_list(std::vector<int>{3, -2, 1, 3}), (std::vector<int>{1, 3, 3}));
  EXPECT_EQ(u().make_sorted_index_list(std::shared_ptr<std::vector<int>>()), nullptr);
}

TEST(UtilMgrTest, RandomDrawsRepeatUnderASeedAndStayInRange) {
  auto draw = [] {
    std::vector<std::int64_t> out;
    // The last argument makes the upper bound part of the range. The calls with false below leave
    // it out.
    for (int i = 0; i < 20; ++i) out.push_back(u().random_value(std::int64_t{0}, std::int64_t{1000}, true));
    return out;
  };
  game_random::instance().seed(42);
  const auto first = draw();
  game_random::instance().seed(42);
  EXPECT_EQ(draw(), first);

  // Both ends of a small 64-bit range come up equally often; max + 1 never does.
  std::map<std::int64_t, int> seen;
  for (int i = 0; i < 30000; ++i) ++seen[u().random_value(std::int64_t{5}, std::int64_t{7}, true)];
  ASSERT_EQ(seen.size(), 3u);
  // The expected count is 10000 with a standard deviation of about 82, so a margin of 600 does not
  // trip by chance but still shows a skewed draw.
  for (const auto& [v, n] : seen) EXPECT_NEAR(n, 10000, 600) << v;
  for (int i = 0; i < 2000; ++i) {
    const int v = u().random_value(0, 3, false);
    EXPECT_TRUE(v >= 0 && v < 3);
    const float f = u().random_value(-1.0f, 1.0f);
    EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
  }
  // This range holds 2^64 values, one more than an unsigned 64-bit integer can count, so a plain
  // max - min + 1 would wrap to 0.
  const auto extreme = u().random_value(std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max(), true);
  (void)extreme;  // the full range must not overflow

  // No draw when the bounds are equal; a probability test always draws once.
  game_random::instance().seed(7);
  EXPECT_EQ(u().random_value(5, 5, false), 5);
  const std::uint64_t next = game_random::instance().next_u64();
  game_random::instance().seed(7);
  EXPECT_TRUE(u().is_random_prob_ok(1.0f));
  // One comparison covers both rules. With no draw for equal bounds, next is the first number
  // after the seed, and the probability test has used that number up, so the second one follows
  // here. Had the equal bounds drawn as well, both sides would be the second number.
  EXPECT_NE(game_random::instance().next_u64(), next);
  EXPECT_FALSE(u().is_prob_ok(0.5f, 0.0f));
  // The bound itself still counts as a hit.
  EXPECT_TRUE(u().is_prob_ok(0.5f, 0.5f));

  std::vector<int> items{1, 2, 3, 4, 5, 6};
  u().shuffle(items);
  // Sorting undoes the shuffle, so this shows that no element is lost or doubled; the shuffled
  // order itself is left open.
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(u().shuffle(std::shared_ptr<std::vector<int>>()), nullptr);
}

class UtilMgrSceneTest : public core_fixture {};

TEST_F(UtilMgrSceneTest, TreeOperations) {
  auto* a = engine::game_object::create("a");
  auto* b = engine::game_object::create("b", a);
  auto* c = engine::game_object::create("c", b);
  auto* sib = engine::game_object::create("s", a);
  EXPECT_EQ(u().find_game_obj(&a->transform(), "b/c"), c);
  // A path that breaks off gives null, not the last object found on the way.
  EXPECT_EQ(u().find_game_obj(&a->transform(), "b/x"), nullptr);
  // The object b exists but carries no such component.
  EXPECT_EQ(u().find_obj<ns_timer::timer>(&a->transform(), "b"), nullptr);
  // An object counts as its own parent here.
  EXPECT_TRUE(u().has_parent(&c->transform(), &c->transform()));
  EXPECT_TRUE(u().has_parent(&c->transform(), &a->transform()));
  EXPECT_FALSE(u().has_parent(&c->transform(), &sib->transform()));
  EXPECT_FALSE(u().has_parent(nullptr, &a->transform()));

  EXPECT_TRUE(u().set_visible_obj(b, false));
  // Only b was switched off. With true the answer includes the parents, with false it is the
  // object's own flag, so c differs between the two calls.
  EXPECT_FALSE(u().is_visible(c, true));
  EXPECT_TRUE(u().is_visible(c, false));
  // The cast picks the overload, because a bare nullptr would not say which pointer type is meant.
  EXPECT_FALSE(u().set_visible_obj(static_cast<engine::game_object*>(nullptr), true));
}

TEST_F(UtilMgrSceneTest, DisposingObjectsAndLists) {
  // The reference turns false once the object is destroyed, so it can be tested afterwards, unlike
  // a raw pointer.
  engine::ref<engine::game_object> later = engine::game_object::create("later");
  EXPECT_TRUE(u().dispose(later.get(), 0.5f));
  // The delay of 0.5 has to run out between frame 25 and frame 35.
  frames(25);
  EXPECT_TRUE(later);
  frames(10);
  EXPECT_FALSE(later);

  auto list = std::make_shared<util_mgr::obj_ref_list>();
  list->push_back(engine::game_object::create("x"));
  list->push_back(nullptr);
  // Taken before the call, because the list is empty afterwards.
  engine::ref<engine::game_object> x = (*list)[0];
  // With false the same list comes back emptied for reuse; with true the answer is null. The null
  // entry in it is passed over.
  auto kept = u().dispose_game_obj_list(list, false);
  EXPECT_EQ(kept, list);
  EXPECT_TRUE(list->empty());
  EXPECT_FALSE(x);
  list->push_back(engine::game_object::create("y"));
  EXPECT_EQ(u().dispose_game_obj_list(list, true), nullptr);
  EXPECT_EQ(u().dispose_game_obj_list(nullptr, false), nullptr);

  // Counts its disposals, so the test can tell one call from two.
  struct item : ns_custom::callback::CustomCallback {
    void init() override {}
    void dispose() override { ++disposed; }
    int disposed = 0;
  };
  auto items = std::make_shared<std::vector<std::shared_ptr<item>>>();
  items->push_back(std::make_shared<item>());
  // Keeps the item alive after the list has been emptied, so its counter can still be read.
  auto first = items->front();
  EXPECT_EQ(u().dispose_list(items, false), items);
  EXPECT_EQ(first->disposed, 1);
  EXPECT_TRUE(items->empty());
  // The answer is null, so a caller can assign it back to its own pointer. The counter reaches 2,
  // as a repeated dispose is passed on.
  EXPECT_EQ(u().dispose(first), nullptr);
  EXPECT_EQ(first->disposed, 2);
}

}  // namespace

namespace {

TEST(UtilMgrDecimalTest, RoundingAndReading) {
  const decimal two_and_half = *decimal::parse("2.5");
  EXPECT_EQ(util_mgr::instance().convert_decimal_point(two_and_half, 0), decimal(2));
  // 3.125 is a tie at two places and goes to the even 3.12, by the same rule as for floats.
  EXPECT_EQ(util_mgr::instance().convert_decimal_point(*decimal::parse("3.125"), 2), *decimal::parse("3.12"));
  EXPECT_TRUE(util_mgr::instance().convert_decimal_point(decimal(), 3).is_zero());
  EXPECT_EQ(util_mgr::instance().convert_to_decimal("12.50", decimal(1)), *decimal::parse("12.5"));
  EXPECT_EQ(util_mgr::instance().convert_to_decimal("x", decimal(1)), decimal(1));
  EXPECT_EQ(util_mgr::instance().convert_to_decimal("", decimal(1)), decimal(1));
  // The text keeps the scale of the constant, hence the .0.
  EXPECT_EQ(game_enum::GOLD_MIN.to_string(), "100.0");
}

}  // namespace

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"

namespace {

TEST_F(UtilMgrSceneTest, TextsFallBackToTheDefault) {
  auto* txt = engine::game_object::create("label")->add_component<engine::ui::text>();
  EXPECT_TRUE(u().set_text(txt, "", "fallback"));
  EXPECT_EQ(txt->get_text(), "fallback");
  EXPECT_TRUE(u().set_text(txt, "shown", "fallback"));
  EXPECT_EQ(txt->get_text(), "shown");
  EXPECT_FALSE(u().set_text(static_cast<engine::ui::text*>(nullptr), "x", "y"));
  auto* field = engine::game_object::create("field")->add_component<engine::ui::input_field>();
  EXPECT_TRUE(u().set_text(field, "", "type here"));
  EXPECT_EQ(field->get_text(), "type here");
  // Checked before the outline is added, so the refusal comes from the missing component.
  EXPECT_FALSE(u().set_visible_outline(txt, false));  // no outline on the object
  auto* line = txt->game_obj().add_component<engine::ui::outline>();
  EXPECT_TRUE(u().set_visible_outline(txt, false));
  EXPECT_FALSE(line->enabled());
}

TEST_F(UtilMgrSceneTest, ColoursAndTransparencyReachInactiveChildren) {
  auto* root = engine::game_object::create("root");
  auto* hidden = engine::game_object::create("hidden", root);
  auto* sr = hidden->add_component<engine::sprite_renderer>();
  // Switched off before the calls, because a search limited to active children would miss this
  // renderer.
  hidden->set_active(false);
  EXPECT_TRUE(u().set_alpha(root, 0.25f));
  EXPECT_FLOAT_EQ(sr->alpha(), 0.25f);
  EXPECT_TRUE(u().set_sorting_order(root, 7));
  EXPECT_EQ(sr->sorting_order(), 7);
  // False means that nothing was found to change.
  EXPECT_FALSE(u().set_alpha(engine::game_object::create("empty"), 0.5f));

  auto* panel = engine::game_object::create("panel");
  auto* own = panel->add_component<engine::ui::image>();
  auto* child = engine::game_object::create("icon", panel)->add_component<engine::ui::image>();
  // With false only the panel's own graphic changes and the child stays at 1. The call below
  // passes true and reaches the child as well.
  EXPECT_TRUE(u().set_alpha_ui(panel, 0.5f, false));
  EXPECT_FLOAT_EQ(own->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(child->alpha(), 1.0f);
  EXPECT_TRUE(u().set_alpha_ui(own, 0.1f, true));
  EXPECT_FLOAT_EQ(child->alpha(), 0.1f);

  EXPECT_TRUE(u().set_color(own, "#FF000080"));
  // The last two hex digits are the alpha: 80 is 128.
  EXPECT_EQ(own->get_color(), engine::color::from_bytes(255, 0, 0, 128));
  // An unreadable colour still answers true and sets white, whereas convert_color_using_string
  // gives back the caller's default.
  EXPECT_TRUE(u().set_color(own, "not a colour"));
  EXPECT_EQ(own->get_color(), engine::color::white());
  EXPECT_EQ(u().convert_color_using_string("?", engine::color::black()), engine::color::black());

  // The draw multiplier is apart from the graphic's own colour.
  EXPECT_TRUE(u().set_alpha_ui_renderer(panel, 0.3f, true));
  EXPECT_FLOAT_EQ(child->tint().a, 0.3f);
  // Still 0.1 from the earlier call, while the multiplier is 0.3.
  EXPECT_FLOAT_EQ(child->alpha(), 0.1f);
  EXPECT_TRUE(u().set_color_material(own, engine::color::red()));
  EXPECT_EQ(own->tint(), engine::color::red());
  EXPECT_FALSE(u().set_alpha_ui_renderer(engine::game_object::create("bare"), 0.5f, false));
}

}  // namespace

namespace {

// A component that gives out its scene object through the interface, which lets the dispose calls
// destroy the whole object and not only the component.
struct picture : engine::component, disposable_game_obj_interface {
  engine::game_object* get_game_obj() override { return &game_obj(); }
};

TEST_F(UtilMgrSceneTest, DisposingComponentsThroughTheirSceneObjects) {
  engine::ref<picture> a = engine::game_object::create("a")->add_component<picture>();
  engine::ref<picture> b = engine::game_object::create("b")->add_component<picture>();
  // The null entry has to be passed over, not dereferenced.
  auto list = std::make_shared<std::vector<picture*>>(std::vector<picture*>{a.get(), nullptr});
  EXPECT_EQ(u().dispose_game_obj_list(list, false), list);
  EXPECT_TRUE(list->empty());
  EXPECT_FALSE(a);
  EXPECT_EQ(u().dispose(b.get()), nullptr);
  EXPECT_FALSE(b);
}

}  // namespace

namespace {

// Ties go to the even neighbour; everything else to the nearest, without a detour through x + 0.5
// (which rounds 0.49999999999999994 up and moves values of 2^52 and above).
TEST(RoundHalfEvenTest, TiesToEvenAndNothingElseMoves) {
  // The large literals are rounded as they are read: 2^53 + 1 becomes 2^53 on both sides, and 2^52
  // + 0.5 is already 2^52. The row with 2^52 + 1 is exact, and adding 0.5 to it would round up to
  // the next even number.
  const std::pair<double, double> rows[] = {
      {0.5, 0.0},   {1.5, 2.0},   {2.5, 2.0},   {-0.5, 0.0},  {-1.5, -2.0},
      {-2.5, -2.0}, {4.5, 4.0},   {5.5, 6.0},   {2.4, 2.0},   {2.6, 3.0},
      {-2.6, -3.0}, {0.49999999999999994, 0.0}, {-0.49999999999999994, 0.0},
      {4503599627370497.0, 4503599627370497.0}, {9007199254740993.0, 9007199254740993.0},
      {4503599627370496.5, 4503599627370496.0},
  };
  // Negative and positive zero compare equal, so either one passes for -0.5.
  for (const auto& [in, out] : rows) EXPECT_EQ(util_mgr::round_half_even(in), out) << in;
}

}  // namespace
