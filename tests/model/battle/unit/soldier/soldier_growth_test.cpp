// Soldier level-ups and awakenings paid with the soldier's own cards, each track gating the other,
// and grow-all over the roster.
#include <gtest/gtest.h>

#include <vector>

#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/features/mission/mission/local_data.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/model/battle/unit/soldier/local_ability_have_data.h"
#include "tests/model/battle/unit/soldier/soldier_rows.h"
#include "tests/model/player/player_fixture.h"

namespace {

using ns_unit::soldier::soldier_enum;
using ns_unit::soldier::soldier_info;
using ns_unit::soldier::util_awakening;
using ns_unit::soldier::util_levelup;
using index = soldier_enum::index;

// Checks how cards turn into levels and awakenings: first the cost and gate formulas alone, then
// single steps through soldier_mgr, then grow-all over a roster. SetUp resets the mission
// progress, loads the ability table and lays three soldier rows with different level and card
// caps; own() then puts a soldier into the player's roster at chosen numbers. Tables, roster and
// mission counts are singletons that outlive a test, so TearDown takes the laid rows away again.
class soldier_growth_test : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    ns_mission::mission::mission_info_mgr::instance().init();
    // The mission table: a report counts only for a mission with a row.
    ns_mission::mission::local_data::instance().load_data();
    // A soldier row's ability is checked against this table, so it loads before the soldier rows.
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    // 0: no caps worth naming; 1: card cap 5; 2: level cap 100.
    lay_soldier_rows({{}, {3, 0, 0, 5}, {3, 0, 100, 20}});
    ASSERT_TRUE(ns_unit::soldier::local_data::instance().load_data());
  }
  void TearDown() override {
    engine::resources::remove_text("data/soldier");
    ns_mission::mission::mission_info_mgr::instance().init();
    ns_mission::mission::local_data::instance().dispose();
    player_fixture::TearDown();
  }
  static ns_unit::soldier::soldier_mgr& soldiers() { return ns_unit::soldier::soldier_mgr::instance(); }
  static ns_unit::soldier::soldier_info_mgr& roster() { return ns_unit::soldier::soldier_info_mgr_my::instance(); }
  // The index needs a row in the laid table (0 to 2), since add_item gives null without one. The
  // setters run after the grant and overwrite whatever it left. The roster owns the soldier: the
  // returned pointer is good only until roster().init().
  static soldier_info* own(index in_index, int in_lv, int in_awakening, std::int64_t in_card) {
    roster().add_item(in_index);
    soldier_info* info = roster().get_item(in_index).get();
    info->set_lv(in_lv);
    info->set_awakening(in_awakening);
    info->set_card(in_card);
    return info;
  }
};

TEST_F(soldier_growth_test, the_cost_and_need_formulas) {
  struct row {
    std::int64_t lv;
    int max_card;
    std::int64_t level_cost;
    int need_awakening;
  };
  // A level costs lv / 10 + 1 cards, held at the card cap: level 99 gives 10, level 500 would give
  // 51 but stops at 20. The awakening it needs is lv / 10, held at 10. A negative level or a card
  // cap of 0 has no cost and gives -1.
  for (const row& r : std::vector<row>{{1, 20, 1, 0},  {9, 20, 1, 0},   {10, 20, 2, 1},  {19, 20, 2, 1},
                                       {40, 5, 5, 4},  {99, 20, 10, 9}, {100, 20, 11, 10}, {500, 20, 20, 10},
                                       {-1, 20, -1, -1}, {5, 0, -1, 0}}) {
    SCOPED_TRACE(r.lv);
    EXPECT_EQ(util_levelup::get_cost(r.lv, r.max_card), r.level_cost);
    EXPECT_EQ(util_levelup::get_need_awakening(r.lv), r.need_awakening);
  }
  struct awake_row {
    int awakening;
    int max_card;
    std::int64_t cost;
    std::int64_t need_lv;
  };
  // An awakening costs one card more than its current count and needs ten levels for each: from 4
  // to 5 takes 5 cards and level 50.
  for (const awake_row& r : std::vector<awake_row>{{0, 20, 1, 10}, {4, 5, 5, 50}, {9, 20, 10, 100}, {-1, 20, -1, -1}}) {
    SCOPED_TRACE(r.awakening);
    EXPECT_EQ(util_awakening::get_cost(r.awakening, r.max_card), r.cost);
    EXPECT_EQ(util_awakening::get_need_lv(r.awakening), r.need_lv);
  }
  EXPECT_EQ(util_levelup::get_cost(index(9), 5), -1);  // no row
}

TEST_F(soldier_growth_test, levels_wait_for_awakenings_and_awakenings_for_levels) {
  soldier_info* s = own(index(0), 1, 0, 9);
  // Levels 1 to 9 cost one card each, so nine steps use up exactly the 9 cards.
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(soldiers().do_levelup(s, true, true));
  EXPECT_EQ(s->lv(), 10);
  EXPECT_EQ(s->card(), 0);
  EXPECT_EQ(ns_mission::mission::mission_info_mgr::instance().get_value(
                ns_mission::mission::mission_enum::index::LEVELUP_SOLDIER),
            9);
  s->set_card(1);
  // Level 10 would cost 2 cards and only 1 is held, yet the answer names the awakening: that gate
  // is checked before the cost.
  EXPECT_EQ(util_levelup::check(s), util_levelup::result::FAIL_NEED_AWAKENING);
  ASSERT_TRUE(soldiers().do_awakening(s, true, true));
  EXPECT_EQ(s->awakening(), 1);
  EXPECT_EQ(s->card(), 0);
  EXPECT_EQ(soldiers().get_levelup_cost(s), 2);

  struct row {
    const char* name;
    index soldier;
    int lv;
    int awakening;
    std::int64_t card;
    util_levelup::result level;
    util_awakening::result awake;
  };
  // Level 120 still passes at awakening 10 because the need stops there. The last row is at its
  // level cap and also one awakening short of the 10 that level 100 needs, so FAIL_LV_MAX shows
  // that the cap is checked first.
  const std::vector<row> rows = {
      {"awakening 10", index(0), 120, 10, 99, util_levelup::result::OK, util_awakening::result::FAIL_LV_MAX},
      {"level 19, awakening 1", index(0), 19, 1, 99, util_levelup::result::OK, util_awakening::result::FAIL_NEED_LV},
      {"level 20, one card", index(0), 20, 1, 1, util_levelup::result::FAIL_NEED_AWAKENING,
       util_awakening::result::FAIL_COST},
      {"card cap 5 from level 40", index(1), 45, 4, 4, util_levelup::result::FAIL_COST,
       util_awakening::result::FAIL_NEED_LV},
      {"at the level cap", index(2), 100, 9, 99, util_levelup::result::FAIL_LV_MAX,
       util_awakening::result::FAIL_UNKNOWN},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // Empties the roster so that own() grants a new soldier; the pointer s from above must not be
    // used after this.
    roster().init();
    const soldier_info* info = own(r.soldier, r.lv, r.awakening, r.card);
    EXPECT_EQ(util_levelup::check(info), r.level);
    EXPECT_EQ(util_awakening::check(info), r.awake);
  }
  EXPECT_EQ(util_levelup::check(nullptr), util_levelup::result::FAIL_UNKNOWN);
  EXPECT_EQ(util_awakening::check(nullptr), util_awakening::result::FAIL_UNKNOWN);
}

TEST_F(soldier_growth_test, grow_all_serves_the_roster_in_order_as_far_as_the_cards_reach) {
  EXPECT_FALSE(soldiers().do_grow_all());  // empty roster
  // 9 cards to level 10, 1 to awaken, 2 for level 11; 1 left over.
  soldier_info* first = own(index(0), 1, 0, 13);
  soldier_info* second = own(index(1), 1, 0, 0);
  ASSERT_TRUE(soldiers().do_grow_all());
  EXPECT_EQ(first->lv(), 11);
  EXPECT_EQ(first->awakening(), 1);
  // Level 11 asks 11 / 10 + 1 = 2 cards, so the last one cannot be spent.
  EXPECT_EQ(first->card(), 1);
  EXPECT_EQ(second->lv(), 1);  // no cards: still a success
  // Enough cards for everything: at most 1000 steps.
  first->set_card(INT64_MAX / 2);
  ASSERT_TRUE(soldiers().do_grow_all());
  // Levels and awakenings count alike as steps. Awakening stops at 10, so the 1000 steps are 9
  // awakenings and 991 levels, which ends at level 1002.
  EXPECT_EQ(first->lv() - 11 + first->awakening() - 1, 1000);
}

}  // namespace
