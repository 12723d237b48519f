// The unit rosters of both sides.
#include <gtest/gtest.h>

#include "src/battle/unit/hero/hero_info_mgr.h"
#include "src/battle/unit/hero/local_data.h"
#include "src/battle/unit/soldier/local_data.h"
#include "src/battle/unit/soldier/soldier_info_mgr.h"
#include "tests/game_state.h"

namespace {

using team = ns_team::team_enum::team_type;
using soldier = ns_unit::soldier::soldier_enum::index;
using hero = ns_unit::hero::hero_enum::index;

// Rosters and tables are shared singletons, so the state is reset both before and after each test.
// The tables are filled by hand with one soldier and one hero, which leaves every other index
// without a row to grant from.
class unit_roster_test : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_game_state();
    ns_unit::soldier::soldier_data row;
    row.index = static_cast<int>(soldier::RACHAEL);
    row.filename = "sample_monster";
    // Not a default: the roster entry must report this value as its own star.
    row.star = 4;
    ns_unit::soldier::local_data::instance().add_data(row.index, std::make_shared<ns_unit::soldier::soldier_data>(row));
    ns_unit::hero::hero_data devo;
    devo.index = 0;
    ns_unit::hero::local_data::instance().add_data(0, std::make_shared<ns_unit::hero::hero_data>(devo));
  }
  void TearDown() override { reset_game_state(); }
};

TEST_F(unit_roster_test, the_first_grant_gives_the_soldier_and_each_later_one_a_card) {
  auto& mine = ns_unit::soldier::soldier_info_mgr_my::instance();
  auto first = mine.add_item(soldier::RACHAEL);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->lv(), 1);
  EXPECT_EQ(first->card(), 0);
  EXPECT_EQ(first->star(), 4);
  // A repeated grant returns the same entry and raises its card count from 0 to 1, so pointers
  // held from the first grant stay valid.
  EXPECT_EQ(mine.add_item(soldier::RACHAEL), first);
  EXPECT_EQ(first->card(), 1);
  EXPECT_EQ(mine.add_item(soldier::LENA), nullptr);  // no row
  EXPECT_EQ(mine.add_item(soldier::NONE), nullptr);
  // Neither the repeated grant nor the two refused ones added an entry.
  EXPECT_EQ(mine.count(), 1);
  EXPECT_EQ(ns_unit::soldier::soldier_info_mgr::get_item(team::MY_TEAM, soldier::RACHAEL), first);
  EXPECT_EQ(ns_unit::soldier::soldier_info_mgr::get_item(team::ENEMY_TEAM, soldier::RACHAEL), nullptr);
  // The enemy side has a roster that is merely empty, whereas OTHER_TEAM has none at all, so
  // callers must expect null here.
  EXPECT_EQ(ns_unit::soldier::soldier_info_mgr::get_info_mgr(team::OTHER_TEAM), nullptr);
  first->set_lv(-3);  // ignored
  EXPECT_EQ(first->lv(), 1);
}

TEST_F(unit_roster_test, the_heroes_play_data_reset_needs_a_hero) {
  auto& theirs = ns_unit::hero::hero_info_mgr_enemy::instance();
  EXPECT_FALSE(theirs.reset_play_data());
  ASSERT_NE(theirs.add_item(hero::DEVO), nullptr);
  // Unlike soldiers, a hero granted twice gives null instead of the existing entry.
  EXPECT_EQ(theirs.add_item(hero::DEVO), nullptr);  // owned already
  EXPECT_TRUE(theirs.reset_play_data());
  EXPECT_EQ(theirs.get_lv(hero::DEVO), 1);
  EXPECT_EQ(theirs.get_lv(hero::NONE), -1);
  // The grant went to the enemy roster, and my side's stays empty.
  EXPECT_EQ(ns_unit::hero::hero_info_mgr::get_item(team::MY_TEAM, hero::DEVO), nullptr);
}

}  // namespace
