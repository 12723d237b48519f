/*
 * Runs countdowns on the fixture's timer by stepping frames and checks what they tell their
 * listeners, and in what order. A cooltime_item raises events, which the listener struct writes to
 * a log, while a cooltime_abstract subclass hears the same moments through overridden methods. The
 * displayed remaining time and the running timer are separate, and only a restart brings a written
 * display value into the timer. An idle countdown shows -1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/framework/core/core_fixture.h"
#include "src/services/game/cooltime_abstract.h"
#include "src/services/game/cooltime_item.h"

namespace {

using kind = ns_timer::timer_enum::type;
using ns_cooltime::cooltime_item;

// Records what a countdown tells, in order: "s<display>" for a whole-second event, "u" for a
// counted frame, "c" for the end.
struct listener {
  // The item stores the address of this listener, so it has to stay where it was built; a copy
  // would not be subscribed.
  explicit listener(cooltime_item& in_item) : item(in_item) {
    item.event_update_sec.add(this, &listener::on_sec);
    item.event_update.add(this, &listener::on_update);
    item.event_complete.add(this, &listener::on_complete);
  }
  // Reads the display at the moment of the event, so the log shows what a label would have shown.
  // The cast drops the fraction, and the reset appears as "s-1".
  void on_sec(kind) { log.push_back("s" + std::to_string(static_cast<int>(item.cooltime_remain_sec()))); }
  // Frame updates are counted apart from the log, which keeps the exact log comparisons
  // independent of the frame rate.
  void on_update(kind, float in_remain) {
    ++updates;
    last_remain = in_remain;
  }
  void on_complete(kind k) {
    log.push_back("c");
    completed = k;
  }
  int count(const std::string& s) const { return static_cast<int>(std::count(log.begin(), log.end(), s)); }

  cooltime_item& item;
  std::vector<std::string> log;
  int updates = 0;
  float last_remain = 0.0f;
  kind completed = kind::NONE;
};

class CooltimeTest : public core_fixture {};

TEST_F(CooltimeTest, ShortLengthsAreRefusedAndOneSecondStarts) {
  cooltime_item item(kind::RESET_COOLTIME_AD, true);
  listener l(item);
  // A length under one second is refused before anything changes: no event is raised and both
  // values stay at -1.
  EXPECT_FALSE(item.start_timer(0.9f));
  EXPECT_TRUE(l.log.empty());
  EXPECT_EQ(item.cooltime_sec(), -1.0f);
  EXPECT_EQ(item.cooltime_remain_sec(), -1.0f);
  EXPECT_FALSE(item.is_playing());

  EXPECT_TRUE(item.start_timer(1.0f));
  EXPECT_TRUE(item.is_playing());
  // Starting raises a whole-second event at once with the full length, so a label need not wait a
  // second for its first value.
  EXPECT_EQ(l.log, std::vector<std::string>{"s1"});
}

TEST_F(CooltimeTest, CountsDownAndEndsOnceAfterTheResetToMinusOne) {
  cooltime_item item(kind::RESET_COOLTIME_MISSION_DAILY, true);
  listener l(item);
  ASSERT_TRUE(item.start_timer(10.0f));
  EXPECT_EQ(l.log, std::vector<std::string>{"s10"});
  frames(60 * 9);
  EXPECT_TRUE(item.is_playing());
  EXPECT_EQ(l.count("c"), 0);
  // These 70 frames, after 540, pass the 10 s mark by about 10 frames, a margin for rounding in
  // the summed frame times.
  frames(70);
  EXPECT_EQ(l.count("c"), 1);
  EXPECT_EQ(l.completed, kind::RESET_COOLTIME_MISSION_DAILY);
  ASSERT_GE(l.log.size(), 2u);
  EXPECT_EQ(l.log[l.log.size() - 2], "s-1");
  EXPECT_LE(l.last_remain, 0.0f);
  EXPECT_FALSE(item.is_playing());
  // The displayed value stepped down through whole seconds and never went below 0.
  for (int v = 9; v >= 1; --v) EXPECT_EQ(l.count("s" + std::to_string(v)), 1) << v;
}

TEST_F(CooltimeTest, WholeSecondDisplayFollowsTheExactRemainingTime) {
  // Quarter-second frames: the timer's whole-second tick comes every fifth frame (1.25 s), so
  // counting the display down by one per tick would lag 2 s behind after 10 s.
  cooltime_item item(kind::RESET_COOLTIME_ATTENDANCE, true);
  listener l(item);
  ASSERT_TRUE(item.start_timer(100.0f));
  frames(40, 0.25f);
  EXPECT_FLOAT_EQ(l.last_remain, 90.0f);
  EXPECT_EQ(item.cooltime_remain_sec(), 90.0f);
}

TEST_F(CooltimeTest, PauseAndGameSpeed) {
  cooltime_item unscaled(kind::EVENT_COOLTIME_HALLOWEEN, true);
  cooltime_item scaled(kind::EVENT_COOLTIME_BLACKBALL, false);
  listener lu(unscaled), ls(scaled);
  game_info_mgr::instance().set_game_speed(2.0f);
  ASSERT_TRUE(unscaled.start_timer(4.0f));
  ASSERT_TRUE(scaled.start_timer(4.0f));
  // The 125 frames are about 2.08 s. At double speed the scaled countdown has covered 4.17 s and
  // ended, while the unscaled one has about 1.92 s left.
  frames(60 * 2 + 5);
  EXPECT_EQ(ls.count("c"), 1);  // twice as fast
  EXPECT_EQ(lu.count("c"), 0);

  // Paused frames count nothing and raise nothing; the end moves later by the pause.
  game_info_mgr::instance().set_is_pause(true);
  const auto seen = lu.log;
  const int updates = lu.updates;
  frames(60 * 5);
  EXPECT_EQ(lu.log, seen);
  EXPECT_EQ(lu.updates, updates);
  game_info_mgr::instance().set_is_pause(false);
  frames(60 * 2 + 5);
  EXPECT_EQ(lu.count("c"), 1);
}

TEST_F(CooltimeTest, WritingTheDisplayLeavesTheTimerUntilARestart) {
  cooltime_item item(kind::RESET_COOLTIME_GOODS_PERIOD, true);
  listener l(item);
  ASSERT_TRUE(item.start_timer(100.0f));
  item.set_cooltime_remain_sec(30.0f);
  EXPECT_EQ(l.log.back(), "s30");
  // These 40 s go beyond the written 30, so the countdown would have ended here if the write had
  // reached the timer.
  frames(60 * 40);
  EXPECT_EQ(l.count("c"), 0);  // still counting the original 100 s

  ASSERT_TRUE(item.start_timer(100.0f));
  item.set_cooltime_remain_sec(30.0f);
  // The restart takes its length from the displayed value, so the end now comes after 30 s instead
  // of 100.
  ASSERT_TRUE(item.check_start_timer());
  frames(60 * 30 + 5);
  EXPECT_EQ(l.count("c"), 1);
}

TEST_F(CooltimeTest, StopsAndRestartsWithoutADisplayedValue) {
  cooltime_item item(kind::RESET_COOLTIME_PACKAGE_DAILY, true);
  listener l(item);
  // Idle: nothing to stop, nothing raised.
  EXPECT_FALSE(item.stop_timer());
  EXPECT_TRUE(l.log.empty());

  // A pending item of the kind is cancelled by a restart without a displayed value.
  ASSERT_TRUE(t().start_using_sec(
      kind::RESET_COOLTIME_PACKAGE_DAILY, 50.0f, true, [](const obj_list&) {}, nullptr, true));
  EXPECT_FALSE(item.check_start_timer());
  EXPECT_FALSE(t().is_exist(kind::RESET_COOLTIME_PACKAGE_DAILY));
  EXPECT_TRUE(l.log.empty());

  ASSERT_TRUE(item.start_timer(5.0f));
  EXPECT_TRUE(item.stop_timer());
  EXPECT_EQ(l.log, (std::vector<std::string>{"s5", "s-1"}));
  EXPECT_FALSE(item.is_playing());
  // Runs past the 5 s end to show that a stopped countdown resets its display but never reports
  // completion.
  frames(60 * 6);
  EXPECT_EQ(l.count("c"), 0);
}

TEST_F(CooltimeTest, ACountdownDestroyedWhileRunningIsNotCalled) {
  auto item = std::make_unique<cooltime_item>(kind::BUFF_BLESS_COOLTIME_GOLDY, true);
  ASSERT_TRUE(item->start_timer(2.0f));
  item.reset();
  // Runs past the 2 s end, where a callback left in the timer would reach the destroyed item.
  frames(60 * 3);
  EXPECT_FALSE(t().is_exist(kind::BUFF_BLESS_COOLTIME_GOLDY));
}

// Hears the countdown by overriding the three hooks instead of subscribing to events.
class owner : public ns_cooltime::cooltime_abstract {
 public:
  using cooltime_abstract::cooltime_abstract;
  void onComplete(kind) override { log.push_back("c"); }
  void onUpdate(kind, float) override { ++updates; }
  void onUpdateSec(kind) override { log.push_back("s" + std::to_string(static_cast<int>(cooltime_remain_sec()))); }
  std::vector<std::string> log;
  int updates = 0;
};

TEST_F(CooltimeTest, OwnerHearsItsCountdownThroughItsOperations) {
  owner o(kind::PVP_BASIC_DAILY_END_COOLTIME, true);
  ASSERT_TRUE(o.start_timer(2.0f));
  EXPECT_EQ(o.cooltime_sec(), 2.0f);
  // Only the display changes. The timer keeps its 2 s, so the 3 s of frames below are enough to
  // reach the end.
  o.set_cooltime_remain_sec(1.5f);
  frames(60 * 3);
  EXPECT_GT(o.updates, 0);
  EXPECT_EQ(o.log.front(), "s2");
  EXPECT_EQ(o.log.back(), "c");

  // After dispose the owner has no countdown and hears nothing.
  o.dispose();
  EXPECT_EQ(o.item(), nullptr);
  EXPECT_FALSE(o.start_timer(5.0f));
  EXPECT_EQ(o.cooltime_remain_sec(), -1.0f);
}

TEST_F(CooltimeTest, OwnerWithoutAKindRefusesEverything) {
  owner o(kind::NONE, true);
  EXPECT_FALSE(o.start_timer(10.0f));
  EXPECT_FALSE(o.check_start_timer());
  EXPECT_FALSE(o.stop_timer());
  EXPECT_EQ(o.cooltime_remain_sec(), -1.0f);
  EXPECT_EQ(o.cooltime_sec(), -1.0f);
  EXPECT_FALSE(o.is_playing());
  // With kind NONE there is no countdown to write to, so the value is dropped without an event.
  o.set_cooltime_remain_sec(3.0f);
  EXPECT_TRUE(o.log.empty());
}

}  // namespace
