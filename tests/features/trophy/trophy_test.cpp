// Trophies: the ability a level gives, copies and rewards (an amount of N is N copies), level-ups
// one at a time and all at once (the team-wide part follows), the refund of cards on finished
// trophies, and save kind TROPHY read back by the next run from its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/notice/ui/notice.h"
#include "engine/resources/resources.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/features/mission/mission/local_data.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/features/trophy/local_data.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/features/trophy/trophy_info_record.h"
#include "src/features/trophy/trophy_mgr.h"
#include "src/features/trophy/util_sort.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/model/player/player_fixture.h"
#include "tests/model/player/ui/view_fixture.h"

namespace {

using ability = ns_ability::ability_enum::index;
using team = ns_team::team_enum::team_type;
using scene = ns_scene::scene_enum::index;
using kind = ns_save_data::save_data_enum::type;

// Rows: 0 a team-wide attack RATIO trophy capped at 10; 1 a COOLTIME trophy without cap; 2 capped
// at 3 without a valid ability (growth named with value 0); 3 not drawable, star 2, capped at 5.
void lay_table() {
  // A failed ASSERT in a helper returns from that helper only. When SetUp makes the call, gtest
  // then skips the test body, so no test runs on a half-laid table.
  ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  // Rows 0 and 3 grow the ratio by l_v for each level above 1: row 0 at level 3 gives 0.05 + 2 *
  // 0.01 = 0.07. Row 1 grows its cooltime instead, downwards from ab_c. Row 3 leaves p_e out,
  // which is what makes it not drawable. The expected values in the tests below are worked out
  // from these numbers, so changing a row means changing them too.
  engine::resources::add_text("data/trophy", R"({"infos": [
    {"i": 0, "n": "TROPHY_NAME_0", "st": 1, "m_l": 10, "ab_i": 1, "ab_r": 0.05, "ab_p": 1, "ab_t_t": 0, "l_t": 0, "l_v": 0.01, "p_e": 1},
    {"i": 1, "n": "TROPHY_NAME_1", "st": 1, "m_l": 0, "ab_i": 1, "ab_r": 0.05, "ab_p": 1, "ab_c": 10, "ab_t_t": 0, "l_t": 2, "l_v": 4, "p_e": 1},
    {"i": 2, "n": "TROPHY_NAME_2", "st": 1, "m_l": 3, "ab_i": 1, "ab_r": 0.05, "ab_p": 1, "ab_t_t": 0, "l_t": 0, "l_v": 0, "p_e": 1},
    {"i": 3, "n": "TROPHY_NAME_3", "st": 2, "m_l": 5, "ab_i": 1, "ab_r": 0.05, "ab_p": 1, "ab_t_t": 0, "l_t": 0, "l_v": 0.01}]})");
  ASSERT_TRUE(ns_trophy::local_data::instance().load_data());
}
// Disposes in the reverse order of lay_table, the trophy rows before the ability table.
void dispose_table() {
  ns_trophy::local_data::instance().dispose();
  ns_ability::local_data::instance().dispose();
}

ns_trophy::trophy_info_mgr& mine() { return ns_trophy::trophy_info_mgr_my::instance(); }
ns_trophy::trophy_mgr& mgr() { return ns_trophy::trophy_mgr::instance(); }
// Puts a trophy straight into the wanted state, paying no cost. The result of add_item is not
// checked, so in_index must name a row of the table; without one there is no entry to set. Both
// setters overwrite, so a trophy owned before ends with the same cards and level.
std::shared_ptr<ns_trophy::trophy_info> owned(int in_index, std::int64_t in_cards, int in_lv) {
  mine().add_item(in_index, false, false);
  auto info = mine().get_item(in_index);
  info->set_count(in_cards);
  info->set_lv(in_lv);
  return info;
}

// Keeps the indices in the order they are delivered, so a test can check how many refreshes came
// as well as which.
struct refresh_spy {
  std::vector<int> heard;
  void onRefresh(int in_index) { heard.push_back(in_index); }
};

class trophy_test : public view_fixture {
 protected:
  void SetUp() override {
    view_fixture::SetUp();
    ns_mission::mission::mission_info_mgr::instance().init();
    // The mission table: a report counts only for a mission with a row.
    ns_mission::mission::local_data::instance().load_data();
    lay_table();
  }
  // Undoes SetUp from the last step to the first; the base fixture goes last because the tables
  // were laid on top of it.
  void TearDown() override {
    dispose_table();
    ns_mission::mission::mission_info_mgr::instance().init();
    ns_mission::mission::local_data::instance().dispose();
    view_fixture::TearDown();
  }

  // Collects the global buffs of the player's team for a hero in the main stage and reads one
  // ratio out of them. The container is new on each call, so two readings never add up.
  static float team_ratio(ability in_ability) {
    ns_ability::ability_container into;
    ns_global_buff::global_buff_ability_mgr::instance().refresh(team::MY_TEAM, scene::GAME, team::MY_TEAM,
                                                                ns_unit::unit_enum::unit_type::HERO, 0,
                                                                ns_unit::unit_enum::range_type::SHORT, &into, nullptr);
    return into.get_ratio(in_ability, false);
  }
  // Returns the text of the notice on screen, or an empty string when there is none. The frames
  // give a raised notice time to appear. The text is copied before the notice is hidden, and
  // hiding it keeps the next call from reading the same notice again.
  std::string toast() {
    frames(3);
    auto* shown = held<ns_notice::notice>(index::NOTICE);
    const std::string out = shown ? shown->txt()->get_text() : "";
    if (shown) {
      ns_notice::notice_mgr::instance().hide_notice();
      settle();
    }
    return out;
  }
};

TEST_F(trophy_test, a_level_grows_the_ability_by_the_rows_rule_and_costs_its_cards) {
  // A cooltime of -1 means the case does not check it. Row 1 at level 3 gives 10 - 2 * 4 = 2; at
  // level 4 the same sum would be -2, and the expected 1 shows the floor.
  const struct {
    int index;
    int lv;
    float ratio;
    float cooltime;
  } cases[] = {{0, 1, 0.05f, -1.0f}, {0, 3, 0.07f, -1.0f}, {1, 3, 0.05f, 2.0f}, {1, 4, 0.05f, 1.0f}};
  for (const auto& c : cases) {
    const auto stat = mgr().calc_ability(mgr().get_data(c.index).get(), c.lv);
    ASSERT_NE(stat, nullptr) << c.index << " lv " << c.lv;
    EXPECT_NEAR(stat->ratio(), c.ratio, 1e-5f) << c.index << " lv " << c.lv;
    if (c.cooltime > 0) {
      EXPECT_NEAR(stat->cooltime(), c.cooltime, 1e-5f) << c.index << " lv " << c.lv;
    }
  }
  EXPECT_EQ(mgr().calc_ability(mgr().get_data(0).get(), 0), nullptr);
  EXPECT_EQ(mgr().get_data(2)->ability_stat_defaul_data, nullptr);  // refused ability: the row still loads

  // These entries are built on their own, outside the player's collection: level and cost need
  // only the row. The cost equals the level up to 5 and stays at 5 from there; at the cap of 10 it
  // is -1, meaning no further level.
  ns_trophy::trophy_info t(0);
  for (auto [lv, cost] : {std::pair{1, 1}, {2, 2}, {4, 4}, {5, 5}, {9, 5}, {10, -1}}) {
    t.set_lv(lv);
    EXPECT_EQ(ns_trophy::trophy_mgr::get_cost(&t), cost) << "lv " << lv;
  }
  ns_trophy::trophy_info uncapped(1);
  uncapped.set_lv(500);
  EXPECT_FALSE(uncapped.is_lv_max());
  EXPECT_EQ(ns_trophy::trophy_mgr::get_cost(&uncapped), 5);
  EXPECT_TRUE(ns_trophy::trophy_info(7).is_lv_max());  // no row

  // Argument 0 gives the three drawable rows. Row 3 is the only one with star 2 and is not
  // drawable, so the list for 2 is empty but not null.
  const auto drawable = ns_trophy::local_data::instance().get_pick_enable_data_list(0);
  ASSERT_NE(drawable, nullptr);
  EXPECT_EQ(drawable->size(), 3u);
  EXPECT_TRUE(ns_trophy::local_data::instance().get_pick_enable_data_list(2)->empty());
}

// Trophies 0 and 1 both end at level 1 with a ratio of 0.05 each, which makes the 0.10 expected of
// the team-wide part.
TEST_F(trophy_test, copies_and_rewards_of_amount_n_add_n_copies_with_one_refresh) {
  refresh_spy spy;
  mgr().event_refresh.add(&spy, &refresh_spy::onRefresh);
  EXPECT_FALSE(mine().add_item(-1, true, true));
  EXPECT_FALSE(mine().add_item(9, true, true));  // no row
  EXPECT_EQ(mine().count(), 0);

  // The first copy is used up by owning the trophy: level 1 and no cards.
  ASSERT_TRUE(mine().add_item(1, true, true));
  EXPECT_EQ(mine().get_level(1), 1);
  EXPECT_EQ(mine().get_item(1)->count(), 0);

  ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util();
  ASSERT_NE(take, nullptr);
  ASSERT_NE(take->take(ns_reward::reward_enum::type::TROPHY, 0, 3, nullptr, {}, false, true), nullptr);
  EXPECT_EQ(mine().get_item(0)->count(), 2);  // the first copy owns it, two are cards
  // Trophy 1 is owned already, so all 4 copies become cards.
  ASSERT_NE(take->take(ns_reward::reward_enum::type::TROPHY, 1, 4, nullptr, {}, false, true), nullptr);
  EXPECT_EQ(mine().get_item(1)->count(), 4);
  EXPECT_EQ(take->take(ns_reward::reward_enum::type::TROPHY, 9, 1, nullptr, {}, false, true), nullptr);
  // The list follows the order in which the trophies were gained, not their index.
  EXPECT_EQ(mine().index_list(), (std::vector<int>{1, 0}));
  // No frame has run since the copies of 1, 0 and 1 were added, so their refreshes are still
  // waiting here.
  frames(2);
  EXPECT_EQ(spy.heard, std::vector<int>{1});  // one frame's refreshes deliver the last index
  // The new trophy's ability is in the team-wide part at once.
  EXPECT_NEAR(team_ratio(ability::ATK_PERCENT_ADD), 0.10f, 1e-5f);
  // The spy lives on this test's stack while the event belongs to the manager, so it has to be
  // taken off before the test returns.
  mgr().event_refresh.remove(&spy, &refresh_spy::onRefresh);
}

TEST_F(trophy_test, level_ups_spend_cards_and_reach_the_team_part) {
  // Level 3 costs 3 cards, so 2 are one short. The refusal must leave the level alone, and exactly
  // 3 cards then pay for one level and leave none.
  auto cup = owned(0, 2, 3);
  EXPECT_FALSE(mgr().do_levelup(0, true, true));
  EXPECT_EQ(toast(), "Not enough copies.");
  EXPECT_EQ(cup->lv(), 3);
  cup->set_count(3);
  ASSERT_TRUE(mgr().do_levelup(0, true, true));
  EXPECT_EQ(cup->lv(), 4);
  EXPECT_EQ(cup->count(), 0);
  // Level 4 gives 0.05 + 3 * 0.01.
  EXPECT_NEAR(team_ratio(ability::ATK_PERCENT_ADD), 0.08f, 1e-5f);
  // The count is 1 after two attempts: the refused one is not reported to the mission.
  EXPECT_EQ(ns_mission::mission::mission_info_mgr::instance().get_value(
                ns_mission::mission::mission_enum::index::LEVELUP_TROPHY),
            1);
  EXPECT_FALSE(mgr().do_levelup(5, false, true));

  // Level-up-all from lv 1 with 20 cards: 1 + 2 + 3 + 4 + 5 + 5 spent, lv 7; the part follows.
  cup->set_lv(1);
  cup->set_count(20);
  EXPECT_TRUE(mine().is_levelup_enable());
  ASSERT_TRUE(mgr().do_levelup_all());
  EXPECT_EQ(cup->lv(), 7);
  EXPECT_EQ(cup->count(), 0);
  // Level 7 would cost 5 cards and none are left.
  EXPECT_FALSE(mine().is_levelup_enable());
  // Level 7 gives 0.05 + 6 * 0.01.
  EXPECT_NEAR(team_ratio(ability::ATK_PERCENT_ADD), 0.11f, 1e-5f);
  EXPECT_EQ(toast(), lang_mgr::instance().get_text("LEVELUP_ALL_COMPLETE"));

  cup->set_lv(10);
  cup->set_count(5);
  EXPECT_FALSE(mgr().do_levelup(0, true, true));
  EXPECT_EQ(toast(), lang_mgr::instance().get_text("MAX_LV_DESC"));
  EXPECT_FALSE(mine().is_levelup_enable());  // at its cap cards do not count

  // With no trophy owned, level-up-all fails without a notice.
  mine().init();
  EXPECT_FALSE(mgr().do_levelup_all());
  EXPECT_EQ(toast(), "");
}

TEST_F(trophy_test, cards_on_finished_trophies_pay_star_stones_once) {
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  // The wallet is compared by difference, so the test does not depend on the balance it starts
  // with.
  const std::int64_t before = wallet.starstone();
  owned(0, 3, 10);
  owned(3, 4, 5);
  owned(1, 6, 50);  // no cap: keeps its cards
  ASSERT_TRUE(mgr().check_refund_max_lv());
  // The sum for three cards on a star 1 trophy and four on a star 2 trophy, both at their caps.
  EXPECT_EQ(wallet.starstone() - before, 2100);
  EXPECT_EQ(mine().get_item(0)->count(), 0);
  EXPECT_EQ(mine().get_item(3)->count(), 0);
  EXPECT_EQ(mine().get_item(1)->count(), 6);
  // The first call took the cards off the finished trophies, so a second finds nothing to pay for
  // and reports false.
  EXPECT_FALSE(mgr().check_refund_max_lv());
  EXPECT_EQ(wallet.starstone() - before, 2100);
}

TEST_F(trophy_test, each_sort_order_chains_its_comparisons_and_ends_on_the_index) {
  owned(0, 1, 4);
  owned(2, 5, 2);
  using sort = ns_sort::sort_enum::type;
  // Trophies 1 and 3 are not owned. HAVE puts the owned 0 and 2 first, then 3 before 1. STAR
  // starts with 3, the only star 2 row, owned or not. CARD puts 2 with its 5 cards before 0 with
  // 1. PARTY comes out in plain index order.
  const struct {
    sort type;
    std::vector<int> order;
  } cases[] = {{sort::HAVE, {0, 2, 3, 1}},
               {sort::STAR, {3, 0, 2, 1}},
               {sort::LV, {0, 2, 3, 1}},
               {sort::CARD, {2, 0, 3, 1}},
               {sort::PARTY, {0, 1, 2, 3}}};
  for (const auto& c : cases) {
    const auto rows = ns_trophy::util_sort::make_list(c.type);
    ASSERT_NE(rows, nullptr);
    std::vector<int> order;
    for (const auto& row : *rows) order.push_back(row->index);
    EXPECT_EQ(order, c.order) << static_cast<int>(c.type);
  }
  // Without a table there is no list at all, null instead of an empty one. The table is laid again
  // afterwards so that TearDown finds what SetUp left.
  dispose_table();
  EXPECT_EQ(ns_trophy::util_sort::make_list(sort::HAVE), nullptr);
  lay_table();
}

class trophy_file_test : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    lay_table();
  }
  void TearDown() override {
    dispose_table();
    player_fixture::TearDown();
  }
};

TEST_F(trophy_file_test, the_next_run_reads_the_trophies_back_from_their_file) {
  owned(3, 2, 4);
  owned(0, 7, 2);
  // A hostile record: a negative key and an empty entry are dropped, a level below 1 reads as 1.
  ns_trophy::trophy_info_mgr_saved_data hostile;
  hostile.items.add(-1, std::make_shared<ns_trophy::trophy_info_record>(ns_trophy::trophy_info_record{-1, 3, 1}));
  hostile.items.add(1, std::make_shared<ns_trophy::trophy_info_record>(ns_trophy::trophy_info_record{1, -4, 2}));
  hostile.items.add(2, nullptr);
  auto& theirs = ns_trophy::trophy_info_mgr_enemy::instance();
  // The bytes go into the opponent's collection, which is separate from the player's, so the two
  // trophies owned above stay as they are for the save below.
  ASSERT_TRUE(theirs.load_from_data(serializer::ObjectToByteArraySerialize(hostile), false));
  EXPECT_EQ(theirs.index_list(), std::vector<int>{1});
  EXPECT_EQ(theirs.get_level(1), 1);
  EXPECT_FALSE(theirs.save(true));  // the opponent's copy never saves

  ASSERT_TRUE(mine().save(true));
  ASSERT_TRUE(std::filesystem::exists(ns_save_data::util_save::get_path(kind::TROPHY)));
  // Empties the collection in memory, so what is checked after the load can only come from the
  // file.
  mine().init();
  // mgr_ is the fixture's member and loads by save kind; it is not the trophy manager that mgr()
  // returns.
  ASSERT_TRUE(mgr_->load(kind::TROPHY));
  // The order in which the trophies were gained survives the file.
  EXPECT_EQ(mine().index_list(), (std::vector<int>{3, 0}));
  EXPECT_EQ(mine().get_level(3), 4);
  EXPECT_EQ(mine().get_item(0)->count(), 7);
  ASSERT_NE(mine().get_item(3)->ability(), nullptr);  // recomputed from the row
  // Row 3 at level 4: 0.05 + 3 * 0.01.
  EXPECT_NEAR(mine().get_item(3)->ability()->ratio(), 0.08f, 1e-5f);
}

}  // namespace
