/*
 * Pins how big numbers become display text and saved text, and how saved text is read back. A
 * number is a set of groups, each holding a value below ten billion and weighted by ten billion
 * raised to its group index. Display shows the top group with at most one decimal and a letter
 * suffix, while the saved form writes "index,value" pieces, highest first, joined by "/". Reading
 * takes the same pieces, carries values that are too large into the next group, and gives a null
 * pointer when no piece is usable.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/framework/core/decimal.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/util_infinity_number.h"

namespace {

using lib_infinity_number::infinity_number;
using lib_infinity_number::util_infinity_number;

util_infinity_number& util() { return util_infinity_number::instance(); }

// Text that does not parse becomes -999, a value no expectation here uses, so a typo in a literal
// shows up as a mismatch instead of a crash.
decimal d(const char* in_text) { return decimal::parse(in_text).value_or(decimal(-999)); }

TEST(InfinityNumberTextTest, DisplayAndSavedForms) {
  struct row {
    // The comma decides the route: plain decimals go through the constructor, and the rest through
    // convert_from_str, which refuses text without a comma.
    const char* value;  // a decimal, or a saved form when it holds ","
    const char* text;
    const char* text_plain;
    const char* saved;
    const char* saved_2;
  };
  // Display rounds half to even: 1.15 and 1.25 both show 1.2, 2.5 shows 2 and 3.5 shows 4. Saving
  // drops the fraction instead, so 3.5 is stored as 3, and 0,9999999999.6 displays ten billion yet
  // saves 9999999999. Groups that are zero are left out, which makes the saved form of 0 an empty
  // string.
  const row rows[] = {
      {"0", "0", "0", "", ""},
      {"999", "999", "999", "0,999", "0,999"},
      {"1234567", "1,234,567", "1234567", "0,1234567", "0,1234567"},
      {"9999999999", "9,999,999,999", "9999999999", "0,9999999999", "0,9999999999"},
      {"10000000000", "1a", "1a", "1,1", "1,1"},
      {"1234567890123", "123.5a", "123.5a", "1,123/0,4567890123", "1,123/0,4567890123"},
      {"11500000000", "1.2a", "1.2a", "1,1/0,1500000000", "1,1/0,1500000000"},
      {"12500000000", "1.2a", "1.2a", "1,1/0,2500000000", "1,1/0,2500000000"},  // 0.25 rounds to 0.2
      {"10500000000", "1a", "1a", "1,1/0,500000000", "1,1/0,500000000"},        // 0.05 rounds to 0.0
      {"19600000000", "2a", "2a", "1,1/0,9600000000", "1,1/0,9600000000"},      // 0.96 rounds to 1.0
      {"123450000000000", "12,345a", "12345a", "1,12345", "1,12345"},
      {"100000000050000000007", "1b", "1b", "2,1/1,5/0,7", "2,1/1,5"},
      {"2.5", "2", "2", "0,2", "0,2"},
      {"3.5", "4", "4", "0,3", "0,3"},
      {"0.7", "0", "0", "", ""},
      {"26,1", "1z", "1z", "26,1", "26,1"},
      {"0,9999999999.6", "10,000,000,000", "10000000000", "0,9999999999", "0,9999999999"},
      {"1000,12345678", "12,345,678all", "12345678all", "1000,12345678", "1000,12345678"},
  };
  for (const auto& r : rows) {
    const std::string value = r.value;
    const auto n = value.find(',') == std::string::npos ? std::make_shared<infinity_number>(d(r.value))
                                                        : util().convert_from_str(value);
    ASSERT_TRUE(n) << r.value;
    EXPECT_EQ(n->ToString(), r.text) << r.value;
    EXPECT_EQ(n->ToString(false), r.text_plain) << r.value;
    EXPECT_EQ(util().str_num(n.get()), r.text) << r.value;
    EXPECT_EQ(util().convert_to_str(n.get(), -1), r.saved) << r.value;
    // The second argument limits how many groups are written, counted from the top, and -1 writes
    // them all: 2,1/1,5/0,7 becomes 2,1/1,5 with a limit of 2.
    EXPECT_EQ(util().convert_to_str(n.get(), 2), r.saved_2) << r.value;
  }
  const infinity_number three_groups(d("100000000050000000007"));
  // A limit of 0 still writes the top group.
  EXPECT_EQ(util().convert_to_str(&three_groups, 0), "2,1");
  EXPECT_EQ(util().convert_to_str(nullptr, -1), "");
  EXPECT_EQ(util().str_num(nullptr), "");
  const infinity_number none(static_cast<const infinity_number*>(nullptr));
  EXPECT_EQ(none.ToString(), "0");
}

TEST(InfinityNumberTextTest, LetterSuffixes) {
  struct row {
    int digit;
    const char* suffix;
  };
  // Suffixes count like spreadsheet columns, with no zero letter: 26 is z, 27 is aa, 702 is
  // 26*26+26 and so zz, and 703 starts three letters.
  for (const row& r : {row{1, "a"}, row{2, "b"}, row{26, "z"}, row{27, "aa"}, row{52, "az"}, row{53, "ba"},
                       row{702, "zz"}, row{703, "aaa"}}) {
    std::string s = "7";
    EXPECT_TRUE(util().str_digit_internal(r.digit, s));
    EXPECT_EQ(s, std::string("7") + r.suffix) << r.digit;
  }
  std::string s = "7";
  // Group 0 has no suffix, so the call answers false and must leave the text it was given
  // untouched.
  EXPECT_FALSE(util().str_digit_internal(0, s));
  EXPECT_EQ(s, "7");
  // The decimal keeps its written scale, so the trailing zero of 1.50 survives.
  EXPECT_EQ(util().str_digit(2, d("1.50")), "1.50b");
  EXPECT_EQ(util().str_digit(1, 1234, "5", true), "1,234.5a");
  EXPECT_EQ(util().str_digit(0, 1234, "", false), "1234");
  EXPECT_EQ(util().symbol_list().size(), 26u);
}

TEST(InfinityNumberTextTest, DebugTextShowsEveryGroupWithItsScale) {
  infinity_number n(d("10000000005"));
  EXPECT_EQ(n.ToStringDebug(), "[1]1[0]5.00000000000");
  // Group 1 becomes 1.5, and its half moves down as 5000000000, joining 5 * 1.5 = 7.5 in group 0.
  // The scale grows by one digit because the factor 1.5 has one.
  EXPECT_TRUE(n.multiply(d("1.5"), true));
  EXPECT_EQ(n.ToStringDebug(), "[1]1[0]5000000007.500000000000");
  EXPECT_EQ(infinity_number().ToStringDebug(), "");
}

TEST(InfinityNumberTextTest, ReadingTheSavedForm) {
  auto n = util().convert_from_str("1,123/0,4567890123");
  ASSERT_TRUE(n);
  EXPECT_EQ(n->real_value(), d("1234567890123"));
  // Twelve billion does not fit one group: 1 is carried to group 1 and 2000000000 stays in group
  // 0.
  n = util().convert_from_str("0,12000000000");
  ASSERT_TRUE(n);
  EXPECT_EQ(n->get_value(1), d("1"));
  EXPECT_EQ(n->get_value(0), d("2000000000"));
  // A repeated index does not add up; the later piece replaces the earlier one.
  n = util().convert_from_str("0,5/0,7");
  ASSERT_TRUE(n);
  EXPECT_EQ(n->real_value(), d("7"));
  n = util().convert_from_str("a,5/2,x/1,2,3//0,9");  // only the last piece is accepted
  ASSERT_TRUE(n);
  EXPECT_EQ(n->real_value(), d("9"));
  EXPECT_EQ(n->index_list().size(), 1u);
  // A valid piece of value zero gives an empty number, not a null pointer, so callers can tell
  // zero from unreadable text.
  n = util().convert_from_str("0,0");
  ASSERT_TRUE(n);
  EXPECT_TRUE(n->is_empty());
  for (const char* refused : {"", "-1,5", "0,-5", "/", "0,", ",5", "5"}) {
    EXPECT_FALSE(util().convert_from_str(refused)) << refused;
  }

  // Round trip of a number far beyond one decimal.
  n = util().convert_from_str("300,7/150,9999999999/0,1");
  ASSERT_TRUE(n);
  EXPECT_EQ(util().convert_to_str(n.get(), -1), "300,7/150,9999999999/0,1");
}

TEST(InfinityNumberTextTest, HostileSavedFormsAreBounded) {
  // A group index beyond the bound is skipped, never allocated or overflowed.
  EXPECT_FALSE(util().convert_from_str("100001,5"));
  EXPECT_FALSE(util().convert_from_str("2147483647,5"));
  auto n = util().convert_from_str("2147483647,5/3,1");
  ASSERT_TRUE(n);
  EXPECT_EQ(util().convert_to_str(n.get(), -1), "3,1");
  n = util().convert_from_str("100000,99999999999");  // the carry lands on 100001
  ASSERT_TRUE(n);
  EXPECT_EQ(util().convert_to_str(n.get(), -1), "100001,9/100000,9999999999");

  // Thousands of groups are refused whole.
  std::string many;
  // The loop runs one past the bound, so the text holds MAX_GROUP_COUNT + 1 valid pieces, and the
  // count alone is the ground for refusing it.
  for (int g = 0; g <= util_infinity_number::MAX_GROUP_COUNT; ++g) many += std::to_string(g) + ",99999999999/";
  EXPECT_FALSE(util().convert_from_str(many));
}

}  // namespace
