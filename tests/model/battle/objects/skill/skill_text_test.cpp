// The skill texts from the shipped tables and language texts in both languages: descriptions with
// every placeholder, ranges, healing values, targets, and the small texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "tests/model/battle/texts_fixture.h"

namespace {

using skill = ns_skill::skill_enum::index;
using target = ns_skill::skill_enum::target_type;
using use = ns_skill::skill_enum::use_type;
using team = ns_team::team_enum::team_type;
using unit_type = ns_unit::unit_enum::unit_type;

// Compares the texts the skill manager builds with complete expected strings, so spacing and line
// breaks count as well as numbers. The fixture supplies the tables and starts in English; a test
// that also covers Korean switches afterwards and asks the same manager again. Full descriptions
// are assembled from smaller pieces, such as chance, target and range, which later tests also
// check alone.
ns_skill::skill_mgr& mgr() { return ns_skill::skill_mgr::instance(); }

class skill_text_test : public texts_fixture {};

// One call of str_desc with its expected text in each language; the numeric fields stand in the
// order of the call's arguments.
struct desc_case {
  const char* what;
  skill index;
  float ratio, probability, cooltime, duration, range, range_circle;
  target target_type;
  int skill_attack;
  bool use_brief;
  const char* eng;
  const char* kr;
};

TEST_F(skill_text_test, descriptions_fill_the_row_template_in_both_languages) {
  // Healing is attack times ratio, rounded with halves to even: 7 * 0.5 = 3.5 gives 4, but 5 * 0.5
  // = 2.5 gives 2. An attack of 0 shows "?" instead of a number. A chance of 1 leaves out the
  // chance prefix, and a radius moves the range from the brackets to a second line.
  const std::vector<desc_case> cases = {
      {"attack with chance, target and range", skill::FIREBALL_TYPE1, 1.5f, 0.5f, 10.0f, 0.0f, 3.0f, 0.0f, target::ALL,
       100, false, "50% chance: Hits All enemies for 150% of ATK (range 3)",
       "50% 확률로 적 전체 공격력의 150% 피해 (사거리 3)"},
      {"a radius hides the target and adds the range line", skill::FIREBALL_TYPE1, 1.5f, 1.0f, 10.0f, 0.0f, 3.0f, 2.0f,
       target::ALL, 100, false, "Hits for 150% of ATK (radius 2)\nReach 3", "공격력의 150% 피해 (반경 2)\n사거리 3"},
      {"skill rows have no brief text", skill::FIREBALL_TYPE1, 1.5f, 1.0f, 10.0f, 0.0f, 3.0f, 2.0f, target::ALL, 100,
       true, "", ""},
      {"healing value, halves to even up", skill::HEAL_PRING, 0.5f, 1.0f, 8.0f, 0.0f, 0.0f, 0.0f, target::ONE, 7,
       false, "Heals One ally 4 HP (50% of ATK)", "아군 하나 체력 4 회복 (공격력의 50%)"},
      {"healing value, halves to even down", skill::HEAL_PRING, 0.5f, 1.0f, 8.0f, 0.0f, 0.0f, 0.0f, target::ONE, 5,
       false, "Heals One ally 2 HP (50% of ATK)", "아군 하나 체력 2 회복 (공격력의 50%)"},
      {"healing without an attack", skill::HEAL_PRING, 0.5f, 1.0f, 8.0f, 0.0f, 0.0f, 0.0f, target::ONE, 0, false,
       "Heals One ally ? HP (50% of ATK)", "아군 하나 체력 ? 회복 (공격력의 50%)"},
      {"buff: duration and cooldown to one decimal", skill::ATK_SPEED_ADD, 0.25f, 1.0f, 12.25f, 5.0f, 0.0f, 0.0f,
       target::ALL, -1, false, "Grants All allies +25% for 5s (every 12.2s)",
       "아군 전체 5초 동안 25% 강화 (재사용 12.2초)"},
      {"passive: the ability's ratio and the quoted name", skill::CRITICAL_ADD_PASSIVE, 0.1f, 1.0f, 0.0f, 0.0f, 0.0f,
       0.0f, target::ALL, -1, false, "Passive: 10% as 'Critical Add Passive'", "패시브: '치명타 강화' 효과 10%"},
      {"no skill", skill::NONE, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, target::ALL, -1, false, "", ""},
  };
  // English has to come first, because the loop switches to Korean and never switches back.
  for (const bool kr : {false, true}) {
    if (kr) use(lang_type::KR);
    for (const auto& c : cases) {
      EXPECT_EQ(mgr().str_desc(c.index, c.ratio, c.probability, c.cooltime, c.duration, c.range, c.range_circle,
                               c.target_type, c.skill_attack, "#FFFFFF", c.use_brief, true),
                kr ? c.kr : c.eng)
          << c.what << (kr ? " (kr)" : " (eng)");
    }
  }
}

TEST_F(skill_text_test, a_numbers_record_gives_the_full_text_without_range_or_attack) {
  // The record has no field for range or attack, so the healing value reads "?", just as with an
  // attack of 0 above.
  const ns_skill::skill_stat_data heal(skill::HEAL_PRING, 0.5f, 1.0f, 8.0f, 0.0f, 0.0f, target::ONE);
  EXPECT_EQ(mgr().str_desc(&heal, "", true, false), "Heals One ally ? HP (50% of ATK)");
  EXPECT_EQ(mgr().str_desc(nullptr, "", false, true), "");
}

struct target_case {
  target type;
  team side;
  const char* eng;
};

// The texts end in a space because the row template joins them directly to the next word. An empty
// target then leaves no double space, as in "Hits for 150% of ATK". OTHER_TEAM reads as enemies,
// and a side of NONE gives no text.
TEST_F(skill_text_test, target_texts_by_kind_and_side) {
  const std::vector<target_case> cases = {
      {target::ALL, team::MY_TEAM, "All allies "},
      {target::ALL, team::ENEMY_TEAM, "All enemies "},
      {target::ALL_EXCEPT_BOSS, team::OTHER_TEAM, "All enemies but bosses "},
      {target::SOLDIER, team::MY_TEAM, "Soldiers "},
      {target::HERO, team::ENEMY_TEAM, "Enemy hero "},
      {target::MYSELF, team::MY_TEAM, ""},
      {target::TWO, team::MY_TEAM, ""},
      {target::TEAM_MY, team::MY_TEAM, ""},
      {target::HERO_UNIQUE_DEVO, team::MY_TEAM, ""},  // names the hero: no text
      {target::ALL, team::NONE, ""},
      {target::NONE, team::MY_TEAM, ""},
  };
  for (const auto& c : cases) {
    // The kind and side are printed as numbers, since the cases carry no name.
    EXPECT_EQ(mgr().str_target_type(c.type, c.side), c.eng) << static_cast<int>(c.type) << "/" << static_cast<int>(c.side);
  }
}

TEST_F(skill_text_test, small_texts) {
  // Both a sure chance and a chance of 0 give no text; only a value between them is worth showing.
  EXPECT_EQ(mgr().str_prob(1.0f, ""), "");
  EXPECT_EQ(mgr().str_prob(0.0f, ""), "");
  EXPECT_EQ(mgr().str_prob(0.5f, "#FF0000"), "50% chance: ");
  EXPECT_EQ(mgr().str_cooltime(2.25f), "Cooldown 2.25s");
  EXPECT_EQ(mgr().str_range(0.0f, ""), "");
  // The range is cut to one decimal, 2.45 to 2.4, while the cooldown text above keeps both
  // decimals of 2.25.
  EXPECT_EQ(mgr().str_range(2.45f, ""), " (range 2.4)");
  EXPECT_EQ(mgr().str_range_circle(target::ALL, 1.5f, ""), " (radius 1.5)");
  EXPECT_EQ(mgr().str_use_type(use::PASSIVE), "Passive");
  EXPECT_EQ(mgr().str_use_type(use::NONE), "");
  EXPECT_EQ(mgr().str_name(skill::HEAL_PRING), "Pring's Heal");
  EXPECT_EQ(mgr().str_name(skill::NONE), "");
  std::string text = "x";
  // A false result goes with an untouched string, so a caller can pass text it has already built.
  EXPECT_FALSE(mgr().check_add_range_type2(3.0f, 0.0f, text));
  EXPECT_EQ(text, "x");
  // Here use is the fixture's language switch, although use:: above means the enum alias: a name
  // before :: is looked up only among types and namespaces, so the member function does not hide
  // it.
  use(lang_type::KR);
  EXPECT_EQ(mgr().str_cooltime(2.0f), "재사용 대기시간 2초");
  EXPECT_EQ(mgr().str_use_type(use::ACTIVE), "액티브");
}

TEST_F(skill_text_test, summon_strength_of_a_unit_row) {
  // The summon text reads the unit's own table, so one soldier row is loaded at position 0.
  // Positions 1 and -1 have no row and give an empty text, as does a unit type of NONE.
  load_table(ns_unit::soldier::local_data::instance(), R"({"i":0,"n":"SOLDIER_NAME_LENA"})");
  // Soldier rows carry no attack or hit-point ratios (monster rows do): both read 0.
  EXPECT_EQ(mgr().str_ratio_summon(unit_type::SOLDIER, 0), "Summons a unit with 0% ATK and 0% HP");
  EXPECT_EQ(mgr().str_ratio_summon(unit_type::SOLDIER, 1), "");
  EXPECT_EQ(mgr().str_ratio_summon(unit_type::SOLDIER, -1), "");
  EXPECT_EQ(mgr().str_ratio_summon(unit_type::NONE, 0), "");
  // This test loaded the soldier table itself, so it also empties it; the shared instance would
  // otherwise carry the row into later tests.
  ns_unit::soldier::local_data::instance().dispose();
}

}  // namespace
