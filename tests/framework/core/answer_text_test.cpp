// How an answer text becomes fields, and groups of rows are read from them.
#include "src/framework/core/answer_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using fields = answer_text::fields;

TEST(AnswerTextTest, SplitStripsOnceAndKeepsEmptyFields) {
  const struct {
    const char* body;
    std::optional<fields> out;
  } cases[] = {
      {"\r\n|1|5|end|\n", fields{"", "1", "5", "end"}},
      {"|", std::nullopt},
      {"", std::nullopt},
      {"\r\n\n\r|", fields{"\n\r"}},  // each strip once, in its order
      {"|1||x|", fields{"", "1", "", "x"}},
      {"|1||", fields{"", "1", ""}},  // only one trailing separator goes
      {"\n\r|1", fields{"\r", "1"}},  // a leading "\r" only before the "\n"
      {"abc", fields{"abc"}},
      {"|1|\r\n", fields{"", "1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(answer_text::split(c.body), c.out) << c.body;
  EXPECT_EQ(answer_text::split("|1|2", 3), (fields{"", "1", "2"}));
  EXPECT_EQ(answer_text::split("|1|2|3", 3), std::nullopt);  // more fields than anything reads
}

TEST(AnswerTextTest, RowsAreReadGroupByGroupAndNeverPastTheLastField) {
  const fields items{"", "1", "a", "b", "end", "c", "end"};
  int at = 1;
  EXPECT_EQ(answer_text::read_rows(items, 2, at), (std::vector<answer_text::row>{{"a", "b"}}));
  EXPECT_EQ(at, 4);
  EXPECT_EQ(answer_text::read_rows(items, 1, at), (std::vector<answer_text::row>{{"c"}}));
  EXPECT_EQ(at, 6);
  EXPECT_TRUE(answer_text::read_rows(items, 1, at).empty());  // nothing left
  EXPECT_EQ(at, 6);

  const struct {
    fields items;
    int width;
    int at_before;
    std::vector<answer_text::row> rows;
    int at_after;
  } cases[] = {
      {{"", "1", "end"}, 2, 1, {}, 2},                       // an empty group
      {{"", "1", "a", "b", "c"}, 2, 1, {{"a", "b"}}, 4},     // ends inside a row: the part dropped
      {{"", "1", "a"}, 3, 1, {}, 2},
      {{"", "1", "a", "end", "b", "end"}, 2, 1, {{"a", "end"}, {"b", "end"}}, 5},  // "end" inside a row is a value
      {{"", "1"}, 1, 5, {}, 5},                                   // a position past the end
      {{"", "1", "x"}, 0, 1, {}, 1},
      {{"", "1", "x"}, 1, -1, {}, -1},
  };
  for (const auto& c : cases) {
    int p = c.at_before;
    EXPECT_EQ(answer_text::read_rows(c.items, c.width, p), c.rows) << c.width << " from " << c.at_before;
    EXPECT_EQ(p, c.at_after);
  }
}

}  // namespace
