/*
 * Checks rich_text from both sides: strip must return the visible text of a tagged string, and
 * parse must cut such a string into styled runs. A tag that is malformed, out of range or has no
 * partner to close stays in the text as ordinary characters.
 */
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"

namespace {

using engine::color;
using engine::ui::rich_text;

TEST(RichTextTest, StripsWellFormedTagsAndKeepsBrokenOnesLiteral) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#FF0000>12</color>/30", "12/30"},
      {"<b>bold</b> <i>it</i> <size=20>big</size>", "bold it big"},
      {"<color=red>named</color>", "named"},
      {"<color=#FF00>bad hex</color>", "<color=#FF00>bad hex</color>"},
      {"a < b > c", "a < b > c"},
      {"<b>wrong</i></b>", "wrong</i>"},
      {"unterminated <b", "unterminated <b"},
      {"<size=0>x</size>", "<size=0>x</size>"},
      {"open <b>to the end", "open to the end"},
      {"</color>stray", "</color>stray"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(rich_text::strip(in), out) << in;
}

TEST(RichTextTest, NestedRunsCarryTheInnermostStyle) {
  // The style changes in front of g, s and y, which cuts the string into four runs; closing the
  // tags brings y back to plain.
  const auto runs = rich_text::parse("x<color=#00FF00AA><b>g<size=30>s</size></b></color>y");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "x");
  EXPECT_FALSE(runs[0].run_color.has_value());
  EXPECT_EQ(runs[1].text, "g");
  EXPECT_EQ(runs[1].run_color, color::from_bytes(0, 255, 0, 0xAA));
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[2].text, "s");
  EXPECT_EQ(runs[2].size, 30);
  EXPECT_TRUE(runs[2].bold);
  EXPECT_EQ(runs[3].text, "y");
  EXPECT_FALSE(runs[3].bold);
}

}  // namespace
