// What a won or lost wave does to the campaign: waves, stage steps (the newbie passes), chapter
// steps with the level unlock and the badge, the furthest point, exp, missions, the ranking, the
// auto save and, after a lost boss, the retry countdown and the boss mode.
#include "src/model/battle/stage/util_result.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/timer.h"
#include "src/features/buff_bless/buff_bless_connect_mgr.h"
#include "src/features/newbie_buff/newbie_buff_mgr.h"
#include "src/features/ranking/ranking_connect_mgr.h"
#include "src/services/net/session.h"
#include "tests/model/battle/stage/stage_fixture.h"

namespace {

using mode = game_enum::boss_battle_type;
using mission = ns_mission::daily::mission_daily_enum::index;
using badge = ns_badge::badge_enum::index;

class util_result_test : public stage_fixture {
 protected:
  void SetUp() override {
    stage_fixture::SetUp();
    ASSERT_TRUE(ns_unit::hero::local_data::instance().load_data());
    hero_ = ns_unit::hero::hero_info_mgr_my::instance().add_item(ns_unit::hero::hero_enum::index::DEVO);
    ASSERT_TRUE(hero_);
    std::string rows;
    for (int i = 0; i < 12; ++i) rows += std::string(i ? "," : "") + R"({"i": )" + std::to_string(i) + R"(, "c_c": 1000})";
    engine::resources::add_text("data/mission_daily", R"({"infos":[)" + rows + "]}");
    ASSERT_TRUE(ns_mission::daily::local_data::instance().load_data());
    game_info_mgr::instance().set_uid("u-1");
    game_info_mgr::instance().set_boss_battle_type(mode::AUTO);
    ns_newbie_buff::newbie_buff_mgr::instance().event_notice_visible.add(this, &util_result_test::onNotice);
  }
  void TearDown() override {
    ns_newbie_buff::newbie_buff_mgr::instance().event_notice_visible.remove(this, &util_result_test::onNotice);
    stage_fixture::TearDown();
  }
  void onNotice(bool in_visible) { notices.push_back(in_visible); }

  static int mission_value(mission in_index) {
    const auto info = ns_mission::daily::mission_daily_info_mgr::instance().get_item(in_index);
    return info ? info->progress_value : 0;
  }
  static bool has_request(const std::string& in_name) {
    for (const std::string& n : server_requests()) {
      if (n == in_name) return true;
    }
    return false;
  }
  // The stage rules' auto save: the server check before the upload, sent as an automatic request
  // (a hero level-up asks for one as well, but not automatic).
  static bool auto_save_requested() {
    for (const auto& r : lib_network::http_connect_best::instance()->items()) {
      if (r->packet_name() == ns_network::session::EXCEPTION_INFO_GET && r->is_auto_packet()) return true;
    }
    return false;
  }
  static const lib_network::data_list* request_fields(const std::string& in_name) {
    for (const auto& r : lib_network::http_connect_best::instance()->items()) {
      if (r->packet_name() == in_name) return r->fields();
    }
    return nullptr;
  }
  // A first clear of the boss wave of the stage being played; the stage it led to.
  static int win_boss() {
    place().set_current_wave(10);
    EXPECT_TRUE(rules().set_clear());
    return place().current_stage();
  }

  std::shared_ptr<ns_unit::hero::hero_info> hero_;
  std::vector<bool> notices;
};

TEST_F(util_result_test, normal_waves_step_on_and_pay_exp_and_missions) {
  reach(1, 1, 5);
  stand_at(1, 1, 5, 3);
  drop_requests();
  const std::int64_t exp = rules().get_exp(1, 1, 5);
  ASSERT_GT(exp, 0);
  ASSERT_TRUE(rules().set_clear());
  EXPECT_EQ(place().current_wave(), 4);
  EXPECT_EQ(place().current_stage(), 5);
  EXPECT_EQ(hero_->exp(), exp);
  for (mission m : {mission::STAGE_CLEAR_1, mission::STAGE_CLEAR_5, mission::STAGE_CLEAR_6, mission::STAGE_CLEAR_7}) {
    EXPECT_EQ(mission_value(m), 1) << static_cast<int>(m);
  }
  EXPECT_EQ(mission_value(mission::PICK), 0);
  EXPECT_FALSE(auto_save_requested());

  // After wave 9 the boss follows by itself, but for MANUAL, which loops waves 1 to 9.
  for (mode m : {mode::AUTO, mode::SEMI_AUTO, mode::MANUAL}) {
    game_info_mgr::instance().set_boss_battle_type(m);
    place().set_current_wave(9);
    ASSERT_TRUE(rules().set_clear());
    EXPECT_EQ(place().current_wave(), m == mode::MANUAL ? 1 : 10) << static_cast<int>(m);
  }
  EXPECT_EQ(mission_value(mission::STAGE_CLEAR_3), 4);

  // Without the current level's entry nothing happens.
  place().init();
  EXPECT_FALSE(rules().set_clear());
  EXPECT_EQ(place().current_wave(), 1);
}

// A first boss clear at the frontier moves the furthest point, asks for the review prompt and an
// auto save and sends the ranking; the same boss again after a selection back does neither, but
// the ranking still hears of it in the entry's chapter.
TEST_F(util_result_test, a_first_boss_clear_at_the_frontier_moves_the_furthest_point) {
  reach(1, 5, 1);  // level 1 has passed chapter 1: the review prompt may show
  auto lv2 = reach(2, 4, 57);
  stand_at(2, 4, 57, 10);
  drop_requests();
  ASSERT_FALSE(game_info_mgr::instance().did_show_review_popup());
  ASSERT_TRUE(rules().set_clear());
  EXPECT_EQ(place().current_stage(), 58);
  EXPECT_EQ(place().current_wave(), 1);
  EXPECT_EQ(lv2->stage, 58);
  EXPECT_TRUE(game_info_mgr::instance().did_show_review_popup());
  EXPECT_TRUE(auto_save_requested());
  const lib_network::data_list* ranking = request_fields(ns_ranking::ranking_connect_mgr::RANKING_STAGE_SET);
  ASSERT_NE(ranking, nullptr);
  EXPECT_EQ(*ranking->find("lv"), "2");
  EXPECT_EQ(*ranking->find("stage"), "358");  // chapter 4, stage 58

  lv2->stage = 70;
  game_info_mgr::instance().set_did_show_review_popup(false);
  ASSERT_TRUE(rules().select_stage(2, 4, 57));
  drop_requests();
  EXPECT_EQ(win_boss(), 58);
  EXPECT_EQ(lv2->stage, 70);
  EXPECT_FALSE(game_info_mgr::instance().did_show_review_popup());
  EXPECT_FALSE(auto_save_requested());
  EXPECT_TRUE(has_request(ns_ranking::ranking_connect_mgr::RANKING_STAGE_SET));

  // In an earlier chapter the ranking is not told.
  ASSERT_TRUE(rules().select_stage(2, 2, 10));
  drop_requests();
  EXPECT_EQ(win_boss(), 11);
  EXPECT_FALSE(has_request(ns_ranking::ranking_connect_mgr::RANKING_STAGE_SET));
}

// First clears on level 1 step ahead by the newbie pass: from stage 11 of chapter 1 by 4, in
// chapters 2 and 3 by 3, in 4 and 5 by 2, never past stage 100; elsewhere and on repeated
// clears by 1.
TEST_F(util_result_test, first_clears_of_a_new_player_skip_stages) {
  struct row {
    int lv, chapter, stage, next;
    bool pass;  // a step of 2 or more, even where stage 100 cuts it short
  };
  for (const row& r : {row{1, 1, 10, 11, false}, row{1, 1, 11, 15, true}, row{1, 1, 99, 100, true},
                       row{1, 2, 40, 43, true}, row{1, 3, 98, 100, true}, row{1, 4, 1, 3, true},
                       row{1, 5, 60, 62, true}, row{1, 6, 60, 61, false}, row{2, 2, 40, 41, false}}) {
    place().init();
    reach(1, r.lv == 1 ? r.chapter : 20, r.lv == 1 ? r.stage : 1);
    if (r.lv == 2) reach(2, r.chapter, r.stage);
    stand_at(r.lv, r.chapter, r.stage, 10);
    notices.clear();
    ASSERT_TRUE(rules().set_clear());
    const std::string at = std::to_string(r.lv) + "-" + std::to_string(r.chapter) + "-" + std::to_string(r.stage);
    EXPECT_EQ(place().current_stage(), r.next) << at;
    EXPECT_EQ(place().get_item(r.lv)->stage, r.next) << at;
    EXPECT_EQ(notices, r.pass ? std::vector<bool>{true} : std::vector<bool>{}) << at;
    EXPECT_EQ(place().prev_stage(), r.pass ? -1 : r.stage) << at;
  }
  // A repeated clear steps by 1.
  place().init();
  reach(1, 1, 60);
  stand_at(1, 1, 20, 10);
  EXPECT_EQ(win_boss(), 21);
}

// The first clear of chapter 1's stage 10 reaches the stage from which the gold blessing runs:
// the blessing is asked of the server then.
TEST_F(util_result_test, reaching_stage_11_of_chapter_1_asks_for_the_gold_blessing) {
  reach(1, 1, 10);
  stand_at(1, 1, 10, 10);
  drop_requests();
  ASSERT_TRUE(rules().set_clear());
  EXPECT_TRUE(has_request(ns_buff_bless::buff_bless_connect_mgr::BUFF_GOLDY_REFRESH));
  const lib_network::data_list* fields = request_fields(ns_buff_bless::buff_bless_connect_mgr::BUFF_GOLDY_REFRESH);
  ASSERT_NE(fields, nullptr);
  EXPECT_EQ(*fields->find("hour"), "-1");
  drop_requests();
  EXPECT_EQ(win_boss(), 15);
  EXPECT_FALSE(has_request(ns_buff_bless::buff_bless_connect_mgr::BUFF_GOLDY_REFRESH));
}

// The vorun of level 1's chapter 12, won for the first time on the top level, opens chapter 13
// and level 2 and awards CLEAR_LV_1; stage 100 of a chapter already passed only moves on.
TEST_F(util_result_test, the_first_vorun_clear_of_chapter_12_opens_the_next_level) {
  auto lv1 = reach(1, 12, 100);
  stand_at(1, 12, 100, 10);
  ASSERT_TRUE(place().is_current_vorun_battle());
  drop_requests();
  ASSERT_TRUE(rules().set_clear());
  EXPECT_EQ(place().current_chapter(), 13);
  EXPECT_EQ(place().current_stage(), 1);
  EXPECT_EQ(place().current_wave(), 1);
  EXPECT_EQ(lv1->chapter, 13);
  EXPECT_EQ(lv1->stage, 1);
  EXPECT_TRUE(place().is_prev_vorun_battle());
  EXPECT_NE(ns_badge::badge_info_mgr_my::instance().get_item(badge::CLEAR_LV_1), nullptr);
  EXPECT_EQ(place().last_lv(), 2);
  EXPECT_TRUE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::type::GC_COLLECT_CHECK));
  EXPECT_TRUE(auto_save_requested());
  frames(2);
  EXPECT_TRUE(popups().is_show(index::COMMON_POPUP));
  place().set_prev_chapter_sync();
  EXPECT_FALSE(place().is_prev_vorun_battle());

  // Replayed from level 2 back on level 1's chapter 12: no badge again, no new level.
  ns_badge::badge_info_mgr_my::instance().init();
  ASSERT_TRUE(rules().select_stage(1, 12, 100));
  place().set_current_wave(10);
  EXPECT_FALSE(place().is_current_vorun_battle());
  EXPECT_EQ(win_boss(), 1);
  EXPECT_EQ(place().current_chapter(), 13);
  EXPECT_EQ(lv1->chapter, 13);
  EXPECT_EQ(ns_badge::badge_info_mgr_my::instance().count(), 0);
  EXPECT_EQ(place().last_lv(), 2);

  // The badge hears of every chapter a first clear finishes: chapter 12 of level 2 gives no
  // badge, nor chapter 11 of level 12; chapter 12 of level 12 gives CLEAR_LV_12.
  auto& hub = game_event_mgr::instance();
  hub.dispatch_chapter_first_clear(2, 12);
  hub.dispatch_chapter_first_clear(12, 11);
  EXPECT_EQ(ns_badge::badge_info_mgr_my::instance().count(), 0);
  hub.dispatch_chapter_first_clear(12, 12);
  EXPECT_NE(ns_badge::badge_info_mgr_my::instance().get_item(badge::CLEAR_LV_12), nullptr);
  EXPECT_EQ(ns_badge::badge_info_mgr_my::instance().count(), 1);
}

TEST_F(util_result_test, a_lost_boss_goes_back_to_wave_1_with_the_countdown) {
  reach(1, 1, 100);
  for (mode m : {mode::SEMI_AUTO, mode::AUTO, mode::MANUAL}) {
    game_info_mgr::instance().set_boss_battle_type(m);
    rules().try_cooltime_stop();
    stand_at(1, 1, 100, 10);  // the vorun fight
    ASSERT_TRUE(rules().set_fail());
    EXPECT_EQ(place().current_wave(), 1);
    EXPECT_EQ(place().current_stage(), 100);
    EXPECT_FLOAT_EQ(rules().try_cooltime_remain_sec(), 10.0f);
    EXPECT_EQ(game_info_mgr::instance().boss_battle_type(), m == mode::AUTO ? mode::AUTO : mode::MANUAL);
  }
  // A normal wave lost changes nothing.
  rules().try_cooltime_stop();
  stand_at(1, 1, 50, 4);
  ASSERT_TRUE(rules().set_fail());
  EXPECT_EQ(place().current_wave(), 4);
  EXPECT_FLOAT_EQ(rules().try_cooltime_remain_sec(), -1.0f);
  // A stage advance stops a running countdown.
  rules().try_cooltime_start();
  EXPECT_EQ(win_boss(), 51);
  EXPECT_FLOAT_EQ(rules().try_cooltime_remain_sec(), -1.0f);
}

// A loaded record can stand at the last chapter an int holds: its stage 100 moves nowhere
// further instead of wrapping to a negative chapter.
TEST_F(util_result_test, the_last_chapter_an_int_holds_does_not_wrap) {
  constexpr int last = std::numeric_limits<int>::max();
  auto lv1 = reach(1, last, 100);
  stand_at(1, last, 100, 10);
  ASSERT_TRUE(rules().set_clear());
  EXPECT_EQ(place().current_chapter(), last);
  EXPECT_EQ(place().current_stage(), 1);
  EXPECT_EQ(lv1->chapter, last);
  EXPECT_GT(rules().get_monster_lv(1, last, 1, 1), 0);
  EXPECT_GT(rules().get_exp(1, last, 1), 0);
}

// The hub hears of each stage cleared (its level, chapter and stage) before the clear's auto save,
// not of a wave that is no boss, and of each selection that moved the player.
TEST_F(util_result_test, stage_clears_and_selections_are_reported_to_the_hub) {
  struct reports {
    std::vector<std::string> heard;
    bool saved_before = false;
    void onStageClear(int in_lv, int in_chapter, int in_stage) {
      heard.push_back("clear " + at(in_lv, in_chapter, in_stage));
      saved_before = saved_before || auto_save_requested();
    }
    void onStageSelect(int in_lv, int in_chapter, int in_stage) {
      heard.push_back("select " + at(in_lv, in_chapter, in_stage));
    }
    static std::string at(int in_lv, int in_chapter, int in_stage) {
      return std::to_string(in_lv) + "-" + std::to_string(in_chapter) + "-" + std::to_string(in_stage);
    }
  } r;
  auto& hub = game_event_mgr::instance();
  hub.event_stage_clear.add(&r, &reports::onStageClear);
  hub.event_stage_select.add(&r, &reports::onStageSelect);
  reach(1, 6, 40);
  stand_at(1, 6, 40, 10);
  drop_requests();
  const bool cleared = rules().set_clear();
  const bool saved = auto_save_requested();
  stand_at(1, 6, 41, 5);
  rules().set_clear();
  const bool selected = rules().select_stage(1, 6, 7);
  const bool refused = rules().select_stage(1, 6, 7);  // the current position
  hub.event_stage_clear.remove(&r, &reports::onStageClear);
  hub.event_stage_select.remove(&r, &reports::onStageSelect);
  EXPECT_TRUE(cleared && saved && selected);
  EXPECT_FALSE(refused);
  EXPECT_EQ(r.heard, (std::vector<std::string>{"clear 1-6-40", "select 1-6-7"}));
  EXPECT_FALSE(r.saved_before);
}

}  // namespace
