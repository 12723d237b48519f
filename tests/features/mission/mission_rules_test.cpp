// The repeatable and daily missions as the game runs them: reports, whole completions taken at
// once (in integers), the refusals and their texts, the key caps with their confirmation checked
// again when it is answered, the server's reset answer and one refresh for a frame's reports.
#include <cstdint>
#include <vector>

#include "src/features/mission/daily/mission_daily_connect_mgr.h"
#include "src/features/mission/daily/mission_daily_mgr.h"
#include "src/features/mission/daily/mission_daily_reset_time_mgr.h"
#include "src/features/mission/mission/mission_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "tests/features/mission/mission_fixture.h"

namespace mission_test {

namespace {

// Tests compare this balance before and after a take, so they don't depend on what the wallet
// starts with.
std::int64_t stars() {
  return ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::goods_type::STAR_STONE);
}
std::int64_t vorun_keys() { return ns_user::user_info_mgr::instance().key_dungeon_vorun(); }
// Taking away the whole balance first makes the count exact, whatever the player held before.
void set_vorun_keys(std::int64_t in_count) {
  ns_user::user_info_mgr& user = ns_user::user_info_mgr::instance();
  user.key_dungeon_vorun_sub(user.key_dungeon_vorun(), false, "test");
  user.key_dungeon_vorun_add(in_count, false, "test");
}
// The expected text goes through the same language table and placeholder filling as the game's, so
// the checks hold in whichever language is loaded.
std::string with(const char* in_key, std::initializer_list<std::string_view> in_values) {
  return lang_mgr::fill_placeholders(lang_mgr::instance().get_text(in_key), in_values);
}

}  // namespace

TEST_F(MissionTest, ATakePaysEveryWholeCompletionAndKeepsTheRest) {
  // A goal of 100 paying 50 star stones.
  lay_mission({.i = 0, .a_t = 0, .n = "MISSION_HUNT_MONSTER", .c_c = 100, .r_t = 0, .r_i = 1, .r_v = 50});
  const auto row = ns_mission::mission::mission_mgr::instance().get_data(mission::HUNT_MONSTER);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->complete_value(), 100);
  EXPECT_FALSE(repeatable().update_value(mission::HUNT_MONSTER, 0));
  EXPECT_FALSE(repeatable().update_value(mission::NONE, 5));
  // 250 against a goal of 100 is two whole completions with 50 left over.
  EXPECT_TRUE(repeatable().update_value(mission::HUNT_MONSTER, 250));
  auto record = repeatable().get_item(mission::HUNT_MONSTER, false);
  ASSERT_NE(record, nullptr);
  // This counts missions with something to take, not completions: two are ready here and it still
  // gives 1.
  EXPECT_EQ(repeatable().take_enable_count(), 1);
  const std::int64_t before = stars();
  ASSERT_TRUE(repeatable().take_reward(row.get(), record.get()));
  // One take pays both completions, 2 x 50 = 100. The level rises by one for each, from 1 to 3,
  // and the progress drops by 200 to 50.
  EXPECT_EQ(stars() - before, 100);
  EXPECT_EQ(record->level_, 3);
  EXPECT_EQ(record->progress_value_, 50);
  EXPECT_EQ(repeatable().take_enable_count(), 0);
  const std::string title = ns_mission::mission::mission_mgr::instance().str_desc(row.get(), record.get());
  // Progress short of the goal is drawn in red, and the goal after the slash stays uncoloured.
  EXPECT_EQ(title, row->name() + "(" + util_mgr::instance().str_color("50", "#FF0000") + "/100)");
  EXPECT_FALSE(repeatable().take_reward(row.get(), record.get()));  // nothing ready
}

TEST_F(MissionTest, CompletionsAreCountedInIntegersAndAGoalBelowOneGivesNone) {
  // A goal of 1 and 2^24 + 1 of progress: single precision would round the count down to 2^24.
  lay_mission({.i = 12, .a_t = 0, .n = "X", .c_c = 1, .r_t = 0, .r_i = 1, .r_v = 1});
  ASSERT_TRUE(repeatable().update_value(mission::PLAY_PVP_BASIC, (1 << 24) + 1));
  auto record = repeatable().get_item(mission::PLAY_PVP_BASIC, false);
  const auto row = ns_mission::mission::mission_mgr::instance().get_data(mission::PLAY_PVP_BASIC);
  // With a goal of 1 the count equals the progress, so a single lost unit would show in the count,
  // in the stars paid and in the progress left.
  EXPECT_EQ(repeatable().get_complete_count(row.get(), record.get()), (1 << 24) + 1);
  const std::int64_t before = stars();
  ASSERT_TRUE(repeatable().take_reward(row.get(), record.get()));
  EXPECT_EQ(stars() - before, (1 << 24) + 1);
  EXPECT_EQ(record->progress_value_, 0);

  lay_mission({.i = 11, .a_t = 0, .n = "X", .c_c = 0, .r_t = 0, .r_i = 0, .r_v = 1});
  ASSERT_TRUE(repeatable().update_value(mission::PLAY_DUNGEON, 5));
  const auto zero = ns_mission::mission::mission_mgr::instance().get_data(mission::PLAY_DUNGEON);
  // A goal of 0 can't be used as a divisor. The report itself is accepted, but the count stays 0,
  // so the mission never becomes takeable.
  EXPECT_EQ(repeatable().get_complete_count(zero.get(), repeatable().get_item(mission::PLAY_DUNGEON, false).get()), 0);
  EXPECT_EQ(repeatable().take_enable_count(), 0);
}

TEST_F(MissionTest, ASetReportOnlyRaisesAndARefusedGrantKeepsTheRecordWithItsText) {
  lay_mission({.i = 10, .a_t = 1, .n = "X", .c_c = 10, .r_t = 0, .r_i = 0, .r_v = 1});
  // This row keeps the highest value reported instead of a sum: 50 is stored, 40 is refused as
  // lower, and 60 replaces 50 rather than making 110.
  EXPECT_TRUE(repeatable().update_value(mission::LEVELUP_COLLECTION, 50));
  EXPECT_FALSE(repeatable().update_value(mission::LEVELUP_COLLECTION, 40));
  EXPECT_EQ(repeatable().get_value(mission::LEVELUP_COLLECTION), 50);
  EXPECT_TRUE(repeatable().update_value(mission::LEVELUP_COLLECTION, 60));
  EXPECT_EQ(repeatable().get_value(mission::LEVELUP_COLLECTION), 60);

  // A reward the reward manager refuses (no such type): nothing changes, and the toast has text.
  lay_mission({.i = 9, .a_t = 0, .n = "X", .c_c = 10, .r_t = 99, .r_i = 0, .r_v = 1});
  ASSERT_TRUE(repeatable().update_value(mission::LEVELUP_TROPHY, 30));
  auto record = repeatable().get_item(mission::LEVELUP_TROPHY, false);
  const auto row = ns_mission::mission::mission_mgr::instance().get_data(mission::LEVELUP_TROPHY);
  // Three completions are ready (30 against 10), so the refusal comes from the reward and not from
  // missing progress. Level and progress may change only once the grant has gone through;
  // otherwise the player would lose the completions unpaid.
  EXPECT_FALSE(repeatable().take_reward(row.get(), record.get()));
  EXPECT_EQ(record->level_, 1);
  EXPECT_EQ(record->progress_value_, 30);
  EXPECT_EQ(toast(), lang_mgr::instance().get_text("ERROR_NONE"));

  // The daily take's refusal too.
  lay_daily({.i = 0, .n = "MISSION_DAILY_PICK", .c_c = 1, .r_t = 99, .r_i = 0, .r_v = 1});
  ASSERT_TRUE(today().add_value(daily::PICK, 1));
  EXPECT_FALSE(today().take_reward(daily::PICK));
  // The record is still takeable after the refusal, so the reward can be asked for again.
  EXPECT_TRUE(ns_mission::daily::mission_daily_info_mgr::is_take_enable(today().get_item(daily::PICK).get()));
  EXPECT_EQ(toast(), lang_mgr::instance().get_text("ERROR_NONE"));
}

TEST_F(MissionTest, VorunKeysAreCutToTheCapAfterAConfirmationOrRefused) {
  // The shipped DUNGEON_DWARF daily row pays 2 vorun keys; the cap is 5.
  struct case_row {
    std::int64_t owned;
    std::string confirm;  // the confirmation's text, "" for none
    std::int64_t after;   // keys once confirmed (or at once)
    std::string toast;
  };
  // With a pay of 2 and a cap of 5, owning 3 fits exactly and is paid at once. Owning 4 would make
  // 6, so the player is asked first and then gets only 1 key. Owning 5 leaves no room and is
  // refused with a toast.
  const std::vector<case_row> cases = {
      {3, "", 5, ""},
      {4, with("TAKE_CONFIRM_MAX", {"5", "1", "4"}), 5, ""},
      {5, "", 5, with("TAKE_ERROR_MAX", {"5", "5"})},
  };
  for (const case_row& c : cases) {
    SCOPED_TRACE(c.owned);
    // The records are dropped for each case, since a daily already taken would refuse the new
    // report.
    today().init();
    set_vorun_keys(c.owned);
    ASSERT_TRUE(today().add_value(daily::DUNGEON_DWARF, 1));
    // True doesn't mean paid: with 4 keys owned the call returns true as soon as the confirmation
    // is open, and the keys arrive only after the answer.
    const bool taken = today().take_reward(daily::DUNGEON_DWARF);
    EXPECT_EQ(confirm_text(), c.confirm);
    if (!c.confirm.empty()) {
      EXPECT_TRUE(confirm());
    }
    EXPECT_EQ(vorun_keys(), c.after);
    // An empty toast in the case row also stands for a granted reward, so it decides both this
    // flag and the return value below.
    EXPECT_EQ(today().get_item(daily::DUNGEON_DWARF)->is_receive_reward, c.toast.empty());
    if (!c.toast.empty()) {
      EXPECT_EQ(toast(), c.toast);
    }
    EXPECT_EQ(taken, c.toast.empty());
    // The toast is cleared between cases so that the next one can't match a text left over from
    // this one.
    ns_notice::notice_mgr::instance().hide_notice();
    run(30);
  }
}

TEST_F(MissionTest, AConfirmationAnsweredAfterTheDaysResetGrantsNothing) {
  // Owning 4 keys with 2 to be paid is the case that opens a confirmation, which leaves the take
  // pending.
  set_vorun_keys(4);
  ASSERT_TRUE(today().add_value(daily::DUNGEON_DWARF, 1));
  ASSERT_TRUE(today().take_reward(daily::DUNGEON_DWARF));
  ASSERT_FALSE(confirm_text().empty());
  // The day resets while the confirmation is open: the record it was asked for is gone.
  ns_mission::daily::mission_daily_connect_mgr::instance().onRefreshAns(
      std::make_unique<std::vector<std::string>>(std::vector<std::string>{"", "1", "1", "3600"}).get());
  // The same mission reaches its goal again in a new record. Looking it up by index alone would
  // find it ready and pay the old confirmation, so the answer has to be tied to the record it was
  // asked for.
  ASSERT_TRUE(today().add_value(daily::DUNGEON_DWARF, 1));
  EXPECT_TRUE(confirm());
  EXPECT_EQ(vorun_keys(), 4);
  EXPECT_FALSE(today().get_item(daily::DUNGEON_DWARF)->is_receive_reward);
  // Asked again with a key bought meanwhile: nothing fits any more.
  ASSERT_TRUE(today().take_reward(daily::DUNGEON_DWARF));
  ASSERT_FALSE(confirm_text().empty());
  // One key fitted when the question was asked, but 5 - 5 leaves room for none. The room is worked
  // out again on the answer, and the record stays untaken.
  set_vorun_keys(5);
  EXPECT_TRUE(confirm());
  EXPECT_EQ(vorun_keys(), 5);
  EXPECT_FALSE(today().get_item(daily::DUNGEON_DWARF)->is_receive_reward);
  EXPECT_EQ(toast(), with("TAKE_ERROR_MAX", {"5", "5"}));
}

TEST_F(MissionTest, TheResetAnswerClearsTheDayAndRunsTheCountdown) {
  auto& countdown = ns_mission::daily::mission_daily_reset_time_mgr::instance();
  auto& connect = ns_mission::daily::mission_daily_connect_mgr::instance();
  using answer = std::vector<std::string>;
  ASSERT_TRUE(today().add_value(daily::PICK, 1));
  // The second item is the result, the third the reset flag and the fourth the seconds left. The
  // flag is set here, so the day would be cleared if the result were not checked first.
  const answer not_ok{"", "-1", "1", "60"};
  connect.onRefreshAns(&not_ok);
  connect.onRefreshAns(nullptr);
  EXPECT_NE(today().get_item(daily::PICK), nullptr);
  const answer keep{"", "1", "0", "3600"};
  connect.onRefreshAns(&keep);
  EXPECT_NE(today().get_item(daily::PICK), nullptr);
  EXPECT_TRUE(countdown.is_playing());
  EXPECT_FLOAT_EQ(countdown.cooltime_remain_sec(), 3600.0f);

  std::vector<daily> heard;
  struct spy {
    std::vector<daily>* heard;
    void onRefresh(daily in_index) { heard->push_back(in_index); }
  } listener{&heard};
  ns_mission::daily::mission_daily_mgr::instance().event_refresh.add(&listener, &spy::onRefresh);
  // Without a fourth item the reset still takes place, and the countdown started by the previous
  // answer stops.
  const answer reset{"", "1", "1"};
  connect.onRefreshAns(&reset);
  run(2);
  // The listener is a local of this test, so it must be removed before the test returns.
  ns_mission::daily::mission_daily_mgr::instance().event_refresh.remove(&listener, &spy::onRefresh);
  EXPECT_EQ(today().count(), 0);
  // A reset is announced once with NONE, as it concerns no single mission.
  EXPECT_EQ(heard, std::vector<daily>{daily::NONE});
  EXPECT_FALSE(countdown.is_playing());  // no seconds: stopped
}

TEST_F(MissionTest, AFramesReportsRaiseOneRefreshCarryingTheLast) {
  std::vector<mission> heard;
  struct spy {
    std::vector<mission>* heard;
    void onRefresh(mission in_index) { heard->push_back(in_index); }
  } listener{&heard};
  auto& mgr = ns_mission::mission::mission_mgr::instance();
  mgr.event_refresh.add(&listener, &spy::onRefresh);
  EXPECT_TRUE(repeatable().update_value(mission::HUNT_MONSTER, 1));
  EXPECT_TRUE(repeatable().update_value(mission::LEVELUP_HERO, 1));
  // Nothing is heard during the reports themselves; the refresh waits for a frame to run.
  EXPECT_TRUE(heard.empty());
  run(2);
  mgr.event_refresh.remove(&listener, &spy::onRefresh);
  // Only the last index survives, so a listener that redraws just the mission it is given would
  // miss HUNT_MONSTER.
  EXPECT_EQ(heard, std::vector<mission>{mission::LEVELUP_HERO});
}

}  // namespace mission_test
