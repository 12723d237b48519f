// The stat manager: stat texts in both languages, level hit points, damage per second and the
// stat rebuild from a unit's abilities.
#include "src/model/battle/rules/stat/stat_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/stat/unit_base_stat.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "tests/model/battle/texts_fixture.h"

namespace {

using index = ns_unit::stat_enum::index;
using buff_type = ns_unit::stat_enum::buff_type;
using unit_type = ns_unit::unit_enum::unit_type;
using range_type = ns_unit::unit_enum::range_type;
using team = ns_team::team_enum::team_type;
using number = lib_infinity_number::infinity_number;

// One shared instance serves all the tests here, so they do not start from a new manager.
ns_unit::stat_mgr& mgr() { return ns_unit::stat_mgr::instance(); }

class stat_mgr_test : public texts_fixture {};

// The text is a function and not a string, so the same row can be evaluated once per language; a
// stored string would keep the language it was built in.
struct text_case {
  const char* what;
  std::function<std::string()> text;
  const char* eng;
  const char* kr;
};

TEST_F(stat_mgr_test, stat_texts_in_both_languages) {
  // Some rows traced: 0.125 is 12.5 %, and the half goes to the even 12. Attack speed is cut, not
  // rounded, so 0.59 shows as 0.5 and not 0.6. A difference keeps its raw number, so 0.1 of a
  // percent stat reads +0.1% and not +10%. Several inputs give an empty text: a negative attack,
  // an attack speed of 0, a difference of 0, and kinds without a name or unit.
  const std::vector<text_case> cases = {
      {"percent stat with title", [] { return mgr().str_stat(index::CRITICAL_PROB, 0.15f, true); },
       "CRITICAL CHANCE 15%", "치명타 확률 15%"},
      {"big value grouped", [] { return mgr().str_stat(index::ATTACK, 12345.0f, false); }, "12,345", "12,345"},
      {"equal range is one value", [] { return mgr().str_stat(index::HIT, 7.0f, 7.0f, false); }, "7", "7"},
      {"range", [] { return mgr().str_stat(index::HIT, 5.0f, 7.0f, false); }, "5~7", "5~7"},
      {"percent range with title", [] { return mgr().str_stat(index::ATTACK_SPEED, 0.1f, 0.25f, true); },
       "ATK SPEED 10~25%", "공격 속도 10~25%"},
      {"critical rounds half to even", [] { return mgr().str_critical(0.125f); }, "CRITICAL CHANCE 12%",
       "치명타 확률 12%"},
      {"attack rounds half to even", [] { return mgr().str_attack(2.5f); }, "ATK 2", "공격력 2"},
      {"hp rounds half to even", [] { return mgr().str_hp(3.5f); }, "HP 4", "체력 4"},
      {"defense", [] { return mgr().str_defense(10.0f); }, "DEF 10", "방어력 10"},
      {"attack below 0", [] { return mgr().str_attack(-1.0f); }, "", ""},
      {"attack speed cut to one decimal", [] { return mgr().str_attack_speed(0.59f); }, "ATK SPEED 0.5",
       "공격 속도 0.5"},
      {"attack speed 0", [] { return mgr().str_attack_speed(0.0f); }, "", ""},
      {"loss without unit", [] { return mgr().str_diff_stat_using_value(index::MOVE_SPEED, -0.5f); }, "(-0.5)",
       "(-0.5)"},
      {"gain of a percent stat, raw", [] { return mgr().str_diff_stat_using_value(index::ATTACK_SPEED, 0.1f); },
       "(+0.1%)", "(+0.1%)"},
      {"no change", [] { return mgr().str_diff_stat_using_value(index::HIT, 0.0f); }, "", ""},
      {"seconds", [] { return mgr().str_sec(2.5f); }, "2.5s", "2.5초"},
      {"long range", [] { return mgr().str_range(range_type::LONG); }, "Long range", "원거리"},
      {"no range", [] { return mgr().str_range(range_type::NONE); }, "", ""},
      {"hit's key", [] { return mgr().str_name(index::HIT); }, "HIT", "명중"},
      {"no name for MULTI", [] { return mgr().str_name(index::MULTI); }, "", ""},
      {"NONE shows as percent", [] { return mgr().str_unit(index::NONE); }, "%", "%"},
      {"hp has no unit", [] { return mgr().str_unit(index::HP); }, "", ""},
      {"awakening buffs", [] { return mgr().str_buff_name(buff_type::AWAKENING); }, "Transcendence", "초월"},
      {"berserker buffs have no name", [] { return mgr().str_buff_name(buff_type::BERSERKER); }, "", ""},
  };
  // Runs before any language is chosen in this test, so it relies on the fixture starting in
  // English.
  for (const auto& c : cases) EXPECT_EQ(c.text(), c.eng) << c.what;
  use(lang_type::KR);
  for (const auto& c : cases) EXPECT_EQ(c.text(), c.kr) << c.what;
}

// The last flag of str_diff_color turns the meaning of the sign around: a gain of 0.1 is red with
// true and dark with false. With false, a change of exactly 0 is red.
TEST_F(stat_mgr_test, change_colours_and_viewing_values) {
  EXPECT_EQ(mgr().str_diff_color(index::ATTACK_SPEED, 0.1f, true), "#FF0000");
  EXPECT_EQ(mgr().str_diff_color(index::ATTACK_SPEED, -0.1f, true), "#3D3C38");
  EXPECT_EQ(mgr().str_diff_color(index::ATTACK_SPEED, 0.1f, false), "#3D3C38");
  EXPECT_EQ(mgr().str_diff_color(index::HIT, 0.0f, false), "#FF0000");
  // Shown as a percentage with two decimals: 0.12346 becomes 12.346 and then 12.35. Move speed has
  // no such scaling and comes out whole.
  EXPECT_FLOAT_EQ(mgr().convert_value_for_viewing(index::CRITICAL_RATIO, 0.12346f), 12.35f);
  EXPECT_FLOAT_EQ(mgr().convert_value_for_viewing(index::MOVE_SPEED, 2.5f), 2.0f);
  // The icon getter returns null here, so a caller has to be ready for a stat without an icon.
  EXPECT_EQ(mgr().get_stat_icon(index::ATTACK), nullptr);
  EXPECT_FALSE(mgr().show_max_stat_popup());
}

// Attack divided by the interval: 1000 / 0.5 = 2000. An interval of 0 or a null attack gives a
// null result, which callers must test before reading the number.
TEST_F(stat_mgr_test, damage_per_second) {
  const number atk(1000);
  EXPECT_EQ(mgr().calc_dps(&atk, 0.0f), nullptr);
  EXPECT_EQ(mgr().calc_dps(nullptr, 1.0f), nullptr);
  EXPECT_EQ(mgr().calc_dps(&atk, 0.5f)->real_value(), decimal(2000));
  EXPECT_EQ(mgr().calc_dps(&atk, 1.0f)->real_value(), decimal(1000));
  // The result is a number of its own; the attack passed in is not changed.
  EXPECT_EQ(atk.real_value(), decimal(1000));
}

// When done is false the call must leave the stat alone, so hp is then the 7 written beforehand.
struct hp_case {
  unit_type kind;
  int base_hp;
  int lv_inc_hp;
  std::int64_t level;
  bool done;
  std::int64_t hp;  // as left by the call (7 before it)
};

// Hit points are base + increase x (level - 1): 300 + 50 x 9 = 750 at level 10, and just the base
// at level 1. An increase of -50 is left out instead of lowering the result. A hero and a level of
// 0 are refused.
TEST_F(stat_mgr_test, level_hit_points) {
  const std::vector<hp_case> cases = {
      {unit_type::MONSTER, 300, 50, 1, true, 300},
      {unit_type::MONSTER, 300, 50, 10, true, 750},
      {unit_type::SOLDIER, 300, -50, 10, true, 300},
      {unit_type::GAME_OBJ, 300, 0, 99, true, 300},
      // The product is taken in 64 bits: 2e9 x 3e9 does not wrap.
      {unit_type::MONSTER, 1, 2000000000, 3000000001LL, true, 6000000000000000001LL},
      {unit_type::HERO, 300, 50, 10, false, 7},
      {unit_type::MONSTER, 300, 50, 0, false, 7},
  };
  for (const auto& c : cases) {
    ns_unit::unit_stat stat;
    const number before(7);
    // A value that no successful row produces, so a refused call that still wrote something would
    // show.
    stat.set_origin_hp(&before);
    ns_unit::unit_base_stat base;
    base.set_base_hp(c.base_hp);
    base.set_lv_inc_hp(c.lv_inc_hp);
    EXPECT_EQ(mgr().refresh_stat(c.kind, &stat, &base, c.level), c.done) << c.level;
    // The origin and the current hit points are both checked, since a refresh has to move the two
    // together and a refusal has to leave both.
    EXPECT_EQ(stat.get_infinity_stat(index::HP)->origin_value()->real_value(), decimal(c.hp)) << c.level;
    EXPECT_EQ(stat.hp()->real_value(), decimal(c.hp)) << c.level;
  }
  ns_unit::unit_base_stat base;
  EXPECT_FALSE(mgr().refresh_stat(unit_type::MONSTER, nullptr, &base, 1));
  ns_unit::unit_stat stat;
  EXPECT_FALSE(mgr().refresh_stat(unit_type::MONSTER, &stat, nullptr, 1));
}

// Follows abilities from the loaded rows through the container into the stat's buffs. The same
// ability from two makers stays two entries, so their ratios add up instead of one replacing the
// other.
TEST_F(stat_mgr_test, abilities_become_permanent_buffs_per_maker_and_source) {
  using ability = ns_ability::ability_enum::index;
  // Stat abilities, ATK_VALUE_ADD absolute and ATK_SPEED_ADD lowering.
  std::string rows;
  // Writes one row for each index below END, joined by commas from the second row on. Two
  // abilities differ: ATK_VALUE_ADD has i_p 0 and so lands as a flat amount, and ATK_SPEED_ADD
  // carries i_s 1 and so is negated.
  for (int i = 0; i < static_cast<int>(ability::END); ++i) {
    rows += (i ? "," : "") + std::string(R"({"i":)") + std::to_string(i) + R"(,"t":3,"e_t":2,"i_p":)" +
            (i == static_cast<int>(ability::ATK_VALUE_ADD) ? "0" : "1") +
            (i == static_cast<int>(ability::ATK_SPEED_ADD) ? R"(,"i_s":1})" : "}");
  }
  // The ability data is one shared instance, so it is emptied before this test's rows are loaded.
  ns_ability::local_data::instance().dispose();
  load_abilities(rows);
  // Only the ability and its ratio vary between the cases; the other arguments stay fixed.
  const auto of = [](ability in_index, float in_ratio) {
    return ns_ability::ability_stat_data(in_index, in_ratio, 1.0f, 0.0f, 0.0f, ns_skill::skill_enum::target_type::ALL,
                                         index::NONE);
  };
  ns_ability::ability_container abilities;
  const auto atk_a = of(ability::ATK_PERCENT_ADD, 0.1f);
  const auto atk_b = of(ability::ATK_PERCENT_ADD, 0.05f);
  const auto atk_value = of(ability::ATK_VALUE_ADD, 100.0f);
  const auto slow = of(ability::ATK_SPEED_ADD, 0.2f);
  ASSERT_TRUE(abilities.refresh_ability(&atk_a, false, buff_type::HERO, team::MY_TEAM, 1));
  // Same ability as the first call but from source EQUIPMENT and unit 2, which is what keeps the
  // two apart.
  ASSERT_TRUE(abilities.refresh_ability(&atk_b, false, buff_type::EQUIPMENT, team::MY_TEAM, 2));
  ASSERT_TRUE(abilities.refresh_ability(&atk_value, false, buff_type::HERO, team::MY_TEAM, 1));
  ASSERT_TRUE(abilities.refresh_ability(&slow, false, buff_type::HERO, team::MY_TEAM, 1));

  ns_unit::unit_stat stat;
  const number atk(1000);
  stat.set_origin_attack(&atk);
  stat.set_origin_attack_speed(1.0f);
  // A null stat or null container is refused with false.
  EXPECT_FALSE(mgr().buff_using_ability(nullptr, &abilities, ns_scene::scene_enum::index::GAME, team::MY_TEAM,
                                        unit_type::SOLDIER, 0));
  EXPECT_FALSE(mgr().buff_using_ability(&stat, nullptr, ns_scene::scene_enum::index::GAME, team::MY_TEAM,
                                        unit_type::SOLDIER, 0));
  ASSERT_TRUE(mgr().buff_using_ability(&stat, &abilities, ns_scene::scene_enum::index::GAME, team::MY_TEAM,
                                       unit_type::SOLDIER, 0));
  // Two ratio buffs (one per maker and source), the absolute one, and the lowering one negated.
  EXPECT_FLOAT_EQ(stat.get_buff_ratio_total(index::ATTACK), 0.15f);
  EXPECT_EQ(stat.attack()->real_value(), decimal(1265));  // (1000 + 100) x 1.15
  // The ability was given as +0.2 and is stored as -0.2. In an item that divides by 1 + the sum,
  // that makes the interval longer.
  EXPECT_FLOAT_EQ(stat.get_buff_ratio_total(index::ATTACK_SPEED), -0.2f);
}

}  // namespace
