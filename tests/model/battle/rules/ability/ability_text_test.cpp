// The ability descriptions from the shipped table and language texts in both languages: the
// placeholders, the source line, team-wide twins, and the change texts between two records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/model/battle/rules/ability/ability_mgr.h"
#include "tests/model/battle/texts_fixture.h"

namespace {

using ability = ns_ability::ability_enum::index;
using target = ns_skill::skill_enum::target_type;
using stat = ns_unit::stat_enum::index;
using skill = ns_skill::skill_enum::index;
using record = ns_ability::ability_stat_data;

// The expected texts spell this colour out as #00FFFF, so changing the constant means changing
// them too.
constexpr const char* COLOR = ns_ability::ability_enum::STR_COLOR_ABILITY;
// Differs from the ability colour, so an expected text shows which part is the value and which is
// the change.
constexpr const char* DIFF_COLOR = "#00FF00";

ns_ability::ability_mgr& mgr() { return ns_ability::ability_mgr::instance(); }

class ability_text_test : public texts_fixture {};

// One record with its text in both languages. The brief form leaves out the target words and the
// source line.
struct desc_case {
  const char* what;
  record data;
  bool use_brief;
  const char* eng;
  const char* kr;
};

// The same target reads "All allies" or "All enemies" depending on the side the ability acts on.
// Numbers keep at most one decimal and drop a trailing zero, so 0.125 shows as 12.5% and 0.1 as
// 10%. 10.25 and 2.25 are exact in binary, so they are true halves and round to the even digit:
// 10.2 and 2.2. A probability of 1 leaves out the chance text, and an ability without a row gives
// an empty text.
TEST_F(ability_text_test, descriptions_fill_the_row_template_in_both_languages) {
  const std::vector<desc_case> cases = {
      {"percent ratio in the ability colour, own side", record(ability::ATK_PERCENT_ADD, 0.125f, 1.0f, 0, 0, target::ALL,
                                                                stat::NONE),
       false, "All allies ATK +<color=#00FFFF>12.5%</color>", "아군 전체 공격력 +<color=#00FFFF>12.5%</color>"},
      {"brief", record(ability::ATK_PERCENT_ADD, 0.125f, 1.0f, 0, 0, target::ALL, stat::NONE), true,
       "ATK +<color=#00FFFF>12.5%</color>", "공격력 +<color=#00FFFF>12.5%</color>"},
      {"source line on the full text", record(ability::ATK_PERCENT_ADD, 0.1f, 1.0f, 0, 0, target::ALL, stat::HP),
       false, "All allies ATK +<color=#00FFFF>10%</color>\n(Scales with the owner's HP)",
       "아군 전체 공격력 +<color=#00FFFF>10%</color>\n(보유자의 체력에 비례)"},
      {"no source line on the brief", record(ability::ATK_PERCENT_ADD, 0.1f, 1.0f, 0, 0, target::ALL, stat::HP), true,
       "ATK +<color=#00FFFF>10%</color>", "공격력 +<color=#00FFFF>10%</color>"},
      {"a team-wide twin shows its base row", record(ability::ATK_PERCENT_ADD_GLOBAL, 0.1f, 1.0f, 0, 0, target::ALL,
                                                     stat::NONE),
       false, "All allies ATK +<color=#00FFFF>10%</color>", "아군 전체 공격력 +<color=#00FFFF>10%</color>"},
      {"probability, duration and cooldown; the enemy side",
       record(ability::BLEEDING, 0.2f, 0.3f, 10.25f, 3.0f, target::ALL, stat::NONE), false,
       "30% chance: Bleeds All enemies for 3s, <color=#00FFFF>20%</color> of ATK each second; cooldown 10.2s",
       "30% 확률로 적 전체 3초 동안 매초 공격력의 <color=#00FFFF>20%</color> 출혈 피해 (재사용 10.2초)"},
      {"a certain probability shows nothing", record(ability::BLEEDING, 0.2f, 1.0f, 10.0f, 2.5f, target::ONE,
                                                     stat::NONE),
       false, "Bleeds One enemy for 2.5s, <color=#00FFFF>20%</color> of ATK each second; cooldown 10s",
       "적 하나 2.5초 동안 매초 공격력의 <color=#00FFFF>20%</color> 출혈 피해 (재사용 10초)"},
      {"an absolute ratio to one decimal, halves to even",
       record(ability::BERSERKER_TIME_BUFF, 2.25f, 1.0f, 0, 0, target::TEAM_MY, stat::NONE), false,
       "Berserker mode lasts <color=#00FFFF>2.2</color>s longer", "광전사 모드 지속 시간 +<color=#00FFFF>2.2</color>초"},
      {"no row", record(ability::NONE, 0.1f, 1.0f, 0, 0, target::ALL, stat::NONE), false, "", ""},
  };
  // English has to come first: the loop switches the language only for Korean and never switches
  // back, so it relies on the fixture starting in English.
  for (const char* lang : {"eng", "kr"}) {
    if (std::string(lang) == "kr") use(lang_type::KR);
    for (const auto& c : cases) {
      EXPECT_EQ(mgr().str_ability_using_data(&c.data, -1, skill::NONE, COLOR, c.use_brief, false),
                std::string(lang) == "kr" ? c.kr : c.eng)
          << c.what << " (" << lang << ")";
    }
  }
  // A null record gives an empty text, not a template with unfilled places. This runs after the
  // loop, so the language is still Korean.
  EXPECT_EQ(mgr().str_ability_using_data(nullptr, -1, skill::NONE, COLOR, false, false), "");
}

// The text shows the values of src, and the change is src minus dest: 0.12 against 0.1 reads 12%
// with (+2). Swapping the two would flip the signs and show the other record's numbers. Only
// English is listed, as this test doesn't switch the language.
struct diff_case {
  const char* what;
  record src;
  record dest;
  const char* eng;
};

// A value that didn't change gets no mark. Ratio and probability changes are in percent points
// (0.35 - 0.3 gives +5), while duration and cooldown changes are in plain seconds (3.5 - 3 gives
// +0.5, 9.5 - 10 gives -0.5). Records of two different abilities can't be compared and give an
// empty text.
TEST_F(ability_text_test, change_texts_follow_each_changed_value) {
  const std::vector<diff_case> cases = {
      {"ratio of a percent ability", record(ability::ATK_PERCENT_ADD, 0.12f, 1.0f, 0, 0, target::ALL, stat::NONE),
       record(ability::ATK_PERCENT_ADD, 0.1f, 1.0f, 0, 0, target::ALL, stat::NONE),
       "All allies ATK +<color=#00FFFF>12%</color><color=#00FF00>(+2)</color>"},
      {"cooldown down, source line always",
       record(ability::BLEEDING, 0.2f, 0.3f, 9.5f, 3.0f, target::ALL, stat::ATTACK),
       record(ability::BLEEDING, 0.2f, 0.3f, 10.0f, 3.0f, target::ALL, stat::ATTACK),
       "30% chance: Bleeds All enemies for 3s, <color=#00FFFF>20%</color> of ATK each second; cooldown "
       "9.5<color=#00FF00>(-0.5)</color>s\n(Scales with the owner's ATK)"},
      {"probability as a percent, duration plain",
       record(ability::BLEEDING, 0.2f, 0.35f, 10.0f, 3.5f, target::ALL, stat::NONE),
       record(ability::BLEEDING, 0.2f, 0.3f, 10.0f, 3.0f, target::ALL, stat::NONE),
       "35% chance: <color=#00FF00>(+5)</color>Bleeds All enemies for 3.5<color=#00FF00>(+0.5)</color>s, "
       "<color=#00FFFF>20%</color> of ATK each second; cooldown 10s"},
      {"two abilities", record(ability::ATK_PERCENT_ADD, 0.12f, 1.0f, 0, 0, target::ALL, stat::NONE),
       record(ability::HP_PERCENT_ADD, 0.1f, 1.0f, 0, 0, target::ALL, stat::NONE), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mgr().str_ability_diff(&c.src, &c.dest, -1, skill::NONE, COLOR, DIFF_COLOR, false), c.eng) << c.what;
  }
  const record one(ability::ATK_PERCENT_ADD, 0.1f, 1.0f, 0, 0, target::ALL, stat::NONE);
  // With nothing to compare against the answer is empty; it doesn't fall back to the plain
  // description.
  EXPECT_EQ(mgr().str_ability_diff(&one, nullptr, -1, skill::NONE, COLOR, DIFF_COLOR, false), "");
}

TEST_F(ability_text_test, template_source_line_and_fixed_answers) {
  // The template comes back with its places unfilled. In the full texts above {5} has become the
  // target words and {0} the coloured ratio.
  EXPECT_EQ(mgr().str_desc(ability::ATK_PERCENT_ADD_GLOBAL), "{5}ATK +{0}");
  EXPECT_EQ(mgr().str_desc(ability::NONE), "");
  EXPECT_EQ(mgr().str_src_unit(stat::NONE), "");
  // This is only the phrase for the source. The brackets, "Scales with" and the line break are
  // added by check_add_src_type, as seen below.
  EXPECT_EQ(mgr().str_src_unit(stat::CRITICAL_PROB), "the owner's CRITICAL CHANCE");
  // Both calls write through this string. It starts as "x" so that an untouched text can be told
  // from one that was cleared or added to.
  std::string text = "x";
  EXPECT_FALSE(mgr().check_add_src_type("", text));
  EXPECT_FALSE(mgr().check_add_infinity(ability::ATK_PERCENT_ADD, true, text));
  EXPECT_EQ(text, "x");
  // True reports that a line was appended; the text already there is kept in front of it.
  EXPECT_TRUE(mgr().check_add_src_type("y", text));
  EXPECT_EQ(text, "x\n(Scales with y)");
  // No ability summons a unit, so none has a summon text or a skill value.
  const auto* util = mgr().util_str();
  ASSERT_NE(util, nullptr);
  EXPECT_EQ(util->str_ratio_summon(ability::ATK_PERCENT_ADD), "");
  EXPECT_EQ(util->get_unit_local_data(ability::NONE), nullptr);
  EXPECT_EQ(util->str_value(ability::ATK_PERCENT_ADD, 100, 0.5f), "");
  // A change of zero gives no text at all, not "(+0)".
  EXPECT_EQ(util->str_diff(0.0f, true, DIFF_COLOR), "");
  // The flag multiplies by 100, so -0.25 becomes -25, and an empty colour leaves out the colour
  // tag.
  EXPECT_EQ(util->str_diff(-0.25f, true, ""), "(-25)");
}

// A table whose base links go round answers "" instead of walking for ever.
TEST_F(ability_text_test, base_links_that_loop_end) {
  // The rows in place are dropped first, so none of them can answer for the two loaded next. Row 0
  // names row 1 as its base and row 1 names row 0. Both carry a description key, so the loop is
  // what is tried here and not a blank key.
  ns_ability::local_data::instance().dispose();
  load_abilities(R"({"i":0,"d":"ABILITY_DESC_ATK_PERCENT_ADD","b_i":1,"t":3,"e_t":2},
                    {"i":1,"d":"ABILITY_DESC_ATK_PERCENT_ADD","b_i":0,"t":3,"e_t":2})");
  EXPECT_EQ(mgr().str_desc(ability::ATK_PERCENT_ADD), "");
}

}  // namespace
