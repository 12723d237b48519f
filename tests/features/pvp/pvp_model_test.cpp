// The PvP model: the mode facade, the play gate, the result popups, the end of a battle, the
// count-downs' one follow-up, the reward gate (the stage only: a keyless player still hears of a
// season's end) and the standards.
#include <gtest/gtest.h>

#include "src/features/pvp/pvp_basic_daily_end_cooltime_info_mgr.h"
#include "src/features/pvp/pvp_basic_season_end_cooltime_info_mgr.h"
#include "src/features/pvp/standard_data_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/timer.h"
#include "tests/features/pvp/pvp_fixture.h"

namespace {

using ns_pvp::pvp_enum;
using goods = ns_goods::goods_enum::goods_type;
using scene = ns_scene::scene_enum::index;
using ns_pvp_basic::pvp_basic_connect_mgr;

using PvpModelTest = pvp_fixture;

// Each lookup is checked for BASIC and for the two values that are not playable modes, which must
// get the neutral answer: an empty name, goods::NONE, or false from show_overview.
TEST_F(PvpModelTest, OnlyTheBasicModeHasANameKeyRewardAndLobby) {
  const ns_pvp::pvp_mgr& pvp = ns_pvp::pvp_mgr::instance();
  struct row {
    pvp_enum::index mode;
    bool basic;
  };
  for (const row& r : {row{pvp_enum::index::BASIC, true}, row{pvp_enum::index::NONE, false},
                       row{pvp_enum::index::END, false}}) {
    // Names the mode's number in a failure message, since all rows share the same expectations.
    SCOPED_TRACE(static_cast<int>(r.mode));
    EXPECT_EQ(pvp.str_name(r.mode), r.basic ? text("PVP_BASIC") : std::string());
    EXPECT_EQ(pvp.get_key_index(r.mode), r.basic ? goods::KEY_PVP_BASIC : goods::NONE);
    EXPECT_EQ(pvp.get_reward_index(r.mode), r.basic ? goods::STAR_STONE : goods::NONE);
    // BASIC is left out here because its call opens the popup; it is made once after the loop,
    // where the opened popup is examined.
    if (!r.basic) {
      EXPECT_FALSE(pvp.show_overview(r.mode));
    }
  }
  // str_name also takes a scene: the PvP scene shares the mode's text, while a scene outside PvP
  // gets an empty name and a null sprite.
  EXPECT_EQ(pvp.str_name(scene::PVP_BASIC), text("PVP_BASIC"));
  EXPECT_EQ(pvp.str_name(scene::GAME), "");
  EXPECT_EQ(pvp.get_sprite(scene::GAME), nullptr);
  ASSERT_TRUE(pvp.show_overview(pvp_enum::index::BASIC));
  // shown() steps two frames before it looks and returns null for a popup that is not showing, so
  // the pointer is asserted before it is read.
  const auto* lobby = shown<ns_pvp_basic::overview::overview_params>(index::PVP_BASIC_OVERVIEW);
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->type, ns_pvp_basic::overview::overview_type::STAGE);
}

TEST_F(PvpModelTest, ThePlayGateAsksForTheStageThenForAKey) {
  // Keys are given first so that the refusals at chapter 2 can only come from the stage condition.
  keys(3);
  reach(2);  // the last stage of chapter 2 not cleared yet
  EXPECT_FALSE(model().is_play_enable(false));
  EXPECT_FALSE(model().is_play_enable(true));
  // The call with true puts the required stage, level 1 chapter 3, into the notice.
  EXPECT_NE(toast().find(ns_stage::stage_mgr::instance().str_lv_chapter(1, 3)), std::string::npos) << toast();
  // Without this the stage notice would still be there for the empty-toast check at the end.
  clear_toast();
  reach(3);
  EXPECT_TRUE(model().is_play_enable(true));
  // Chapter 3 stays reached, so the missing key is now the only ground for refusal.
  keys(0);
  EXPECT_FALSE(model().is_play_enable(false));
  EXPECT_FALSE(model().is_play_enable(true));
  EXPECT_EQ(toast(), "");  // the shortage popup, not a notice
}

TEST_F(PvpModelTest, ResultPopupsOpenOnlyForAChangeAndARankWithAValidReward) {
  // A score difference of 0 is refused even with rank 3, and rank 0 is refused even with a
  // difference of 12. A negative difference such as -7 still counts as a change.
  EXPECT_FALSE(model().show_result(1000, 0, 3, "x"));
  EXPECT_FALSE(model().show_result(1000, 12, 0, "x"));
  ASSERT_TRUE(model().show_result(993, -7, 4, "foe"));
  const auto* shown_result = shown<ns_pvp_basic::result_params>(index::PVP_BASIC_RESULT);
  ASSERT_NE(shown_result, nullptr);
  EXPECT_EQ(shown_result->score_diff, -7);
  EXPECT_EQ(shown_result->enemy_name, "foe");
  const ns_reward::reward_data stones(ns_reward::reward_enum::type::GOODS, 1, std::int64_t{100});
  // This reward and the next each differ from the valid one in a single field, amount or type, so
  // each refusal has one possible cause.
  const ns_reward::reward_data no_amount(ns_reward::reward_enum::type::GOODS, 1, std::int64_t{0});
  const ns_reward::reward_data no_type(ns_reward::reward_enum::type::NONE, 1, std::int64_t{100});
  EXPECT_FALSE(model().show_season_result(1, 1, 1, 1, &no_amount));
  EXPECT_FALSE(model().show_season_result(1, 1, 1, 1, &no_type));
  // Rank 0 with a valid reward, then rank 1 with no reward at all: either one is enough to refuse.
  EXPECT_FALSE(model().show_daily_result(1, 1, 1, 0, &stones));
  EXPECT_FALSE(model().show_daily_result(1, 1, 1, 1, nullptr));
  // Both popups are opened before either is read. They use the same params type under different
  // indexes, so the checks below also show that neither takes the other's values.
  ASSERT_TRUE(model().show_season_result(1012, 5, 2, 1, &stones));
  ASSERT_TRUE(model().show_daily_result(12, 1, 0, 2, &stones));
  const auto* season = shown<ns_pvp_basic::period_result_params>(index::PVP_BASIC_SEASON_RESULT);
  const auto* daily = shown<ns_pvp_basic::period_result_params>(index::PVP_BASIC_DAILY_RESULT);
  ASSERT_TRUE(season && daily);
  // The score is the first argument and the rank the fourth: the daily call (12, 1, 0, 2) gives
  // rank 2.
  EXPECT_EQ(season->score, 1012);
  EXPECT_EQ(daily->rank, 2);
  EXPECT_EQ(daily->reward.value(), 100);
}

TEST_F(PvpModelTest, TheEndOfABattleIsSentForTheOpponentThenTheOpponentIsDropped) {
  EXPECT_FALSE(model().set_result(result::WIN));  // no opponent
  EXPECT_TRUE(sent().empty());
  model().enemy_info().uid = "e-9";
  model().enemy_info().name = "Foe";
  ASSERT_TRUE(model().set_result(result::WIN));
  // Taken by value from the held requests. Its enemy_uid is still "e-9" although the model's own
  // uid is already empty when checked below.
  const held_request end = last_sent();
  EXPECT_EQ(end.name, pvp_basic_connect_mgr::END);
  EXPECT_EQ(held_field(end, "enemy_uid"), "e-9");
  EXPECT_EQ(held_field(end, "result"), "1");
  EXPECT_EQ(held_field(end, "hero_lv"), "1");
  // The reserved result holds the same 1 for WIN that the request carried as text.
  EXPECT_EQ(game_info_mgr::instance().pvp_basic_result_reserved(), 1);
  EXPECT_EQ(model().enemy_uid(), "");
  // A refused end (one is waiting already) keeps the opponent.
  model().enemy_info().uid = "e-9";
  // The WIN request is never answered in this test, so it is still held when this second end is
  // tried.
  EXPECT_FALSE(model().set_result(result::LOSE));
  EXPECT_EQ(model().enemy_uid(), "e-9");
}

// Both count-downs ending within the same seconds share the one unique timer kind: the follow-up
// that runs takes the rewards and refreshes, whichever started last.
TEST_F(PvpModelTest, TheSeasonAndTheDayEndingTogetherBothGetTheirFollowUp) {
  // The stage gate has to be open, because reward_take is refused before chapter 3 and the
  // follow-up would then lack its first request.
  reach(3);
  using kind = ns_cooltime::cooltime_abstract::kind;
  // The completions are called directly, the day first and the season second, so the season's
  // start of the shared timer comes last.
  ns_pvp_basic::pvp_basic_daily_end_cooltime_info_mgr::instance().onComplete(kind::PVP_BASIC_DAILY_END_COOLTIME);
  ns_pvp_basic::pvp_basic_season_end_cooltime_info_mgr::instance().onComplete(kind::PVP_BASIC_SEASON_END_COOLTIME);
  // Completing only starts the timer; no request may leave before its delay has run.
  EXPECT_TRUE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::type::DELAY_PVP_BASIC_ENABLE_GET_SEND));
  EXPECT_TRUE(sent().empty());
  frames(6 * 60 + 10);  // past the longest delay
  // The whole list is compared, so a request sent once per count-down, or the refresh sent ahead
  // of the rewards, would fail here.
  EXPECT_EQ(sent(), (std::vector<std::string>{pvp_basic_connect_mgr::REWARD_TAKE, pvp_basic_connect_mgr::ENABLE}));
  EXPECT_EQ(held_field(last_sent(), "type"), "0");
  EXPECT_EQ(toast(), "");  // the season end's notice is hidden again
}

TEST_F(PvpModelTest, RewardsAreAskedForWithoutAKeyButNotBeforeTheStage) {
  // The key count stays 0 throughout; only the chapter changes between the refused call and the
  // accepted one.
  keys(0);
  EXPECT_FALSE(connect().reward_take());
  reach(3);
  ASSERT_TRUE(connect().reward_take());
  EXPECT_EQ(last_sent().name, pvp_basic_connect_mgr::REWARD_TAKE);
  // Calling reward_take without an argument sends index 0.
  EXPECT_EQ(held_field(last_sent(), "db_idx"), "0");
  // The battle requests still need the key.
  EXPECT_FALSE(connect().find_enemy());
  EXPECT_FALSE(connect().battle_result_get());
  EXPECT_FALSE(connect().pvp_start("e-1"));
}

TEST_F(PvpModelTest, StandardsKeepTheRewardsByRankAndFindTheFirstMatchingScoreRow) {
  ns_pvp_basic::standard_data_mgr& s = ns_pvp_basic::standard_data_mgr::instance();
  // The standards live in a shared singleton, so it is emptied first; the null lookup below
  // depends on that.
  s.reset();
  using at = pvp_enum::attack_type;
  using sub = pvp_enum::score_sub_type;
  EXPECT_EQ(s.get_score_item(at::ATTACK, result::WIN, sub::MY_SCORE_DRAW), nullptr);
  s.add_item_score(at::ATTACK, result::WIN, sub::MY_SCORE_DRAW, 12);
  // A second row under the same three keys with another score. The lookup still gives 12, so
  // adding a duplicate does not replace the earlier row.
  s.add_item_score(at::ATTACK, result::WIN, sub::MY_SCORE_DRAW, 99);
  ASSERT_NE(s.get_score_item(at::ATTACK, result::WIN, sub::MY_SCORE_DRAW), nullptr);
  EXPECT_EQ(s.get_score_item(at::ATTACK, result::WIN, sub::MY_SCORE_DRAW)->score, 12);
  // Only the attack type differs from the stored rows, which is enough for no match.
  EXPECT_EQ(s.get_score_item(at::DEFENSE, result::WIN, sub::MY_SCORE_DRAW), nullptr);
  const ns_reward::reward_data stones(ns_reward::reward_enum::type::GOODS, 1, std::int64_t{100});
  const ns_reward::reward_data none(ns_reward::reward_enum::type::GOODS, 1, std::int64_t{0});
  // Rank 0 is refused with a valid reward, and rank 1 is refused with an amount of 0. Neither may
  // leave an entry behind, or the rank list below would be longer.
  EXPECT_FALSE(s.add_item_reward(0, &stones));
  EXPECT_FALSE(s.add_item_reward(1, &none));
  // Added out of order on purpose: 11, 1, 4, 2 must read 1, 2, 4, 11 after the explicit sort.
  for (int rank : {11, 1, 4, 2}) EXPECT_TRUE(s.add_item_reward(rank, &stones));
  s.sort_item_reward();
  std::vector<int> ranks;
  for (const auto& r : s.items_reward()) ranks.push_back(r->rank);
  EXPECT_EQ(ranks, (std::vector<int>{1, 2, 4, 11}));
  // The daily rewards are a separate list that add_item_reward does not fill.
  EXPECT_TRUE(s.items_reward_daily().empty());
}

}  // namespace
