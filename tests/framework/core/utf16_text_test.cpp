// Lengths and cuts in UTF-16 units over UTF-8 text.
#include "src/framework/core/utf16_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(utf16_text, counts_code_units_not_bytes) {
  struct row {
    std::string text;
    std::int64_t units;
  };
  const row rows[] = {
      {"", 0},
      {"abc", 3},
      {"\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", 3},  // 한국어: 9 bytes, 3 units
      {"LV \xEC\x9A\xA9\xEC\x82\xAC", 5},           // LV 용사
      {"\xC3\xA9", 1},                              // é, two bytes
      {"\xF0\x9F\x90\x89!", 3},                     // a dragon emoji is a surrogate pair
      {"a\x80"
       "b",
       3},                  // stray continuation byte
      {"\xED\x95", 2},      // truncated syllable: two malformed bytes
      {"\xC0\xAF", 2},      // overlong '/'
      {"\xED\xA0\x80", 3},  // an encoded surrogate is not a character
  };
  for (const auto& r : rows) EXPECT_EQ(utf16_text::length(r.text), r.units) << r.text;
}

TEST(utf16_text, left_cuts_at_a_unit_count_without_splitting_characters) {
  const std::string name = "\xEB\x82\x98\xEC\x9D\x98\xEC\x9A\xA9\xEC\x82\xAC";  // 나의용사
  EXPECT_EQ(utf16_text::left(name, 2), "\xEB\x82\x98\xEC\x9D\x98");
  EXPECT_EQ(utf16_text::left(name, 4), name);
  EXPECT_EQ(utf16_text::left(name, 10), name);
  EXPECT_EQ(utf16_text::left(name, 0), "");
  EXPECT_EQ(utf16_text::left(name, -1), "");
  // Two units that straddle the limit stay out whole, so no half character is ever written.
  EXPECT_EQ(utf16_text::left("a\xF0\x9F\x90\x89"
                             "b",
                             2),
            "a");
  EXPECT_EQ(utf16_text::left("a\xF0\x9F\x90\x89"
                             "b",
                             3),
            "a\xF0\x9F\x90\x89");
}

}  // namespace
