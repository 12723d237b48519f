// The dungeons' monster difficulty: the element and numbers of a level in each dungeon, and the
// abilities a monster of a level gets by how each attacking element stands to its own.
#include <gtest/gtest.h>

#include <limits>

#include "src/model/battle/rules/ability/ability_container.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "tests/model/battle/tables_fixture.h"

namespace {

using property = ns_property::property_enum::index;
using ability = ns_ability::ability_enum::index;
using ns_dungeon::util_monster_buff_abstract;

// The rule objects are const, so the tests can reach them through const methods alone and one test
// cannot leave state behind for another.
const ns_dungeon::util_monster_buff_dwarf dwarf;
const ns_dungeon::util_monster_buff_flame flame;
const ns_dungeon::util_monster_buff_vorun vorun;

// The rows fit a cycle of six elements: water, fire, land, wind, bright, darkness. Dwarf keeps an
// element for five levels, so level 20 ends the fourth block (wind) and 31 starts again at water.
// Flame and vorun move on with every level: 45 is 7 × 6 + 3, the third element, land.
TEST(dungeon_monster_buff_test, each_dungeon_gives_its_levels_element_dodge_and_reductions) {
  struct row {
    const util_monster_buff_abstract* rules;
    const char* name;
    int lv;
    property element;
    // Dodge grows by 2 a level in dwarf and by 5 in flame; vorun starts at 20 and adds 25, so
    // level 101 gives 20 + 100 × 25 = 2520. The reductions each have their own start and step: at
    // flame level 41, none is 31 × 0.005 = 0.155 and strong is 21 × 0.004 = 0.084.
    float dodge, none, strong, draw, weak;
  };
  for (const row& r : {
           // Levels of 0 and below still get an answer: no element and zero in each number, while
           // get_difficulty_lv hands the level back as it came, even -3.
           row{&dwarf, "dwarf", 0, property::NONE, 0, 0, 0, 0, 0},
           row{&dwarf, "dwarf", -3, property::NONE, 0, 0, 0, 0, 0},
           row{&dwarf, "dwarf", 1, property::WATER, 2, 0, 0, 0, 0},
           row{&dwarf, "dwarf", 5, property::WATER, 10, 0, 0, 0, 0},
           row{&dwarf, "dwarf", 6, property::FIRE, 12, 0, 0, 0, 0},
           row{&dwarf, "dwarf", 20, property::WIND, 40, 0, 0, 0, 0},
           row{&dwarf, "dwarf", 21, property::BRIGHT, 42, 0.004f, 0, 0, 0},
           row{&dwarf, "dwarf", 25, property::BRIGHT, 50, 0.02f, 0, 0, 0},
           row{&dwarf, "dwarf", 30, property::DARKNESS, 60, 0.04f, 0, 0, 0},
           row{&dwarf, "dwarf", 31, property::WATER, 62, 0.044f, 0, 0, 0},
           row{&dwarf, "dwarf", 300, property::DARKNESS, 600, 0.99f, 0.78f, 0.48f, 0.22f},
           row{&dwarf, "dwarf", 780, property::DARKNESS, 1560, 0.99f, 0.99f, 0.99f, 0.7f},
           row{&flame, "flame", 1, property::WATER, 5, 0, 0, 0, 0},
           row{&flame, "flame", 2, property::FIRE, 10, 0, 0, 0, 0},
           row{&flame, "flame", 7, property::WATER, 35, 0, 0, 0, 0},
           row{&flame, "flame", 11, property::BRIGHT, 55, 0.005f, 0, 0, 0},
           row{&flame, "flame", 41, property::BRIGHT, 205, 0.155f, 0.084f, 0.033f, 0.002f},
           row{&flame, "flame", 45, property::LAND, 225, 0.175f, 0.1f, 0.045f, 0.01f},
           row{&vorun, "vorun", 1, property::WATER, 20, 0, 0, 0, 0},
           row{&vorun, "vorun", 2, property::FIRE, 45, 0.02f, 0, 0, 0},
           row{&vorun, "vorun", 101, property::BRIGHT, 2520, 2.0f, 1.485f, 0.98f, 0.485f},
           row{&vorun, "vorun", 500, property::FIRE, 12495, 2.0f, 2.0f, 2.0f, 2.0f},
       }) {
    SCOPED_TRACE(testing::Message() << r.name << " level " << r.lv);
    EXPECT_EQ(r.rules->get_difficulty_lv(r.lv), r.lv);
    EXPECT_EQ(r.rules->get_property(r.lv), r.element);
    // The expected numbers are products of steps such as 0.004 that a float cannot hold exactly,
    // so the comparison allows a few units of rounding.
    EXPECT_FLOAT_EQ(r.rules->get_ratio_dodge(r.lv), r.dodge);
    EXPECT_FLOAT_EQ(r.rules->get_ratio_property_none(r.lv), r.none);
    EXPECT_FLOAT_EQ(r.rules->get_ratio_property_strong(r.lv), r.strong);
    EXPECT_FLOAT_EQ(r.rules->get_ratio_property_draw(r.lv), r.draw);
    EXPECT_FLOAT_EQ(r.rules->get_ratio_property_weak(r.lv), r.weak);
  }
  // The weak cap is reached at level 780, not before; the largest level does not wrap.
  EXPECT_LT(dwarf.get_ratio_property_weak(779), 0.7f);
  constexpr int big = std::numeric_limits<int>::max();
  EXPECT_FLOAT_EQ(dwarf.get_ratio_property_weak(big), 0.7f);
  // At the largest int even lv + 1 would overflow, so this asks just that the level still lands on
  // an element, whichever it is.
  EXPECT_NE(dwarf.get_property(big), property::NONE);
  // The manager answers with its own rule objects.
  const auto& dungeons = ns_dungeon::dungeon_mgr::instance();
  EXPECT_EQ(dungeons.get_monster_property_dwarf(25), property::BRIGHT);
  EXPECT_EQ(dungeons.get_monster_property_flame(45), property::LAND);
  EXPECT_EQ(dungeons.get_monster_property_vorun(0), property::NONE);
  // Level 2 tells the dungeons apart: dwarf would give 4 and flame 10.
  EXPECT_FLOAT_EQ(dungeons.get_monster_dodge_ratio_vorun(2), 45.0f);
}

class dungeon_monster_buff_abilities_test : public tables_fixture {
 protected:
  void SetUp() override {
    tables_fixture::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no ability is judged against a
    // table that did not load.
    ASSERT_TRUE(ns_property::local_data::instance().load_data());
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  }
  static float reduction(const ns_ability::ability_container& in_abilities, ability in_ability) {
    return in_abilities.get_ratio(in_ability, false);
  }
};

TEST_F(dungeon_monster_buff_abilities_test, a_monster_resists_by_how_each_attacking_element_stands_to_its_own) {
  // Flame level 45 against a FIRE monster: water beats fire (the weak reduction), fire beats
  // wind (the strong one), the rest stand equal with it (the draw one).
  ns_ability::ability_container abilities;
  // The level sets the size of the reductions and the element argument decides which ability
  // receives which. FIRE is passed by hand here; the flame rules themselves give level 45 LAND.
  ASSERT_TRUE(ns_dungeon::dungeon_mgr::instance().make_monster_ability_flame(&abilities, 45, property::FIRE));
  EXPECT_FLOAT_EQ(abilities.get_stat_value(ability::DODGE_VALUE_ADD), 225.0f);
  EXPECT_FLOAT_EQ(reduction(abilities, ability::HURT_DAMAGE_SUB_PROPERTY_NONE), 0.175f);
  EXPECT_FLOAT_EQ(reduction(abilities, ability::HURT_DAMAGE_SUB_PROPERTY_WATER), 0.01f);
  EXPECT_FLOAT_EQ(reduction(abilities, ability::HURT_DAMAGE_SUB_PROPERTY_WIND), 0.1f);
  for (ability equal : {ability::HURT_DAMAGE_SUB_PROPERTY_FIRE, ability::HURT_DAMAGE_SUB_PROPERTY_LAND,
                        ability::HURT_DAMAGE_SUB_PROPERTY_BRIGHT, ability::HURT_DAMAGE_SUB_PROPERTY_DARKNESS}) {
    EXPECT_FLOAT_EQ(reduction(abilities, equal), 0.045f) << static_cast<int>(equal);
  }

  // A monster without an element gets the dodge and the no-element reduction only.
  ns_ability::ability_container plain;
  // Level 25 gives 25 × 2 = 50 dodge and (25 - 20) × 0.004 = 0.02.
  ASSERT_TRUE(dwarf.make_ability(&plain, 25, property::NONE));
  EXPECT_FLOAT_EQ(plain.get_stat_value(ability::DODGE_VALUE_ADD), 50.0f);
  EXPECT_FLOAT_EQ(reduction(plain, ability::HURT_DAMAGE_SUB_PROPERTY_NONE), 0.02f);
  // Level 300 has a draw reduction of 0.48, so it is the missing element that refuses here, not
  // the level.
  EXPECT_FALSE(dwarf.make_ability_property_draw(&plain, 300, property::NONE));
  // The element reductions are reached by stepping two enum values at a time from WATER, six in
  // all; a change to the enum's order breaks this loop.
  for (int a = 0; a <= 5; ++a) {
    EXPECT_FLOAT_EQ(reduction(plain, ability(static_cast<int>(ability::HURT_DAMAGE_SUB_PROPERTY_WATER) + 2 * a)), 0.0f);
  }
  // Below its start a reduction adds nothing for any element.
  EXPECT_FALSE(dwarf.make_ability_property_strong(&plain, 25, property::FIRE));
  EXPECT_FLOAT_EQ(reduction(plain, ability::HURT_DAMAGE_SUB_PROPERTY_WIND), 0.0f);

  // Level 0 or below, or no container: nothing.
  ns_ability::ability_container empty;
  // Vorun's line of 20 + 25 × (lv - 1) would come to -5 at level 0, so the level has to be checked
  // apart from the formula.
  for (int lv : {0, -1}) {
    EXPECT_FALSE(vorun.make_ability(&empty, lv, property::WATER));
    EXPECT_FALSE(vorun.make_ability_dodge(&empty, lv));
    EXPECT_FALSE(vorun.make_ability_property_none(&empty, lv));
  }
  EXPECT_FLOAT_EQ(empty.get_stat_value(ability::DODGE_VALUE_ADD), 0.0f);
  EXPECT_FALSE(flame.make_ability(nullptr, 45, property::FIRE));
  // The shared helper refuses an ability of NONE and a ratio of 0 even when the container is
  // valid.
  EXPECT_FALSE(util_monster_buff_abstract::make_ability_internal(&empty, ability::NONE, 1.0f));
  EXPECT_FALSE(util_monster_buff_abstract::make_ability_internal(&empty, ability::DODGE_VALUE_ADD, 0.0f));
}

}  // namespace
