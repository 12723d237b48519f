// The night cat raid on the running main stage: the score key, the raid state answer through a
// season's life (maintenance, not started, the boss down, a new season, the count-downs), the
// battle start's key check, the two-step end report (every group sent, the attempt id, the boss
// at zero, a stopped or short report hiding the indicator and leaving the raid), the ranking
// pages, the reward standards, the lobby's start lock and rank bands, and the result popups.
// Requests wait in the main client's queue (no transport); the tests answer them through the
// answer handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/features/ranking/ranking_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_connect_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_cooltime_info_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/raid/nightcat/standard_data_mgr.h"
#include "src/features/raid/raid_mgr.h"
#include "src/features/raid/ui/overview/raid_nightcat_overview.h"
#include "src/features/raid/ui/result/raid_nightcat_result.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/loading/loading_indicator.h"
#include "src/services/app/loading/loading_obj_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/conf.h"
#include "src/services/game/timer.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/net/packet_enum.h"
#include "tests/held_requests.h"
#include "tests/model/battle/game_scene_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using namespace ns_raid_nightcat;
using items = std::vector<std::string>;
using index = ns_popup::popup_enum::index;
using scene = ns_scene::scene_enum::index;
using send_type = ns_raid::raid_enum::ENABLE_SEND_TYPE;
using reward_type = ns_raid::raid_enum::REWARD_TYPE;
using packet = ns_network::packet_enum;
using number = lib_infinity_number::infinity_number;

class RaidTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(7);
    net_ = hold_player_requests();
    ASSERT_NE(net_, nullptr);
    ns_raid::raid_mgr::instance().event_start_fail.add(this, &RaidTest::onStartFail);
    ns_raid::raid_mgr::instance().event_info_refresh.add(this, &RaidTest::onInfoRefresh);
  }
  void TearDown() override {
    ns_raid::raid_mgr::instance().event_start_fail.remove(this, &RaidTest::onStartFail);
    ns_raid::raid_mgr::instance().event_info_refresh.remove(this, &RaidTest::onInfoRefresh);
    raid_nightcat_start_cooltime_info_mgr::instance().stop_timer();
    raid_nightcat_end_cooltime_info_mgr::instance().stop_timer();
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_scene_fixture::TearDown();
  }

  static raid_nightcat_mgr& mgr() { return raid_nightcat_mgr::instance(); }
  static raid_nightcat_connect_mgr& connect() { return raid_nightcat_connect_mgr::instance(); }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static std::vector<held_request> sent(const std::string& in_name) {
    std::vector<held_request> out;
    for (auto& r : held_requests(lib_network::http_connect_best::instance())) {
      if (r.name == in_name) out.push_back(r);
    }
    return out;
  }
  static void drop_sent() { lib_network::http_connect_best::instance()->reset(false); }
  static number num(const std::string& in_text) {
    auto n = lib_infinity_number::util_infinity_number::instance().convert_from_str(in_text);
    return n ? *n : number();
  }
  static std::string text_form(const number* in_n) {
    return lib_infinity_number::util_infinity_number::instance().convert_to_str(in_n, -1);
  }
  // A state answer: season, level, hp, hp max, start and end seconds, the type echoed.
  static void info(int in_season, const std::string& in_hp, int in_start, int in_end, send_type in_type,
                   const std::string& in_version = "") {
    const std::string version = in_version.empty() ? conf::CLIENT_VERSION() : in_version;
    const items a{"", "1", version, std::to_string(in_season), "3", in_hp, "1,5", std::to_string(in_start),
                  std::to_string(in_end), std::to_string(static_cast<int>(in_type))};
    connect().onInfoGetAns(&a);
  }
  std::string common_popup_desc() {
    run(12);
    if (!popups().is_show(index::COMMON_POPUP)) return "<none>";
    engine::transform* t = popups().get_item(index::COMMON_POPUP)->game_obj().transform().find("window/txt_desc");
    const auto* txt = t ? t->game_obj().get_component<engine::ui::text>() : nullptr;
    return txt ? txt->get_text() : "<no text>";
  }
  void close_common_popup() {
    popups().hide(index::COMMON_POPUP, false);
    run(2);
  }
  // The random delays before a refresh that the count-downs' ends left waiting.
  static int pending_delays() {
    const auto* table = ns_timer::timer::instance() ? ns_timer::timer::instance()->items() : nullptr;
    int n = 0;
    for (int id : table ? table->index_list() : std::vector<int>()) {
      const auto item = table->get_item(id);
      if (item && item->type() == ns_timer::timer_enum::type::DELAY_RAID_NIGHTCAT_ENABLE_GET_SEND) ++n;
    }
    return n;
  }
  static bool indicator_shown() {
    auto* canvas = loading_obj_mgr::instance();
    return canvas && canvas->indicator() && canvas->indicator()->game_obj().active_self();
  }

  void onStartFail() { ++start_fails_; }
  void onInfoRefresh() { ++info_refreshes_; }

  engine::game_object* net_ = nullptr;
  int start_fails_ = 0;
  int info_refreshes_ = 0;
};

TEST_F(RaidTest, the_score_key_is_the_highest_group_over_the_base_with_eleven_places) {
  struct row {
    const char* number;
    const char* key;
  };
  for (const row& r : {row{"0,12", "12.00000000000"}, row{"3,5/2,999", "30000000005.00000000000"},
                       row{"2,12/0,7", "20000000012.00000000000"}, row{"1,9999999999/0,1", "19999999999.00000000000"}}) {
    const number n = num(r.number);
    EXPECT_EQ(raid_nightcat_mgr::convert_to_score(&n).to_string(), r.key) << r.number;
  }
  EXPECT_EQ(raid_nightcat_mgr::convert_to_score(nullptr).to_string(), "0");
  EXPECT_EQ(raid_nightcat_mgr::convert_to_score(&static_cast<const number&>(number())).to_string(), "0");
}

TEST_F(RaidTest, the_state_answer_writes_the_season_then_refuses_what_it_must) {
  // Before any answer the season line reads the hunt's success (nothing is known).
  EXPECT_EQ(mgr().str_remain_time(), text("HUNT_SUCC"));
  // Both count-downs at 0: maintenance, even for a refresh, with season and hp already written.
  info(4, "1,2/0,3", 0, 0, send_type::REFRESH);
  EXPECT_EQ(mgr().season(), 4);
  ASSERT_NE(mgr().monster_hp(), nullptr);
  EXPECT_EQ(text_form(mgr().monster_hp()), "1,2/0,3");
  EXPECT_EQ(common_popup_desc(), text("PVP_MAINTENANCE"));
  EXPECT_EQ(start_fails_, 1);
  EXPECT_EQ(info_refreshes_, 0);
  close_common_popup();

  // The same season, open for 60 s, the boss at "0,0": a start is refused, the boss is down.
  info(4, "0,0", 0, 60, send_type::BATTLE_START);
  EXPECT_EQ(common_popup_desc(), text("RAID_ERROR_MONSTER_DEAD"));
  EXPECT_EQ(start_fails_, 2);
  EXPECT_EQ(mgr().str_remain_time(), text("HUNT_SUCC"));
  EXPECT_TRUE(raid_nightcat_end_cooltime_info_mgr::instance().is_playing());
  close_common_popup();

  // Not open yet: refused with the season line under the reason; the start count-down runs.
  info(4, "0,9", 90, 3600, send_type::BATTLE_START);
  EXPECT_EQ(common_popup_desc(), text("RAID_ERROR_NOT_START") + "\n" + raid_nightcat_mgr::str_remain_time_start(90));
  EXPECT_TRUE(raid_nightcat_start_cooltime_info_mgr::instance().is_playing());
  EXPECT_FALSE(raid_nightcat_end_cooltime_info_mgr::instance().is_playing());
  close_common_popup();

  // Open with the boss alive: a refresh raises the info refresh and asks for no reward.
  info(4, "0,9", 0, 3600, send_type::REFRESH);
  EXPECT_EQ(info_refreshes_, 1);
  EXPECT_TRUE(sent(packet::RAID_NIGHTCAT_REWARD_TAKE_REQ).empty());
  // Another season: the ended one's reward is asked for and a start goes no further.
  const int fails = start_fails_;
  info(5, "0,9", 0, 3600, send_type::BATTLE_START);
  EXPECT_EQ(sent(packet::RAID_NIGHTCAT_REWARD_TAKE_REQ).size(), 1u);
  EXPECT_EQ(start_fails_, fails + 1);
  EXPECT_EQ(info_refreshes_, 1);
  EXPECT_FALSE(popups().is_show(index::COMMON_POPUP));
  // A failed result reads nothing more.
  const items refused{"", "0"};
  connect().onInfoGetAns(&refused);
  EXPECT_EQ(mgr().season(), 5);
  EXPECT_EQ(common_popup_desc(), text("PVP_MAINTENANCE"));
}

TEST_F(RaidTest, the_count_downs_tell_their_seconds_and_two_ends_close_together_ask_once) {
  struct listener {
    std::vector<int> start;
    std::vector<int> end;
    void on_start(int in_sec) { start.push_back(in_sec); }
    void on_end(int in_sec) { end.push_back(in_sec); }
  } heard;
  mgr().event_start_cooltime_refresh.add(&heard, &listener::on_start);
  mgr().event_end_cooltime_refresh.add(&heard, &listener::on_end);
  raid_nightcat_start_cooltime_info_mgr& start = raid_nightcat_start_cooltime_info_mgr::instance();
  raid_nightcat_end_cooltime_info_mgr& end = raid_nightcat_end_cooltime_info_mgr::instance();
  // Stopping an idle count-down tells nothing; a running one tells -1 once.
  end.stop_timer();
  EXPECT_TRUE(heard.end.empty());
  ASSERT_TRUE(end.start_timer(2.0f));
  ASSERT_TRUE(start.start_timer(2.5f));
  ASSERT_FALSE(heard.start.empty());
  EXPECT_EQ(heard.start.back(), 2);
  // Both end within a second of each other: the second restarts the one shared delay (at least a
  // second), and one refresh follows it.
  run(static_cast<int>(2.8f / hb::DT));
  EXPECT_FALSE(start.is_playing());
  EXPECT_FALSE(end.is_playing());
  EXPECT_EQ(pending_delays(), 1);
  EXPECT_TRUE(sent(packet::RAID_NIGHTCAT_INFO_GET_REQ).empty());
  run(static_cast<int>(5.5f / hb::DT));
  EXPECT_EQ(pending_delays(), 0);
  EXPECT_EQ(sent(packet::RAID_NIGHTCAT_INFO_GET_REQ).size(), 1u);
  EXPECT_EQ(held_field(sent(packet::RAID_NIGHTCAT_INFO_GET_REQ)[0], "type"), "0");
  ASSERT_TRUE(start.start_timer(30.0f));
  heard.start.clear();
  ASSERT_TRUE(start.stop_timer());
  EXPECT_EQ(heard.start, (std::vector<int>{-1}));
  mgr().event_start_cooltime_refresh.remove(&heard, &listener::on_start);
  mgr().event_end_cooltime_refresh.remove(&heard, &listener::on_end);
}

TEST_F(RaidTest, a_battle_start_needs_a_raid_key_a_refresh_does_not) {
  ns_user::user_info_mgr::instance().key_raid_sub(ns_user::user_info_mgr::instance().key_raid(), false, "test");
  ASSERT_EQ(ns_user::user_info_mgr::instance().key_raid(), 0);
  EXPECT_FALSE(connect().info_get(send_type::BATTLE_START));
  EXPECT_TRUE(sent(packet::RAID_NIGHTCAT_INFO_GET_REQ).empty());
  EXPECT_TRUE(connect().info_get(send_type::REFRESH));
  const auto held = sent(packet::RAID_NIGHTCAT_INFO_GET_REQ);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held_field(held[0], "type"), "0");
}

TEST_F(RaidTest, the_end_report_sends_every_group_and_one_attempt_id_and_shows_the_servers_answer) {
  info(4, "3,1/2,5/1,7/0,9", 0, 3600, send_type::REFRESH);
  const number damage = num("1,3/0,4");
  mgr().set_monster_damage(damage);
  ASSERT_TRUE(mgr().set_result(&damage));
  ASSERT_EQ(sent(packet::RAID_NIGHTCAT_HP_GET_REQ).size(), 1u);
  EXPECT_TRUE(indicator_shown() || !loading_obj_mgr::instance());
  // The boss has four groups left and the player a total of three: all of them travel.
  const items hp{"", "3,1/2,5/1,7/0,9", "2,1/1,1/0,1"};
  connect().onHpGetAns(&hp);
  const auto ends = sent(packet::RAID_NIGHTCAT_END_REQ);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(held_field(ends[0], "hp"), "3,1/2,5/1,4/0,5");
  EXPECT_EQ(held_field(ends[0], "score_view"), "2,1/1,4/0,5");
  EXPECT_EQ(held_field(ends[0], "score"), "20000000001.00000000000");
  EXPECT_EQ(held_field(ends[0], "damage"), "1,3/0,4");
  const std::string attempt = held_field(ends[0], "attempt");
  EXPECT_FALSE(attempt.empty());
  // The server's figures are what the result shows.
  const items end{"", "2,9/0,1", "7", "3,1"};
  connect().onBattleEndAns(&end);
  run(12);
  auto* result = dynamic_cast<result::raid_nightcat_result*>(popups().get_item(index::RAID_NIGHTCAT_RESULT));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->txt_score_total()->get_text(),
            lib_infinity_number::util_infinity_number::instance().str_num(&static_cast<const number&>(num("2,9/0,1"))));
  EXPECT_EQ(result->txt_rank()->get_text(), ns_ranking::ranking_mgr::instance().str_rank(7));
  EXPECT_EQ(result->txt_result()->get_text(), text("GAME_END"));
  EXPECT_FALSE(indicator_shown());

  // The next battle's report is another attempt; one that brings the boss to zero sends no hp.
  drop_sent();
  ASSERT_TRUE(mgr().set_result(&damage));
  const items last{"", "1,3/0,4", "0,5"};
  connect().onHpGetAns(&last);
  const auto next = sent(packet::RAID_NIGHTCAT_END_REQ);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(held_field(next[0], "hp"), "");
  EXPECT_NE(held_field(next[0], "attempt"), attempt);
  // An answer of exactly three items: no hp left, the boss fell.
  const items cleared{"", "1,3/0,9", "1"};
  connect().onBattleEndAns(&cleared);
  run(12);
  EXPECT_EQ(result->txt_result()->get_text(), text("CLEAR"));
}

// A report that cannot go on, in the raid scene: the answers given, then what the player is left
// with.
class RaidStoppedReportTest : public RaidTest {
 protected:
  void stop(const items& in_hp, const items& in_end) {
    ns_scene::scene_mgr::instance()->reset_scene(scene::RAID_NIGHTCAT);
    game_info_mgr::instance().set_is_pause(true);
    const number damage(decimal(10));
    mgr().set_monster_damage(damage);
    ASSERT_TRUE(mgr().set_result(&damage));
    connect().onHpGetAns(&in_hp);
    EXPECT_EQ(sent(packet::RAID_NIGHTCAT_END_REQ).size(), in_end.empty() ? 0u : 1u);
    if (!in_end.empty()) connect().onBattleEndAns(&in_end);
    EXPECT_FALSE(game_info_mgr::instance().is_pause());
    EXPECT_EQ(toast(), text("ERROR_NONE"));
    EXPECT_FALSE(popups().is_show(index::RAID_NIGHTCAT_RESULT));
    // On its way back to the campaign.
    EXPECT_TRUE(ns_scene::scene_mgr::instance()->is_changing());
  }
};

TEST_F(RaidStoppedReportTest, the_boss_without_hp_stops_the_report_and_leaves_the_raid) { stop({"", "0,0", "0,5"}, {}); }
TEST_F(RaidStoppedReportTest, a_short_hp_answer_stops_the_report_and_leaves_the_raid) { stop({""}, {}); }
TEST_F(RaidStoppedReportTest, a_short_end_answer_leaves_the_raid) { stop({"", "0,100", "0,5"}, {"", "0,9"}); }

TEST_F(RaidTest, a_stopped_report_hides_the_loading_indicator) {
  // Outside the raid scene nothing is left to leave, but the indicator goes all the same.
  const number damage(decimal(10));
  ASSERT_TRUE(mgr().set_result(&damage));
  ASSERT_TRUE(indicator_shown() || !loading_obj_mgr::instance());
  const items short_answer{""};
  connect().onHpGetAns(&short_answer);
  EXPECT_FALSE(indicator_shown());
  EXPECT_EQ(ns_scene::scene_mgr::instance()->current_scene_index(), scene::GAME);
}

TEST_F(RaidTest, ranking_pages_stop_after_an_empty_one_until_a_reset) {
  struct listener {
    std::vector<int> ranks;
    void on(const raid_nightcat_mgr::ranking_list& in_rows) {
      for (const auto& r : in_rows) ranks.push_back(r.rank());
    }
  } heard;
  mgr().event_ranking_refresh.add(&heard, &listener::on);
  EXPECT_FALSE(connect().ranking_get(0, true));
  ASSERT_TRUE(connect().ranking_get(5, false, 0));
  auto held = sent(packet::RAID_NIGHTCAT_RANKING_GET_REQ);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held_field(held[0], "start_rank"), "5");
  EXPECT_EQ(held_field(held[0], "count"), "20");
  const items page{"", "1", "u1", "1,2", "5", "cat", "0", "9", "1", "2", "3", "u2", "0,7", "6", "dog", "0", "8", "-1", "-1", "-1", "end"};
  connect().onRankingGetAns(&page);
  EXPECT_EQ(heard.ranks, (std::vector<int>{5, 6}));
  // A name is shown with its rich-text tags escaped.
  const ranking_data_raid_nightcat tagged("u3", "<b>cat</b>", number(), 1, 0, 1, -1, -1,
                                          static_cast<ns_badge::badge_enum::index>(-1));
  EXPECT_EQ(tagged.str_name(), util_mgr::instance().escape_rich_text("<b>cat</b>"));
  EXPECT_NE(tagged.str_name(), tagged.name());
  drop_sent();
  const items empty{"", "1", "end"};
  connect().onRankingGetAns(&empty);
  EXPECT_TRUE(connect().is_ranking_get_end());
  EXPECT_FALSE(connect().ranking_get(7, false));
  EXPECT_TRUE(connect().ranking_get(1, true));
  EXPECT_FALSE(connect().is_ranking_get_end());
  // A short or refused answer leaves the paging as it is.
  const items refused{"", "0"};
  connect().onRankingGetAns(&refused);
  EXPECT_FALSE(connect().is_ranking_get_end());
  mgr().event_ranking_refresh.remove(&heard, &listener::on);
}

TEST_F(RaidTest, the_standards_keep_valid_rows_sorted_and_are_read_once) {
  standard_data_mgr& s = standard_data_mgr::instance();
  const ns_reward::reward_data stones(ns_reward::reward_enum::type::GOODS, 1, std::int64_t{100});
  const ns_reward::reward_data none(ns_reward::reward_enum::type::GOODS, 1, std::int64_t{0});
  EXPECT_FALSE(s.add_item(reward_type::SUCC, 0, &stones));
  EXPECT_FALSE(s.add_item(reward_type::SUCC, 1, &none));
  EXPECT_FALSE(s.add_item(static_cast<reward_type>(2), 1, &stones));
  EXPECT_FALSE(s.add_item(reward_type::FAIL, 1, nullptr));
  EXPECT_EQ(s.get_items(static_cast<reward_type>(2)), nullptr);

  ASSERT_TRUE(connect().standard_get());
  const items a{"", "1", "11", "0", "1", "10", "1", "0", "1", "50", "2", "0", "1", "30", "2", "0", "1", "0", "end",
                "1", "0", "1", "5", "end"};
  connect().onStandardGetAns(&a);
  std::vector<int> ranks;
  for (const auto& r : s.items_reward_succ()) ranks.push_back(r->rank);
  EXPECT_EQ(ranks, (std::vector<int>{1, 2, 11}));  // the amount-0 row dropped, the rest by rank
  EXPECT_EQ(s.items_reward_fail().size(), 1u);
  drop_sent();
  EXPECT_FALSE(connect().standard_get());  // held: not asked again
  EXPECT_TRUE(sent(packet::RAID_NIGHTCAT_STANDARD_GET_REQ).empty());
}

TEST_F(RaidTest, the_rule_page_reads_rank_bands) {
  using overview::rule::reward_item;
  const std::string r1 = reward_item::str_rank(1);
  EXPECT_EQ(reward_item::str_rank(1, 2), r1);
  EXPECT_EQ(reward_item::str_rank(2, 4), reward_item::str_rank(2) + " ~ " + reward_item::str_rank(3));
  EXPECT_EQ(reward_item::str_rank(4, 11), reward_item::str_rank(4) + " ~ " + reward_item::str_rank(10));
  EXPECT_EQ(reward_item::str_rank(11, -1), reward_item::str_rank(11) + " ~ ");
  EXPECT_EQ(reward_item::str_rank(0, 3), "");
  EXPECT_EQ(reward_item::str_rank(1200), lang_mgr::fill_placeholder(text("RANK"), 0, "1,200"));
}

TEST_F(RaidTest, the_lobby_asks_for_fresh_data_and_locks_its_start_until_it_fails) {
  ASSERT_TRUE(mgr().show_lobby());
  run(12);
  auto* lobby = dynamic_cast<overview::raid_nightcat_overview*>(popups().get_item(index::RAID_NIGHTCAT_LOBBY));
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->part()->current_type(), overview::type::STAGE);
  EXPECT_EQ(sent(packet::RAID_NIGHTCAT_STANDARD_GET_REQ).size(), 1u);
  EXPECT_EQ(sent(packet::RAID_NIGHTCAT_RECORD_GET_REQ).size(), 1u);
  ASSERT_EQ(sent(packet::RAID_NIGHTCAT_INFO_GET_REQ).size(), 1u);
  drop_sent();
  info(4, "0,9", 0, 3600, send_type::REFRESH);
  auto* stage = dynamic_cast<overview::stage::part_stage*>(lobby->part()->get_part(overview::type::STAGE));
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->txt_hp()->get_text(), "9/" + lib_infinity_number::util_infinity_number::instance().str_num(
                                                     &static_cast<const number&>(num("1,5"))));

  // Two starts and the Return key before the answer: one request.
  ns_user::user_info_mgr::instance().key_raid_add(1, false, "test");
  lobby->onStartClick();
  lobby->onStartClick();
  engine::input::press_key(engine::key::enter);
  run(2);
  engine::input::release_key(engine::key::enter);
  run(2);
  EXPECT_EQ(sent(packet::RAID_NIGHTCAT_INFO_GET_REQ).size(), 1u);
  EXPECT_TRUE(lobby->did_click());
  // Refused: the lock clears and the start can be pressed again.
  info(4, "0,0", 0, 3600, send_type::BATTLE_START);
  EXPECT_FALSE(lobby->did_click());
}

TEST_F(RaidTest, the_result_popups_open_only_for_complete_records) {
  const number total = num("0,100");
  const number damage = num("0,10");
  const ns_reward::reward_data stones(ns_reward::reward_enum::type::GOODS, 1, std::int64_t{500});
  const ns_reward::reward_data none(ns_reward::reward_enum::type::GOODS, 1, std::int64_t{0});
  EXPECT_FALSE(mgr().show_result(&total, &damage, 0, nullptr));
  EXPECT_FALSE(mgr().show_result(nullptr, &damage, 3, nullptr));
  EXPECT_FALSE(mgr().show_period_result(&total, true, 2, 0, &stones));
  EXPECT_FALSE(mgr().show_period_result(&total, true, 2, 3, &none));
  ASSERT_TRUE(mgr().show_period_result(&total, true, 2, 3, &stones));
  run(12);
  auto* period = dynamic_cast<period_result::raid_nightcat_result_period*>(
      popups().get_item(index::RAID_NIGHTCAT_RESULT_PERIOD));
  ASSERT_NE(period, nullptr);
  EXPECT_EQ(period->txt_desc()->get_text(), text("CLEAR_SUCC"));
  EXPECT_NE(period->txt_reward()->get_text().find("#00FFFF"), std::string::npos);
  // An ended season's reward of amount 0 opens nothing and asks for no mail count.
  popups().hide(index::RAID_NIGHTCAT_RESULT_PERIOD, false);
  run(2);
  drop_sent();
  const items zero{"", "1", "0,100", "1", "2", "3", "0", "1", "0"};
  connect().onRewardTakeAns(&zero);
  run(12);
  EXPECT_FALSE(popups().is_show(index::RAID_NIGHTCAT_RESULT_PERIOD));
  EXPECT_TRUE(sent("message_box_count_get_req").empty());
}

}  // namespace
