// Collection rules: level-ups spend copies and the team-wide part follows (also after
// level-up-all), rewards add their amount, and save kind COLLECTION is read back from its file.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/resources.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_mgr.h"
#include "src/features/collection/local_data.h"
#include "src/features/mission/mission/local_data.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/model/player/player_fixture.h"

namespace {

using collection = ns_collection::collection_enum::index;
using team = ns_team::team_enum::team_type;
using scene = ns_scene::scene_enum::index;

// COLLECTION_0: team-wide attack 0.01 + 0.002 a level, capped at 5, costs 2 + 1 x lv;
// COLLECTION_1: the same without cap.
class collection_rules_test : public player_fixture {
 protected:
  // The base fixture is set up first, and mission progress starts afresh so that the first test's
  // mission figure counts its own level-ups alone. A fatal failure in here keeps the test body
  // from running, while TearDown still runs.
  void SetUp() override {
    player_fixture::SetUp();
    ns_mission::mission::mission_info_mgr::instance().init();
    // The mission table: a report counts only for a mission with a row.
    ns_mission::mission::local_data::instance().load_data();
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    // The text has to be registered before load_data() reads it. m_l holds the cap (-1 for none),
    // c_s and c_a the first cost and its step, ab_r the ratio at level 1 and l_v the step for each
    // further level.
    engine::resources::add_text("data/collection", R"({"infos": [
      {"i": 0, "n": "COLLECTION_NAME_0", "m_l": 5, "c_s": 2, "c_a": 1, "ab_i": 1, "ab_r": 0.01, "ab_p": 1, "ab_t_t": 0, "l_t": 0, "l_v": 0.002},
      {"i": 1, "n": "COLLECTION_NAME_1", "m_l": -1, "c_s": 2, "c_a": 1, "ab_i": 1, "ab_r": 0.01, "ab_p": 1, "ab_t_t": 0, "l_t": 0, "l_v": 0.002}]})");
    ASSERT_TRUE(ns_collection::local_data::instance().load_data());
  }
  // The tables are singletons that outlive a test, so the rows loaded here are dropped before the
  // base fixture is torn down.
  void TearDown() override {
    ns_collection::local_data::instance().dispose();
    ns_ability::local_data::instance().dispose();
    ns_mission::mission::mission_info_mgr::instance().init();
    ns_mission::mission::local_data::instance().dispose();
    player_fixture::TearDown();
  }
  static ns_collection::collection_info_mgr& mine() { return ns_collection::collection_info_mgr_my::instance(); }
  static ns_collection::collection_mgr& mgr() { return ns_collection::collection_mgr::instance(); }
  // Gathers the team-wide parts for a short-range hero of the player's team in the game scene and
  // reads their attack ratio. The container is new on each call, so one reading never adds to the
  // one before.
  static float team_ratio() {
    ns_ability::ability_container into;
    ns_global_buff::global_buff_ability_mgr::instance().refresh(team::MY_TEAM, scene::GAME, team::MY_TEAM,
                                                                ns_unit::unit_enum::unit_type::HERO, 0,
                                                                ns_unit::unit_enum::range_type::SHORT, &into, nullptr);
    return into.get_ratio(ns_ability::ability_enum::index::ATK_PERCENT_ADD, false);
  }
};

TEST_F(collection_rules_test, level_ups_spend_copies_and_the_team_part_follows) {
  ASSERT_TRUE(mine().add_item(collection::COLLECTION_0, 1, false));
  EXPECT_EQ(mine().get_item(collection::COLLECTION_0)->ability(), nullptr);  // level 0: nothing
  EXPECT_FALSE(mgr().do_levelup(collection::COLLECTION_0, false, true));    // 1 of 2 copies
  EXPECT_FALSE(mine().is_levelup_enable());
  // The second copy makes exactly the first cost of 2, which is enough: the level-up goes through
  // and leaves 0 copies.
  ASSERT_TRUE(mine().add_item(collection::COLLECTION_0, 1, false));
  ASSERT_TRUE(mgr().do_levelup(collection::COLLECTION_0, false, true));
  // This entry is fetched once and read again after the level-up-all, so it relies on level-ups
  // changing the held object in place.
  const auto entry = mine().get_item(collection::COLLECTION_0);
  EXPECT_EQ(entry->lv(), 1);
  EXPECT_EQ(entry->count(), 0);
  EXPECT_NEAR(team_ratio(), 0.01f, 1e-5f);

  // Level-up-all: 3 + 4 + 5 + 6 copies take COLLECTION_0 from 1 to its cap 5 and leave 2; the part
  // is rebuilt at once, not left stale until every part is rebuilt.
  ASSERT_TRUE(mine().add_item(collection::COLLECTION_0, 20, false));
  ASSERT_TRUE(mine().add_item(collection::COLLECTION_1, 5, false));  // 2 + 3: level 2
  ASSERT_TRUE(mgr().do_levelup_all());
  EXPECT_EQ(entry->lv(), 5);
  EXPECT_EQ(entry->count(), 2);
  EXPECT_EQ(mine().get_item(collection::COLLECTION_1)->lv(), 2);
  // The parts of both collections add up: level 5 gives 0.01 + 4 x 0.002 = 0.018 and level 2 gives
  // 0.01 + 0.002 = 0.012. The comparison has a tolerance because these are float sums.
  EXPECT_NEAR(team_ratio(), 0.018f + 0.012f, 1e-5f);
  EXPECT_FALSE(mgr().do_levelup(collection::COLLECTION_0, false, true));  // at the cap
  // The mission counts levels gained, not calls: 5 of COLLECTION_0 and 2 of COLLECTION_1 make 7,
  // though only two calls succeeded. Refused level-ups add nothing.
  EXPECT_EQ(ns_mission::mission::mission_info_mgr::instance().get_value(
                ns_mission::mission::mission_enum::index::LEVELUP_COLLECTION),
            7);
}

TEST_F(collection_rules_test, rewards_add_their_amount_and_the_next_run_reads_them_back) {
  ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util();
  ASSERT_NE(take, nullptr);
  // The arguments after the type are the collection's index and the amount. A result other than
  // null means the reward was taken; an index without a row, or a negative one, gives null.
  ASSERT_NE(take->take(ns_reward::reward_enum::type::COLLECTION, 1, 6, nullptr, {}, false, false), nullptr);
  EXPECT_EQ(take->take(ns_reward::reward_enum::type::COLLECTION, 7, 1, nullptr, {}, false, false), nullptr);  // no row
  EXPECT_EQ(take->take(ns_reward::reward_enum::type::COLLECTION, -1, 1, nullptr, {}, false, false), nullptr);
  ASSERT_TRUE(mine().add_item(collection::COLLECTION_0, 9, false));
  // The first level takes 2 of the 9 copies, which leaves the 7 expected after the reload.
  ASSERT_TRUE(mgr().do_levelup(collection::COLLECTION_0, false, false));
  // Two entries, one from the reward and one from add_item: the refused rewards added none.
  EXPECT_EQ(mine().count(), 2);

  ASSERT_TRUE(mine().save(true));
  ASSERT_TRUE(std::filesystem::exists(ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::COLLECTION)));
  // The re-init stands between save and load so that the values checked below come from the file
  // and not from what was still in memory.
  mine().init();
  ASSERT_TRUE(mgr_->load(ns_save_data::save_data_enum::type::COLLECTION));
  // The list keeps the order in which collections were first added, not the order of their
  // indices, and the file preserves it: COLLECTION_1 came first, through the reward.
  EXPECT_EQ(mine().index_list(), (std::vector<collection>{collection::COLLECTION_1, collection::COLLECTION_0}));
  EXPECT_EQ(mine().get_item(collection::COLLECTION_1)->count(), 6);
  const auto back = mine().get_item(collection::COLLECTION_0);
  EXPECT_EQ(back->lv(), 1);
  EXPECT_EQ(back->count(), 7);
  // Loading also gives an entry its ability again; at level 1 there must be one, whereas a level 0
  // entry has null.
  ASSERT_NE(back->ability(), nullptr);
  // The enemy's manager shares the interface but refuses to write a save, even when called with
  // true.
  EXPECT_FALSE(ns_collection::collection_info_mgr_enemy::instance().save(true));
}

}  // namespace
