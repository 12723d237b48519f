/*
 * Checks that a name gets the same muted colour each time, and that labels are cut short between
 * characters.
 */
#include "engine/window/placeholder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using engine::placeholder;

TEST(PlaceholderTest, ColoursAreStableDistinctAndMuted) {
  EXPECT_EQ(placeholder::color_for("hero_knight"), placeholder::color_for("hero_knight"));
  std::set<std::string> seen;
  for (const char* n : {"hero", "monster", "btn_yes", "btn_no", "window", "icon_gold", "icon_gem", "bg"}) {
    const auto c = placeholder::color_for(n);
    seen.insert(c.to_hex());
    EXPECT_LE(std::max({c.r, c.g, c.b}), 0.61f) << n;  // dark enough for white labels
    EXPECT_GE(std::max({c.r, c.g, c.b}), 0.44f) << n;
  }
  // Seven out of eight leaves room for two names to share a colour by chance.
  EXPECT_GE(seen.size(), 7u);
}

TEST(PlaceholderTest, LabelsAreTheLastSegmentCutWithoutSplittingACharacter) {
  // Both long names keep 12 characters and gain two dots. The count is in characters, not bytes: a
  // Hangul syllable takes three bytes in UTF-8.
  const std::pair<std::string, std::string> cases[] = {
      {"atlas/common/btn_yes.png", "btn_yes"},
      {"icon_gold", "icon_gold"},
      {"a_very_long_sprite_name", "a_very_long_.."},
      {"영웅의_아주_긴_이름입니다요", "영웅의_아주_긴_이름입.."},
      {"", ""},
  };
  for (const auto& [name, want] : cases) EXPECT_EQ(placeholder::label_for(name), want) << name;
}

}  // namespace
