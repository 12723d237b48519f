// The campaign's rules facade: wave kinds, conversions, stage selection with its notices, the
// boss challenge and its retry countdown, texts and events.
#include "src/model/battle/stage/stage_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/features/collection/collection_enum.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/services/net/session.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/model/battle/stage/stage_fixture.h"

namespace {

using type = ns_stage::stage_enum::stage_type;

class stage_mgr_test : public stage_fixture {
 public:
  // The handlers are public because a test body belongs to a class derived from this one, and C++
  // doesn't let it form `&stage_mgr_test::onLevel` from a protected member.
  void onRestart() { ++restarts; }
  void onTry(float in_sec) { tries.push_back(in_sec); }
  void onLevel(int in_lv) { levels.push_back(in_lv); }

 protected:
  void SetUp() override {
    stage_fixture::SetUp();
    battle_mgr::instance().event_battle_restart.add(this, &stage_mgr_test::onRestart);
    rules().event_boss_try_cooltime_refresh.add(this, &stage_mgr_test::onTry);
  }
  void TearDown() override {
    // The managers outlive the test object, so a handler left registered would point at a
    // destroyed object in the next test.
    battle_mgr::instance().event_battle_restart.remove(this, &stage_mgr_test::onRestart);
    rules().event_boss_try_cooltime_refresh.remove(this, &stage_mgr_test::onTry);
    stage_fixture::TearDown();
  }
  int restarts = 0;
  std::vector<float> tries;
  std::vector<int> levels;
};

TEST_F(stage_mgr_test, wave_kinds_follow_the_wave_the_stage_and_whether_stage_100_is_cleared) {
  // The furthest point 5-30 leaves 5-100 uncleared, which is what makes its wave 10 a VORUN wave
  // instead of a BOSS one.
  reach(1, 5, 30);
  EXPECT_EQ(rules().get_stage_type(1, 5, 100, 10), type::VORUN);
  EXPECT_EQ(rules().get_stage_type(1, 5, 99, 10), type::BOSS);
  EXPECT_EQ(rules().get_stage_type(1, 5, 100, 9), type::NORMAL);
  EXPECT_EQ(rules().get_stage_type(2, 5, 100, 10), type::VORUN);  // a locked level has cleared nothing
  EXPECT_TRUE(rules().is_vorun_battle(1, 5, 100, 10));
  // True for both kinds of wave 10, so a VORUN wave counts as a boss battle too.
  EXPECT_TRUE(rules().is_boss_battle(1, 5, 100, 10));
  EXPECT_FALSE(rules().is_boss_battle(1, 5, 100, 9));
  // With the furthest chapter at 6, stage 5-100 lies behind it and counts as cleared, so the same
  // arguments now give BOSS.
  place().get_item(1)->chapter = 6;
  EXPECT_EQ(rules().get_stage_type(1, 5, 100, 10), type::BOSS);
  EXPECT_FALSE(rules().is_vorun_battle(1, 5, 100, 10));
}

TEST_F(stage_mgr_test, absolute_stage_numbers_and_chapter_themes) {
  struct row {
    int number, chapter, stage;
  };
  // The number is (chapter - 1) * 100 + stage. Going back has to start from number - 1: for 200,
  // 199 / 100 + 1 is chapter 2 and 199 % 100 + 1 is stage 100, where dividing 200 itself would
  // land in chapter 3.
  for (const row& r : {row{1, 1, 1}, row{100, 1, 100}, row{101, 2, 1}, row{200, 2, 100}, row{201, 3, 1}}) {
    int chapter = -1, stage = -1;
    ASSERT_TRUE(ns_stage::stage_mgr::convert_to_stage(r.number, chapter, stage)) << r.number;
    EXPECT_EQ(chapter, r.chapter) << r.number;
    EXPECT_EQ(stage, r.stage) << r.number;
    EXPECT_EQ(ns_stage::stage_mgr::convert_to_stage_include_chapter(r.chapter, r.stage), r.number);
  }
  int chapter = 7, stage = 7;
  EXPECT_FALSE(ns_stage::stage_mgr::convert_to_stage(0, chapter, stage));
  EXPECT_EQ(ns_stage::stage_mgr::convert_to_stage_include_chapter(0, 5), -1);
  // 29,999,999 * 100 + 1 is 2,999,999,901, above the int maximum of 2,147,483,647, so the none
  // value comes back instead of a wrapped number.
  EXPECT_EQ(ns_stage::stage_mgr::convert_to_stage_include_chapter(30000000, 1), -1);  // past the int range

  // Themes repeat every 12 chapters as chapter % 12, so chapter 12 has index 0.
  EXPECT_EQ(ns_stage::stage_mgr::get_chapter_index(12), 0);
  EXPECT_EQ(ns_stage::stage_mgr::get_chapter_index(24), 0);
  EXPECT_EQ(ns_stage::stage_mgr::get_chapter_index(13), 1);
  EXPECT_EQ(ns_stage::stage_mgr::get_chapter_index(0), -1);
  using collection = ns_collection::collection_enum::index;
  // The collection counts from chapter - 1 instead: chapter 12 gives the last of the twelve and
  // chapter 13 the first, one step off the theme index.
  EXPECT_EQ(rules().get_collection_index(1, 12), static_cast<int>(collection::COLLECTION_11));
  EXPECT_EQ(rules().get_collection_index(1, 13), static_cast<int>(collection::COLLECTION_0));
  EXPECT_EQ(rules().get_collection_index(1, 0), static_cast<int>(collection::NONE));
}

// The furthest stage of the furthest chapter may be selected, the one after it may not, nor the
// position being played (even during its boss wave), nor a locked level.
TEST_F(stage_mgr_test, a_selection_moves_within_the_reached_part_of_an_unlocked_level) {
  reach(1, 3, 40);
  stand_at(1, 2, 77, 10);
  // Empties the queue so that the list checked below holds just what the selection sends.
  drop_requests();
  ASSERT_TRUE(rules().select_stage(1, 3, 40));
  EXPECT_EQ(place().current_chapter(), 3);
  EXPECT_EQ(place().current_stage(), 40);
  EXPECT_EQ(place().current_wave(), 1);
  // A selection forgets the previous position; it doesn't keep 2-77 as the place the player came
  // from.
  EXPECT_EQ(place().prev_chapter(), -1);
  EXPECT_EQ(place().prev_stage(), -1);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(server_requests(), (std::vector<std::string>{ns_network::session::EXCEPTION_INFO_GET}));  // the auto save

  // Puts the player in the boss wave of 3-40. The wave must still be 10 after the refusals, which
  // shows that they leave the position alone.
  place().set_current_wave(10);
  struct refusal {
    int lv, chapter, stage;
    std::string toast;
  };
  // 3-41 is one stage past the furthest point. 4-1 is refused for its chapter, although stage 1 is
  // below 40.
  for (const refusal& r : {refusal{1, 3, 40, lang_mgr::instance().get_text("STAGE_SELECT_ERROR_CURRENT")},
                           refusal{1, 3, 41, lang_mgr::instance().get_text("STAGE_SELECT_ERROR_PREV")},
                           refusal{1, 4, 1, lang_mgr::instance().get_text("STAGE_SELECT_ERROR_PREV")},
                           refusal{2, 1, 1, lang_mgr::instance().get_text("ERROR_NONE")}}) {
    EXPECT_FALSE(rules().select_stage(r.lv, r.chapter, r.stage));
    frames(2);
    EXPECT_EQ(toast_text(), r.toast) << r.lv << "-" << r.chapter << "-" << r.stage;
    EXPECT_FALSE(r.toast.empty());
  }
  EXPECT_FALSE(rules().select_stage(0, 1, 1));
  EXPECT_EQ(place().current_wave(), 10);
  EXPECT_EQ(restarts, 1);
}

// The boss may be challenged outside a boss wave once less than a second of the retry countdown
// is left; a lost boss starts 10 s of game time.
TEST_F(stage_mgr_test, the_boss_challenge_waits_for_the_retry_countdown) {
  reach(1, 1, 5);
  stand_at(1, 1, 5, 3);
  // The limit is strict: exactly 1.0 s still refuses, 0.9 s passes.
  rules().try_cooltime()->set_cooltime_remain_sec(1.0f);
  EXPECT_FALSE(rules().boss_battle_start());
  rules().try_cooltime()->set_cooltime_remain_sec(0.9f);
  EXPECT_TRUE(rules().boss_battle_start());
  EXPECT_EQ(place().current_wave(), 10);
  EXPECT_EQ(restarts, 1);
  EXPECT_FALSE(rules().boss_battle_start());  // already the boss wave

  // -1 means no countdown is running; this clears the leftover 0.9 s before the loss starts a new
  // one.
  rules().try_cooltime()->set_cooltime_remain_sec(-1.0f);
  ASSERT_TRUE(rules().set_fail());
  EXPECT_EQ(place().current_wave(), 1);
  EXPECT_FLOAT_EQ(rules().try_cooltime_remain_sec(), 10.0f);
  EXPECT_FALSE(rules().boss_battle_start());
  // Forgets the refreshes so far, so `tries.front()` is the first one of the run below.
  tries.clear();
  // The countdown moves in whole seconds, its first refresh being 9. After 9.5 s it still stands
  // at 1, which is refused; the further 0.6 s passes the tenth second and ends it at -1.
  app_->run_seconds(9.5);
  EXPECT_FALSE(rules().boss_battle_start());
  app_->run_seconds(0.6);
  EXPECT_FLOAT_EQ(rules().try_cooltime_remain_sec(), -1.0f);
  ASSERT_FALSE(tries.empty());
  EXPECT_FLOAT_EQ(tries.back(), -1.0f);
  EXPECT_FLOAT_EQ(tries.front(), 9.0f);
  EXPECT_TRUE(rules().boss_battle_start());

  // Paused, the countdown stands still.
  rules().try_cooltime_start();
  game_info_mgr::instance().set_is_pause(true);
  // Twice the length of the countdown, so any progress during the pause would show.
  app_->run_seconds(20.0);
  EXPECT_FLOAT_EQ(rules().try_cooltime_remain_sec(), 10.0f);
  game_info_mgr::instance().set_is_pause(false);
  EXPECT_TRUE(rules().try_cooltime_stop());
  EXPECT_FLOAT_EQ(rules().try_cooltime_remain_sec(), -1.0f);
}

TEST_F(stage_mgr_test, texts_and_event_refusals) {
  const auto& lang = lang_mgr::instance();
  EXPECT_EQ(rules().str_wave(10), "10/10");
  EXPECT_EQ(rules().str_wave(0), "");
  EXPECT_EQ(rules().str_distance(0), "");
  EXPECT_EQ(rules().str_distance(12345), "12,345m");
  EXPECT_EQ(rules().str_lv(0), "");
  EXPECT_EQ(rules().str_lv(2), lang_mgr::fill_placeholder(lang.get_text("STAGE_LV"), 0, "2"));
  // The chapter number gets a thousands separator, as the distance does.
  EXPECT_EQ(rules().str_chapter_stage(1200, 7), lang_mgr::fill_placeholder(lang.get_text("CHAPTER"), 0, "1,200") + " " +
                                                    lang_mgr::fill_placeholder(lang.get_text("STAGE_PHASE"), 0, "7"));
  // Takes the theme index 0 to 11 that `get_chapter_index` returns, not a chapter number, so 12 is
  // already out of range and gives an empty text.
  EXPECT_EQ(rules().str_chapter_name(0), lang.get_text("CHAPTER_STONIA"));
  EXPECT_EQ(rules().str_chapter_name(11), lang.get_text("CHAPTER_MOUNTAIN"));
  // Without this check the comparison above would also hold if both texts were empty.
  EXPECT_FALSE(rules().str_chapter_name(11).empty());
  EXPECT_EQ(rules().str_chapter_name(12), "");

  EXPECT_FALSE(rules().dispatch_level_select(2));  // nobody listens
  rules().event_level_select.add(this, &stage_mgr_test::onLevel);
  // Level 0 is refused even with a listener present, so `levels` ends up holding just the 2.
  EXPECT_FALSE(rules().dispatch_level_select(0));
  EXPECT_TRUE(rules().dispatch_level_select(2));
  // Removed here because `TearDown` doesn't take this handler off.
  rules().event_level_select.remove(this, &stage_mgr_test::onLevel);
  EXPECT_EQ(levels, (std::vector<int>{2}));
  EXPECT_FALSE(rules().dispatch_chapter_select(0));
  EXPECT_FALSE(rules().dispatch_my_ranking_refresh(1, 0));
  EXPECT_FALSE(rules().check_boss_battle_ing());
}

TEST_F(stage_mgr_test, a_new_player_is_one_who_has_not_moved) {
  place().add_item(1);
  // The wave doesn't count as having moved: wave 7 of 1-1-1 is still a new player.
  stand_at(1, 1, 1, 7);
  EXPECT_TRUE(rules().is_newbie());
  place().set_current_stage(2);
  EXPECT_FALSE(rules().is_newbie());
  place().set_current_stage(1);
  // A single star stone is enough to stop counting as new, even with the position back at 1-1-1.
  ns_user::user_info_mgr::instance().add_goods(ns_goods::goods_enum::goods_type::STAR_STONE, 1, false, "");
  EXPECT_FALSE(rules().is_newbie());
}

}  // namespace
