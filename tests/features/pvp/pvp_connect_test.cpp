// The PvP answers applied to the model: the enable answer (maintenance, a too-old client, the
// season's end, a new season), the opponent search (told by length), the start spending the key,
// the end (told by length) with its result popup, the pages' ends, the record of another uid, the
// rewards, the standards fetched once, and other players' names escaped for rich text.
#include <gtest/gtest.h>

#include "src/features/pvp/standard_data_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/conf.h"
#include "src/services/game/lang_mgr.h"
#include "tests/features/pvp/pvp_fixture.h"

namespace {

using ns_pvp_basic::pvp_basic_connect_mgr;
using send_type = ns_pvp_basic::pvp_basic_enum::ENABLE_SEND_TYPE;

// Hands made-up answer lists straight to the connect manager's handlers, with no server involved,
// and checks what each one leaves in the model, the popups and the queue of requests. In these
// lists item 0 is empty and the content starts at item 1, which is a status in some answers and
// already data in others. Popups, queued requests and the failure count pile up between answers,
// so tests clear them before a step whose effect they measure.
class PvpConnectTest : public pvp_fixture {
 protected:
  // Two keys let the start test spend one and still see one left.
  void SetUp() override {
    pvp_fixture::SetUp();
    reach(3);
    keys(2);
  }
  // Builds the expected message by putting the code into placeholder 0, so fail_text(2) is the
  // text of a failed opponent search.
  std::string fail_text(int in_code) {
    return lang_mgr::fill_placeholder(text("PVP_FAIL"), 0, std::to_string(in_code));
  }
};

TEST_F(PvpConnectTest, TheEnableAnswer) {
  const std::string version = conf::CLIENT_VERSION();
  struct row {
    const char* what;
    items answer;
    bool maintenance;
    bool update;
    bool searches;
  };
  // Item 1 is the status, item 2 the client version, item 3 the season and item 4 the season time
  // left. The last item tells a battle start ("1") from a refresh ("0"), and only a battle start
  // goes on to search for an opponent.
  const std::vector<row> rows = {
      {"no items", {}, true, false, false},
      {"refused", {"", "0"}, true, false, false},
      {"a two-part version", {"", "1", "1.2", "3", "500", "60", "1"}, false, true, false},
      {"no season time left", {"", "1", version, "3", "0", "60", "0"}, true, false, false},
      {"a battle start", {"", "1", version, "3", "500", "60", "1"}, false, false, true},
      {"a refresh", {"", "1", version, "3", "500", "60", "0"}, false, false, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    // Without this clean-up, a popup, request or failure from the row before could satisfy or
    // spoil the checks of this one.
    hide_all();
    drop_sent();
    start_fails_ = 0;
    connect().onEnableGetAns(&r.answer);
    EXPECT_EQ(common_text(), r.maintenance ? text("PVP_MAINTENANCE") : std::string());
    // Maintenance and a required update each end the start exactly once. A plain refresh ends
    // nothing and searches for nothing.
    EXPECT_EQ(start_fails_, r.maintenance || r.update ? 1 : 0);
    frames(2);
    EXPECT_EQ(popups().is_show(index::UPDATE_MINOR), r.update);
    // The emptiness check must come first, because back() on an empty list is undefined.
    EXPECT_EQ(!sent().empty() && sent().back() == pvp_basic_connect_mgr::FIND_ENEMY, r.searches);
  }
  // The first season seen takes nothing; a later new one takes the rewards instead of searching.
  EXPECT_EQ(model().season(), 3);
  drop_sent();
  start_fails_ = 0;
  // Season 3 is known from the rows above, so "4" counts as new. The last item asks for a battle
  // start, yet the reward request is the only one sent and the start is reported as failed.
  const items next{"", "1", version, "4", "500", "60", "1"};
  connect().onEnableGetAns(&next);
  EXPECT_EQ(sent(), (std::vector<std::string>{pvp_basic_connect_mgr::REWARD_TAKE}));
  EXPECT_EQ(start_fails_, 1);
}

TEST_F(PvpConnectTest, TheOpponentSearchIsToldByLength) {
  // The four refusals are a lone "-1", a full list with uid "-1", a full list with database index
  // -1, and a list of eight items where nine are needed. All end in the same code 2.
  for (const items& bad : std::vector<items>{{"", "-1"},
                                             {"", "-1", "0", "n", "1", "1", "1", "1", "1"},
                                             {"", "e-1", "-1", "n", "1", "1", "1", "1", "1"},
                                             {"", "e-1", "0", "n", "1", "1", "1", "1"}}) {
    hide_all();
    connect().onFindEnemyAns(&bad);
    EXPECT_EQ(common_text(), fail_text(2)) << bad.size();
  }
  hide_all();
  drop_sent();
  // Item 1 is the uid, item 2 the database index, item 3 the name, item 4 the score and item 8 the
  // rank. A found opponent leads straight to the request for its save, which carries index 7
  // along.
  const items found{"", "e-1", "7", "<color=red>Foe", "1040", "9", "3", "12", "5"};
  connect().onFindEnemyAns(&found);
  EXPECT_EQ(common_text(), "");
  const auto& enemy = model().enemy_info();
  EXPECT_EQ(enemy.uid, "e-1");
  EXPECT_EQ(enemy.db_index, 7);
  EXPECT_EQ(enemy.name, util_mgr::instance().escape_rich_text("<color=red>Foe"));
  EXPECT_EQ(enemy.name.find('<'), std::string::npos);
  EXPECT_EQ(enemy.score, 1040);
  EXPECT_EQ(enemy.rank, 5);
  EXPECT_EQ(last_sent().name, "enemy_get_req");
  EXPECT_EQ(held_field(last_sent(), "db_idx"), "7");
}

TEST_F(PvpConnectTest, TheStartSpendsTheKeyAndKeepsALossUntilTheEnd) {
  ns_record::record_info_mgr& records = ns_record::record_info_mgr::instance();
  // Starts from 1 so that the 0 written by an accepted start can be told from a value that was
  // already there.
  game_info_mgr::instance().set_pvp_basic_result_reserved(1);
  const items ok{"", "1"};
  connect().onPvpStartAns(&ok);
  EXPECT_EQ(held_keys(), 1);
  EXPECT_EQ(game_info_mgr::instance().pvp_basic_result_reserved(), 0);
  EXPECT_EQ(records.play_pvp_basic(), 1);
  // Accepted with no key left: nothing is written.
  keys(0);
  // The 1 has to survive this time, and the play count must stay at the 1 reached by the first
  // start.
  game_info_mgr::instance().set_pvp_basic_result_reserved(1);
  connect().onPvpStartAns(&ok);
  EXPECT_EQ(game_info_mgr::instance().pvp_basic_result_reserved(), 1);
  EXPECT_EQ(records.play_pvp_basic(), 1);
}

TEST_F(PvpConnectTest, TheEndIsToldByLengthAndShowsTheChange) {
  ns_record::record_info_mgr& records = ns_record::record_info_mgr::instance();
  struct row {
    items answer;
    int diff;  // 0: no popup
    int wins;
  };
  // Items 1 and 2 are the new and the old score, and their difference goes to the popup: 1012 -
  // 1000 = 12 and 993 - 1000 = -7. Equal scores open no popup. The win count runs on across the
  // rows, so the losing row still expects the 1 gained before it.
  const std::vector<row> rows = {
      {{"", "0"}, 0, 0},
      {{"", "1000", "1000", "3", "Foe"}, 0, 0},
      {{"", "1012", "1000", "3", "<b>Foe"}, 12, 1},
      {{"", "993", "1000", "4", "Foe"}, -7, 1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.answer.size());
    hide_all();
    game_info_mgr::instance().set_pvp_basic_result_reserved(1);
    connect().onPvpEndAns(&r.answer);
    // The reserved result is cleared by every answer here, including the short one and the one
    // without a score change.
    EXPECT_EQ(game_info_mgr::instance().pvp_basic_result_reserved(), 0);
    EXPECT_EQ(records.win_pvp_basic(), r.wins);
    const auto* shown_result = shown<ns_pvp_basic::result_params>(index::PVP_BASIC_RESULT);
    ASSERT_EQ(shown_result != nullptr, r.diff != 0);
    if (!shown_result) continue;
    EXPECT_EQ(shown_result->score_diff, r.diff);
    EXPECT_EQ(shown_result->enemy_name.find('<'), std::string::npos);
  }
}

TEST_F(PvpConnectTest, APageThatHoldsOnlyEndEndsTheListUntilAReset) {
  const items ended{"", "1", "end"};
  ASSERT_TRUE(connect().ranking_get(1, true));
  connect().onRankingGetAns(&ended);
  EXPECT_TRUE(connect().is_ranking_get_end());
  drop_sent();
  // Once the end is known, a further page is refused, while a request with the reset flag is
  // accepted again. A start of 0 is refused even with that flag.
  EXPECT_FALSE(connect().ranking_get(21, false));
  EXPECT_TRUE(connect().ranking_get(1, true));
  EXPECT_FALSE(connect().ranking_get(0, true));
  ASSERT_TRUE(connect().hall_of_fame_get(99999, true));
  EXPECT_EQ(held_field(last_sent(), "count"), "20");
  connect().onHofGetAns(&ended);
  EXPECT_TRUE(connect().is_hof_get_end());
  drop_sent();
  EXPECT_FALSE(connect().hall_of_fame_get(99998, false));
  EXPECT_TRUE(connect().hall_of_fame_get(99999, true));
}

TEST_F(PvpConnectTest, ARecordForAnotherUidLeavesMineAndShowsTheError) {
  const std::string me = game_info_mgr::instance().uid();
  // This list differs from the accepted one below only in item 2, the uid, so nothing else can
  // cause the refusal.
  const items other{"", "1", "someone", "1200", "3", "4", "2", "9", "0", "1", "30", "2", "3", "4", "5", "6", "7"};
  connect().onMyRecordGetAns(&other);
  EXPECT_EQ(model().my_info().score, 0);
  EXPECT_EQ(toast(), text("ERROR_NONE"));
  const items mine{"", "1", me, "1200", "3", "4", "2", "9", "0", "1", "30", "2", "3", "4", "5", "6", "7"};
  connect().onMyRecordGetAns(&mine);
  EXPECT_EQ(model().my_info().score, 1200);
  EXPECT_EQ(model().my_info().hero_lv, 30);
  // The answer has no name in it, so the own entry takes the local nickname.
  EXPECT_EQ(model().my_info().name, game_info_mgr::instance().nickname());
}

TEST_F(PvpConnectTest, RewardsOfRankZeroOpenNothingAndSendNoMailboxCount) {
  const items none{"", "1", "0", "0", "0", "0", "-1", "-1", "0", "0", "0", "0", "0", "-1", "-1", "0"};
  connect().onRewardTakeAns(&none);
  EXPECT_EQ(shown<ns_pvp_basic::period_result_params>(index::PVP_BASIC_SEASON_RESULT), nullptr);
  EXPECT_TRUE(sent().empty());
  // Items 2 to 8 describe the season and items 9 to 15 the daily reward. Only the season half is
  // filled here, so one popup opens and a single mailbox count is requested.
  const items season{"", "1", "1012", "1", "0", "1", "0", "1", "1000", "0", "0", "0", "0", "-1", "-1", "0"};
  connect().onRewardTakeAns(&season);
  EXPECT_NE(shown<ns_pvp_basic::period_result_params>(index::PVP_BASIC_SEASON_RESULT), nullptr);
  EXPECT_EQ(shown<ns_pvp_basic::period_result_params>(index::PVP_BASIC_DAILY_RESULT), nullptr);
  EXPECT_EQ(sent(), (std::vector<std::string>{"message_box_count_get_req"}));
}

TEST_F(PvpConnectTest, TheStandardsAreFetchedOnce) {
  ns_pvp_basic::standard_data_mgr::instance().reset();
  ASSERT_TRUE(connect().standard_get());
  // Three sections follow the status, each closed by "end": scores, season rewards and daily
  // rewards. Here the first and last are empty and the middle one holds a single row of four
  // items.
  const items without_scores{"", "1", "end", "1", "0", "1", "1000", "end", "end"};
  connect().onStandardGetAns(&without_scores);
  EXPECT_EQ(ns_pvp_basic::standard_data_mgr::instance().items_reward().size(), 1u);
  drop_sent();
  EXPECT_TRUE(connect().standard_get());  // no score rows: still allowed
  const items full{"", "1", "1", "1", "1", "12", "end", "1", "0", "1", "1000", "4", "0", "1", "300", "end",
                   "1", "0", "1", "100", "end"};
  connect().onStandardGetAns(&full);
  const auto& s = ns_pvp_basic::standard_data_mgr::instance();
  ASSERT_NE(s.get_score_item(ns_pvp::pvp_enum::attack_type::ATTACK, result::WIN,
                             ns_pvp::pvp_enum::score_sub_type::MY_SCORE_DRAW),
            nullptr);
  // The earlier answer had already stored one season reward. Two and not three shows that the rows
  // of this answer are not simply added to the old ones.
  EXPECT_EQ(s.items_reward().size(), 2u);
  EXPECT_EQ(s.items_reward_daily().size(), 1u);
  drop_sent();
  // With score rows present the standards count as complete, so another fetch is refused.
  EXPECT_FALSE(connect().standard_get());
}

}  // namespace
