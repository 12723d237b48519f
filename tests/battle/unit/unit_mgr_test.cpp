// The unit registry's answers that other parts build on: template paths, summon heights, the
// skill cooldown floor, the side rules and the refusals of the skill-button events.
#include <gtest/gtest.h>

#include <string>

#include "src/battle/rules/ability/ability_container.h"
#include "src/battle/unit/monster/local_data.h"
#include "src/battle/unit/soldier/soldier_mgr.h"
#include "src/battle/unit/unit_mgr.h"
#include "tests/battle/unit/unit_fixture.h"

namespace {

// The fixture doubles as the listener for the skill cooldown event: the handler counts its calls,
// so a test can tell a delivered event from a refused one.
class unit_mgr_test : public unit_fixture {
 protected:
  void TearDown() override {
    // The registry is a singleton that outlives each fixture object, so it is reset here, ahead of
    // the base fixture's own teardown.
    ns_unit::unit_mgr::instance().reset_for_test();
    unit_fixture::TearDown();
  }

 public:
  // Public because each test body is a class derived from this one, and C++ does not let a derived
  // class form &unit_mgr_test::onCooltimeSet from a protected member. The parameter list has to
  // match what the event passes, though the values are ignored.
  void onCooltimeSet(team, kind, int, int, float) { ++raised; }
  int raised = 0;
};

TEST_F(unit_mgr_test, template_paths_name_kind_variant_and_file) {
  const ns_unit::unit_mgr& mgr = ns_unit::unit_mgr::instance();
  struct row {
    kind unit_type;
    bool ghost;
    std::string file, path;
  };
  // TEAM and NONE have no template folder, and an empty file name gives no path even for a valid
  // kind. In all three cases the answer is an empty string, not a partial path.
  const row rows[] = {
      {kind::HERO, false, "F", "prefab/unit/hero/normal/F"},
      {kind::HERO, true, "F", "prefab/unit/hero/ghost/F"},
      {kind::SOLDIER, false, "F", "prefab/unit/soldier/normal/F"},
      {kind::SOLDIER, true, "F", "prefab/unit/soldier/ghost/F"},
      {kind::MONSTER, false, "F", "prefab/unit/monster/normal/F"},
      {kind::GAME_OBJ, true, "drum", "prefab/unit/game_obj/ghost/drum"},
      {kind::TEAM, false, "F", ""},
      {kind::NONE, false, "F", ""},
      {kind::MONSTER, false, "", ""},
  };
  for (const row& r : rows) {
    EXPECT_EQ(r.ghost ? mgr.get_ghost_file_path(r.unit_type, r.file) : mgr.get_file_path(r.unit_type, r.file), r.path)
        << r.file;
  }
  // From a table row; none without one.
  auto soldier = ns_unit::soldier::soldier_mgr::instance().get_data(static_cast<ns_unit::soldier::soldier_enum::index>(0));
  // Has to stop the test on failure, since the next lines dereference the row.
  ASSERT_TRUE(soldier);
  EXPECT_EQ(mgr.get_file_path(kind::SOLDIER, 0), "prefab/unit/soldier/normal/" + soldier->filename());
  EXPECT_EQ(mgr.get_ghost_file_path(kind::SOLDIER, 0), "prefab/unit/soldier/ghost/" + soldier->filename());
  // An index without a row gives an empty path, not the bare folder.
  EXPECT_EQ(mgr.get_file_path(kind::SOLDIER, 9999), "");
}

TEST_F(unit_mgr_test, summons_stack_alternately_around_the_middle_row) {
  const float mid = -2.071f;  // outside the raid
  struct row {
    int count;
    float y;
  };
  // Counts of 0 and below stay on the middle row. From 1 on, odd counts take the lower place of a
  // pair and even counts the higher, and each new pair sits 0.2 above the last: offsets -0.2 and
  // +0.4, then 0 and +0.6, then +0.2. The 123.0 passed in does not show in any result.
  const row rows[] = {{-3, mid}, {0, mid}, {1, mid - 0.2f}, {2, mid + 0.4f}, {3, mid}, {4, mid + 0.6f}, {5, mid + 0.2f}};
  for (const row& r : rows) {
    EXPECT_FLOAT_EQ(ns_unit::unit_mgr::new_pos_y_when_summon(123.0f, r.count), r.y) << r.count;
  }
  // Beside a unit: behind it and in front of it, by side.
  EXPECT_FLOAT_EQ(ns_unit::unit_mgr::new_pos_x_from_unit_back(team::MY_TEAM, 3.0f, 1.0f), 0.8f);
  // The result lies 0.2 outside the two x values passed, 3.0 and 1.0: either 3.2 or 0.8. Which end
  // counts as the back depends on the side, so my team's back is at 0.8 and the enemy's at 3.2.
  EXPECT_FLOAT_EQ(ns_unit::unit_mgr::new_pos_x_from_unit_back(team::ENEMY_TEAM, 3.0f, 1.0f), 3.2f);
  EXPECT_FLOAT_EQ(ns_unit::unit_mgr::new_pos_x_from_unit_forward(team::MY_TEAM, 3.0f, 1.0f), 3.2f);
  EXPECT_FLOAT_EQ(ns_unit::unit_mgr::new_pos_x_from_unit_forward(team::OTHER_TEAM, 3.0f, 1.0f), 0.8f);
  // The overload that takes a unit answers 0 for null.
  EXPECT_FLOAT_EQ(ns_unit::unit_mgr::new_pos_x_from_unit_back(nullptr), 0.0f);
}

TEST_F(unit_mgr_test, rules_of_cooldowns_sides_ranges_and_attacks) {
  const ns_unit::unit_mgr& mgr = ns_unit::unit_mgr::instance();
  ns_ability::ability_container abilities;
  // Without an ability container the value passes through unchanged, even below the floor. With
  // one, 0.5 is raised to 1.0, while 8.0 stays as it is because the empty container shortens
  // nothing.
  EXPECT_FLOAT_EQ(mgr.get_skill_cooltime(0.5f, nullptr), 0.5f);
  EXPECT_FLOAT_EQ(mgr.get_skill_cooltime(0.5f, &abilities), 1.0f);
  EXPECT_FLOAT_EQ(mgr.get_skill_cooltime(8.0f, &abilities), 8.0f);
  EXPECT_EQ(ns_unit::unit_mgr::get_opponent_team(team::MY_TEAM), team::ENEMY_TEAM);
  // The mapping is not symmetric: OTHER_TEAM and even NONE answer MY_TEAM, whose own opponent is
  // ENEMY_TEAM.
  EXPECT_EQ(ns_unit::unit_mgr::get_opponent_team(team::OTHER_TEAM), team::MY_TEAM);
  EXPECT_EQ(ns_unit::unit_mgr::get_opponent_team(team::NONE), team::MY_TEAM);
  using range = ns_unit::unit_enum::range_type;
  EXPECT_TRUE(ns_unit::unit_mgr::is_near_range(range::SHORT, range::NONE));
  EXPECT_FALSE(ns_unit::unit_mgr::is_near_range(range::LONG, range::SHORT));
  using attack = ns_unit::unit_enum::attack_type;
  // The flag decides only for damage over time: SKILL_DPS follows it, SKILL_DIRECT counts without
  // it, and REFLECT does not count even with it.
  EXPECT_FALSE(ns_unit::unit_mgr::is_skill_attack(attack::SKILL_DPS, false));
  EXPECT_TRUE(ns_unit::unit_mgr::is_skill_attack(attack::SKILL_DPS, true));
  EXPECT_TRUE(ns_unit::unit_mgr::is_skill_attack(attack::SKILL_DIRECT, false));
  EXPECT_FALSE(ns_unit::unit_mgr::is_skill_attack(attack::REFLECT, true));
  EXPECT_EQ(mgr.str_lv(-1), "");
  EXPECT_EQ(mgr.str_value_max(0), "");
}

TEST_F(unit_mgr_test, skill_button_events_refuse_what_names_no_slot) {
  ns_unit::unit_mgr& mgr = ns_unit::unit_mgr::instance();
  // Must run before the listener is added, because the return value also tells whether anyone was
  // there to receive the event.
  EXPECT_FALSE(mgr.dispatch_skill_cooltime_set(team::MY_TEAM, kind::HERO, 0, 0, 3.0f));  // nobody listens
  mgr.event_skill_cooltime_set.add(this, &unit_mgr_test::onCooltimeSet);
  // With a listener in place, each refusal is down to the one bad argument in its call: the slot,
  // the side or the kind. The untouched counter confirms that nothing was raised.
  EXPECT_FALSE(mgr.dispatch_skill_cooltime_set(team::MY_TEAM, kind::HERO, 0, -1, 3.0f));
  EXPECT_FALSE(mgr.dispatch_skill_cooltime_set(team::NONE, kind::HERO, 0, 0, 3.0f));
  EXPECT_FALSE(mgr.dispatch_skill_cooltime_set(team::MY_TEAM, kind::NONE, 0, 0, 3.0f));
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(mgr.dispatch_skill_cooltime_set(team::MY_TEAM, kind::HERO, 0, 1, 3.0f));
  EXPECT_EQ(raised, 1);
  // The event was given this fixture's address and lives in the longer-lived registry, so the
  // listener is taken off before the fixture is destroyed.
  mgr.event_skill_cooltime_set.remove(this, &unit_mgr_test::onCooltimeSet);
}

TEST_F(unit_mgr_test, a_sides_hero_and_a_units_maker_are_found_in_battle_only) {
  ns_unit::unit_mgr& mgr = ns_unit::unit_mgr::instance();
  // Asked before entering battle, when no side has a hero to find.
  EXPECT_EQ(mgr.get_hero(team::MY_TEAM), nullptr);
  enter_battle();
  test_unit* hero = make_ready(team::MY_TEAM, 1, kind::HERO);
  test_unit* soldier = make_ready(team::MY_TEAM, 3001);
  ASSERT_TRUE(hero->dead(true, false, false, ns_unit::unit_enum::dead_reason::NORMAL));
  EXPECT_EQ(mgr.get_hero(team::MY_TEAM), hero);  // dead ones count
  // Starting from a unit, the search goes by its side, so the soldier leads to the same dead hero.
  EXPECT_EQ(mgr.get_hero(soldier), hero);
  EXPECT_EQ(mgr.get_hero(team::ENEMY_TEAM), nullptr);
  EXPECT_EQ(mgr.get_maker(soldier), nullptr);  // made by the battle itself
}

}  // namespace

namespace {

// Every kind with a table finds its row: a monster's walking speed comes from "data/monster".
TEST_F(unit_mgr_test, rows_of_every_kind_with_a_table_are_found) {
  // The speed lookups read this table, so it is loaded first.
  ASSERT_TRUE(ns_unit::monster::local_data::instance().load_data());
  const ns_unit::unit_mgr& mgr = ns_unit::unit_mgr::instance();
  EXPECT_FLOAT_EQ(mgr.get_origin_move_vel(kind::MONSTER, static_cast<int>(ns_unit::monster::monster_enum::index::SKELETON)), 2.0f);
  // A missing row gives -1, which cannot be mistaken for a real speed.
  EXPECT_FLOAT_EQ(mgr.get_origin_move_vel(kind::MONSTER, 1), -1.0f);  // a gap in the table
  EXPECT_FLOAT_EQ(mgr.get_origin_move_vel(kind::GAME_OBJ, 0), -1.0f);  // "data/game_obj" is not loaded
}

}  // namespace
