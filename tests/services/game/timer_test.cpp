/*
 * Drives the timer through the frame loop and checks when, in which order and with which list its
 * callbacks run. A test starts items by frame count or by seconds, steps frames, then compares the
 * calls vector that recorder() fills, so one comparison covers both the order and the number of
 * calls. The last flag of a start makes the request unique: it takes over a pending item of its
 * kind instead of adding another. Items live in a list under small integer ids, while a routine
 * per item does the counting, and several tests check that the two stay in step. A default frame
 * is 1/60 s, on which the frame counts below rest.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "tests/framework/core/core_fixture.h"
#include "src/services/game/timer.h"
#include "tests/support/expect_error.h"

namespace {

using kind = ns_timer::timer_enum::type;

// The element must be an int, since recorder() casts it with any_cast, which throws on another
// type.
obj_list list_of(int v) { return std::make_shared<std::vector<std::any>>(std::vector<std::any>{v}); }

class TimerTest : public core_fixture {
 protected:
  // Records every call with the first element of its list (-1 for a null list).
  logic::enums::callback_with_obj recorder() {
    // An empty list records -1 as well. The callback holds the fixture pointer, so it must not run
    // after the test object is gone.
    return [this](const obj_list& l) { calls.push_back(l && !l->empty() ? std::any_cast<int>(l->front()) : -1); };
  }
  std::vector<int> calls;
};

TEST_F(TimerTest, FrameDelayFiresInTheFrameTheCountReaches) {
  ASSERT_TRUE(t().start(kind::SKILL_ATTACK, 3, recorder(), list_of(7), false));
  EXPECT_TRUE(t().is_exist(kind::SKILL_ATTACK));
  // The frame of the start is not counted: a delay of 3 is silent for two further frames and fires
  // in the third.
  frames(2);
  EXPECT_TRUE(calls.empty());
  frames(1);
  EXPECT_EQ(calls, std::vector<int>{7});
  EXPECT_FALSE(t().is_exist(kind::SKILL_ATTACK));
  EXPECT_EQ(t().items()->count(), 0);
}

TEST_F(TimerTest, RefusalsAndImmediateCalls) {
  // Kind NONE and a null callback refuse even with no delay: the caller's mistake, each a line.
  {
    tw_test::expect_error no_kind("ns_timer.timer: start : no kind");
    tw_test::expect_error no_callback("ns_timer.timer: start : no callback");
    EXPECT_FALSE(t().start(kind::NONE, 0, recorder(), nullptr, false));
    EXPECT_FALSE(t().start(kind::BULLET, 0, nullptr, nullptr, false));
    EXPECT_FALSE(t().start_using_sec(kind::PARTICLE_MAKE, 0.0f, true, nullptr, nullptr, false));
    // The frame start and the seconds start report a null callback with the same line, hence two.
    EXPECT_EQ(no_callback.count(), 2);
  }
  EXPECT_TRUE(calls.empty());

  // A unique pending item of the kind survives an immediate call.
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_HERO, 5, recorder(), list_of(1), true));
  // A delay of zero or less runs the callback inside the start and returns true. It bypasses the
  // item list, so list 1 is still waiting afterwards.
  EXPECT_TRUE(t().start(kind::DELAY_REFRESH_HERO, 0, recorder(), list_of(2), true));
  EXPECT_TRUE(t().start_using_sec(kind::DELAY_REFRESH_HERO, -1.0f, true, recorder(), list_of(3), true));
  EXPECT_EQ(calls, (std::vector<int>{2, 3}));
  EXPECT_TRUE(t().is_exist(kind::DELAY_REFRESH_HERO));

  // A small positive delay never fires inside the start.
  EXPECT_TRUE(t().start_using_sec(kind::PARTICLE_MAKE, 0.0001f, true, recorder(), list_of(4), false));
  EXPECT_EQ(calls.size(), 2u);
  frames(1);
  EXPECT_EQ(calls.back(), 4);
}

TEST_F(TimerTest, UniqueRequestsCollapseIntoOneCallWithTheLastList) {
  for (int i = 1; i <= 3; ++i) {
    // Requests come at 0, 0.2 and 0.4 s, and each one restarts the 0.5 s. Had the first kept its
    // deadline, it would have fired at 0.5 s, within the last 12 frames of this loop.
    ASSERT_TRUE(t().start_using_sec(kind::SAVE_DELAY_HERO, 0.5f, true, recorder(), list_of(i), true));
    frames(12);  // 0.2 s
  }
  EXPECT_TRUE(calls.empty());
  frames(17);  // 0.2 + 0.283 s after the third request
  EXPECT_TRUE(calls.empty());
  // Now 31 frames, about 0.517 s, have passed since the third request.
  frames(2);
  EXPECT_EQ(calls, std::vector<int>{3});
  frames(60);
  EXPECT_EQ(calls.size(), 1u);
}

// A unique restart of a pending item re-arms it: the newest request (frames or seconds) counted
// from the frame after it, fired after the items already waiting, as a new item would be.
TEST_F(TimerTest, ARearmedItemTakesTheNewRequestAndGoesBehindTheWaitingOnes) {
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_MISSION, 100, recorder(), list_of(1), true));
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_QUEST, 3, recorder(), list_of(9), true));
  frames(1);
  // 0.03 s takes two frames (0.0167, then 0.0333), so this falls due together with the quest item,
  // which has counted one of its three frames.
  ASSERT_TRUE(t().start_using_sec(kind::DELAY_REFRESH_MISSION, 0.03f, true, recorder(), list_of(2), true));
  // The re-armed item keeps id 0 but moves to the end of the list, and the list order shows the
  // firing order.
  EXPECT_EQ(t().items()->index_list(), (std::vector<int>{1, 0}));
  frames(1);
  EXPECT_TRUE(calls.empty());
  frames(1);  // both due in this frame: the re-armed one fires last
  EXPECT_EQ(calls, (std::vector<int>{9, 2}));
  EXPECT_EQ(t().items()->count(), 0);

  // Paused frames count nothing for a re-armed item either.
  game_info_mgr::instance().set_is_pause(true);
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_MISSION, 3, recorder(), list_of(3), true));
  frames(5);
  // Replaces the paused request of 3 frames before it has counted any, so list 3 never fires and
  // two unpaused frames are enough for list 4.
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_MISSION, 2, recorder(), list_of(4), true));
  frames(5);
  game_info_mgr::instance().set_is_pause(false);
  frames(1);
  EXPECT_EQ(calls.size(), 2u);
  frames(1);
  EXPECT_EQ(calls, (std::vector<int>{9, 2, 4}));
}

// After a fire, a cancel or a forced finish the next unique request is a new item; a kind that
// also holds a plain item is cancelled whole; a progress callback restarting its own kind ends
// its item.
TEST_F(TimerTest, UniqueRequestsAfterTheItemLeftOrBesidePlainItems) {
  using ns_timer::timer_enum;
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_MISSION, 1, recorder(), list_of(1), true));
  frames(1);
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_MISSION, 1, recorder(), list_of(2), true));
  frames(1);
  // List 99 is cancelled before a frame passes, so it must be missing from the calls below.
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_MISSION, 1, recorder(), list_of(99), true));
  EXPECT_TRUE(t().remove_items(kind::DELAY_REFRESH_MISSION));
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_MISSION, 1, recorder(), list_of(3), true));
  frames(1);
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_MISSION, 5, recorder(), list_of(4), true));
  EXPECT_TRUE(t().complete_force(kind::DELAY_REFRESH_MISSION));
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_MISSION, 1, recorder(), list_of(5), true));
  frames(3);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4, 5}));

  calls.clear();
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_QUEST, 2, recorder(), list_of(6), true));
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_QUEST, 2, recorder(), list_of(7), false));
  // The unique request finds a unique and a plain item of its kind and drops both, so neither 6
  // nor 7 fires.
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_QUEST, 2, recorder(), list_of(8), true));
  frames(5);
  EXPECT_EQ(calls, std::vector<int>{8});

  calls.clear();
  int updates = 0;
  timer_enum::callback_with_obj restart = [&](float, const obj_list&) {
    // The guard restarts once only. The new item has no progress callback, so updates can pass 1
    // only if the old item goes on running, and list 10 would then fire too.
    if (++updates == 1) t().start_using_sec(kind::BOSS_TRY, 0.05f, true, recorder(), list_of(11), true);
  };
  ASSERT_TRUE(t().start_using_sec(kind::BOSS_TRY, 0.05f, true, recorder(), restart, nullptr, list_of(10), true));
  frames(10);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(calls, std::vector<int>{11});
}

// A burst over many kinds keeps one item per kind, each firing once with its last list.
TEST_F(TimerTest, BurstsOverManyKindsKeepOneItemEach) {
  const std::vector<kind> kinds = {kind::SAVE_DELAY_MISSION, kind::SAVE_DELAY_QUEST, kind::SAVE_DELAY_MISSION_DAILY,
                                   kind::DELAY_REFRESH_MISSION, kind::DELAY_REFRESH_QUEST,
                                   kind::DELAY_REFRESH_MISSION_DAILY};
  for (int i = 0; i < 1000; ++i) {
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      // The tag holds both kind and round: kind 2 in the last round gives 2 * 10000 + 999 = 20999.
      // Rounds stay below 10000, so tags cannot collide.
      const int tag = static_cast<int>(k) * 10000 + i;
      ASSERT_TRUE(k < 3 ? t().start_using_sec(kinds[k], 0.5f, true, recorder(), list_of(tag), true)
                        : t().start(kinds[k], 1, recorder(), list_of(tag), true));
    }
  }
  EXPECT_EQ(t().items()->count(), static_cast<int>(kinds.size()));
  frames(60);
  // The three one-frame kinds fire in the first frame and the 0.5 s kinds later, each group in the
  // order of its starts.
  EXPECT_EQ(calls, (std::vector<int>{30999, 40999, 50999, 999, 10999, 20999}));
  EXPECT_EQ(t().items()->count(), 0);
}

TEST_F(TimerTest, NonUniqueRequestsEachFire) {
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(t().start_using_sec(kind::SAVE_DELAY_HERO, 0.5f, true, recorder(), list_of(i), false));
    frames(12);
  }
  // The items fall due at 0.5, 0.7 and 0.9 s. The loop ended at 0.6 s, so this second covers the
  // last two.
  frames(60);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimerTest, PausedFramesCountNothing) {
  std::vector<float> remain;
  ASSERT_TRUE(t().start(kind::DO_BUFF, 3, recorder(), list_of(1), false));
  ASSERT_TRUE(t().start_using_sec(
      kind::PARTICLE_MAKE, 0.04f, true, recorder(), [&](float r, const obj_list&) { remain.push_back(r); }, nullptr,
      list_of(2), false));
  game_info_mgr::instance().set_is_pause(true);
  frames(100);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(remain.empty());
  game_info_mgr::instance().set_is_pause(false);
  // Both items need three counted frames: 0.04 s is more than two frames (0.033 s) and less than
  // three (0.05 s).
  frames(2);
  EXPECT_TRUE(calls.empty());
  frames(1);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_EQ(remain.size(), 3u);
  // The progress callback also runs in the finishing frame, with nothing left of the delay.
  EXPECT_LE(remain.back(), 0.0f);
}

TEST_F(TimerTest, ScaledDelaysFollowTheGameSpeed) {
  game_info_mgr::instance().set_game_speed(2.0f);
  // The third argument picks the clock: false follows the game speed, so 1 s at speed 2 ends after
  // about 30 frames, while true still needs about 60. The one extra frame in each wait absorbs
  // rounding.
  ASSERT_TRUE(t().start_using_sec(kind::SHAKE_ING, 1.0f, false, recorder(), list_of(1), true));
  ASSERT_TRUE(t().start_using_sec(kind::SAVE_AUTO, 1.0f, true, recorder(), list_of(2), true));
  frames(31);
  EXPECT_EQ(calls, std::vector<int>{1});
  frames(30);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(TimerTest, WholeSecondReportsNeedStrictlyMoreThanOneSecond) {
  std::vector<int> ticks_at;
  int frame = 0;
  ASSERT_TRUE(t().start_using_sec(
      kind::BOSS_TRY, 3.0f, true, recorder(), [&](float, const obj_list&) { ++frame; },
      [&](const obj_list&) { ticks_at.push_back(frame); }, nullptr, true));
  frames(11, 0.3f);
  // At 0.3 s a frame the sum passes 1 s in frame 4 (1.2 s) and starts again from zero; carrying
  // the 0.2 s over would report in frame 7 instead of 8. The progress callback runs before the
  // report, so frame already counts the current one.
  EXPECT_EQ(ticks_at, (std::vector<int>{4, 8}));
  EXPECT_EQ(calls, std::vector<int>{-1});

  // Exactly 1.0 s gives no report; the next frame does.
  ticks_at.clear();
  frame = 0;
  ASSERT_TRUE(t().start_using_sec(
      kind::BOSS_TRY, 10.0f, true, recorder(), [&](float, const obj_list&) { ++frame; },
      [&](const obj_list&) { ticks_at.push_back(frame); }, nullptr, true));
  // 0.25 has an exact float value, so four frames add up to exactly 1.0.
  frames(5, 0.25f);
  EXPECT_EQ(ticks_at, std::vector<int>{5});
}

TEST_F(TimerTest, CompleteForceFinishesTheFirstItemOnly) {
  ASSERT_TRUE(t().start(kind::TUTORIAL, 100, recorder(), list_of(1), false));
  ASSERT_TRUE(t().start(kind::BULLET, 100, recorder(), list_of(9), false));
  ASSERT_TRUE(t().start(kind::TUTORIAL, 100, recorder(), list_of(2), false));
  // The callback runs inside complete_force, before it returns, and the oldest item of the kind
  // goes first.
  EXPECT_TRUE(t().complete_force(kind::TUTORIAL));
  EXPECT_EQ(calls, std::vector<int>{1});
  EXPECT_TRUE(t().complete_force(kind::TUTORIAL));
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_FALSE(t().complete_force(kind::TUTORIAL));
  EXPECT_FALSE(t().complete_force(kind::NONE));
  frames(200);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 9}));  // forced items never fire again
}

TEST_F(TimerTest, IdsAreTheLowestFreeAndReused) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(t().start(kind::BULLET, 10, recorder(), list_of(i), false));
  EXPECT_EQ(t().items()->index_list(), (std::vector<int>{0, 1, 2}));
  // Frees id 1 between two used ones; the next start fills that gap, and the one after it takes 3.
  EXPECT_TRUE(t().remove_item(1));
  EXPECT_FALSE(t().remove_item(1));
  ASSERT_TRUE(t().start(kind::DO_BUFF, 10, recorder(), list_of(5), false));
  ASSERT_NE(t().get_item(1), nullptr);
  EXPECT_EQ(t().get_item(1)->type(), kind::DO_BUFF);
  ASSERT_TRUE(t().start(kind::DO_BUFF, 10, recorder(), list_of(6), false));
  EXPECT_EQ(t().get_item(3)->type(), kind::DO_BUFF);

  // An item added from outside at a gap keeps the ids below it free.
  t().reset();
  ASSERT_TRUE(t().add_item(2, std::make_shared<ns_timer::timer_data>()));
  ASSERT_TRUE(t().start(kind::BULLET, 10, recorder(), nullptr, false));
  ASSERT_TRUE(t().start(kind::BULLET, 10, recorder(), nullptr, false));
  ASSERT_TRUE(t().start(kind::BULLET, 10, recorder(), nullptr, false));
  // The list runs in the order of adding, not of ids. The item put in by add_item has no routine
  // behind it, so just the three started ones fire below.
  EXPECT_EQ(t().items()->index_list(), (std::vector<int>{2, 0, 1, 3}));
  frames(20);
  EXPECT_EQ(calls, (std::vector<int>{-1, -1, -1}));
}

TEST_F(TimerTest, CallbackMayStartItsOwnKindAgain) {
  int fired = 0;
  bool existed_inside = true;
  // A std::function declared by name, because the lambda must refer to itself to start again.
  std::function<void(const obj_list&)> again = [&](const obj_list&) {
    ++fired;
    // The item leaves the list before its callback runs, so a unique restart from here makes a new
    // item rather than re-arming the finished one.
    existed_inside = t().is_exist(kind::DELAY_REFRESH_SOLDIER);
    if (fired < 3) t().start(kind::DELAY_REFRESH_SOLDIER, 1, again, nullptr, true);
  };
  ASSERT_TRUE(t().start(kind::DELAY_REFRESH_SOLDIER, 1, again, nullptr, true));
  frames(1);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(existed_inside);
  ASSERT_TRUE(t().is_exist(kind::DELAY_REFRESH_SOLDIER));
  EXPECT_EQ(t().items()->index_list(), std::vector<int>{0});  // the finished item's id, reused
  frames(5);
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(t().is_exist(kind::DELAY_REFRESH_SOLDIER));
}

TEST_F(TimerTest, CancellingStopsEveryCallback) {
  int updates = 0;
  ASSERT_TRUE(t().start_using_sec(
      kind::RESET_COOLTIME_AD, 1.0f, true, recorder(), [&](float, const obj_list&) { ++updates; }, nullptr,
      nullptr, true));
  ASSERT_TRUE(t().start(kind::BULLET, 2, recorder(), nullptr, false));
  ASSERT_TRUE(t().start(kind::BULLET, 2, recorder(), nullptr, false));
  frames(1);
  EXPECT_TRUE(t().remove_items(kind::RESET_COOLTIME_AD));
  EXPECT_FALSE(t().remove_items(kind::RESET_COOLTIME_AD));
  // Ids that do not exist are skipped; one hit is enough for true, and an empty list gives false.
  EXPECT_TRUE(t().remove_items(std::vector<int>{-5, 1, 42}));
  EXPECT_FALSE(t().remove_items(std::vector<int>{}));
  frames(120);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(calls, std::vector<int>{-1});  // only item 2
}

TEST_F(TimerTest, UpdateCallbackCancellingItsOwnItemEndsIt) {
  ASSERT_TRUE(t().start_using_sec(
      kind::EVENT_COOLTIME_HALLOWEEN, 0.1f, true, recorder(),
      [&](float, const obj_list&) { t().remove_items(kind::EVENT_COOLTIME_HALLOWEEN); }, nullptr, nullptr, true));
  // The first update cancels the item, so the completion due after about six frames must not run.
  frames(20);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TimerTest, ResetItemsKeepsRoutinesButNeverTakesANewerItem) {
  ASSERT_TRUE(t().start(kind::BULLET, 2, recorder(), list_of(1), false));
  EXPECT_TRUE(t().reset_items());
  ASSERT_TRUE(t().start(kind::DO_BUFF, 5, recorder(), list_of(2), false));  // takes id 0 again
  frames(2);
  EXPECT_EQ(calls, std::vector<int>{1});  // the old routine still fires
  // The old routine ended under id 0, which now belongs to this item, and must not remove it.
  ASSERT_TRUE(t().is_exist(kind::DO_BUFF));
  frames(3);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));

  ASSERT_TRUE(t().start(kind::BULLET, 2, recorder(), list_of(3), false));
  // Unlike reset_items, this stops the routines as well, so list 3 never fires.
  EXPECT_TRUE(t().reset());
  frames(5);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TimerTest, DestroyedTimerRefusesEverything) {
  ASSERT_TRUE(t().start(kind::BULLET, 2, recorder(), nullptr, false));
  ns_timer::timer* old = timer_;
  old->destroy();
  EXPECT_EQ(ns_timer::timer::instance(), nullptr);
  EXPECT_FALSE(old->start(kind::BULLET, 1, recorder(), nullptr, false));
  EXPECT_FALSE(old->is_exist(kind::BULLET));
  // The item started above is out of reach at once, before another frame runs.
  EXPECT_EQ(old->get_item(0), nullptr);
  frames(5);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TimerTest, FirstTimerSurvivesSceneLoadsAndALaterOneDestroysItself) {
  app_->scenes().add("next", [](engine::app&) {
    engine::game_object::create("second")->add_component<ns_timer::timer>();
  });
  ASSERT_TRUE(t().start(kind::SAVE_AUTO, 10, recorder(), list_of(4), true));
  ASSERT_TRUE(app_->load_scene("next"));
  frames(1);
  EXPECT_EQ(ns_timer::timer::instance(), timer_);
  EXPECT_EQ(app_->find("second"), nullptr);
  // With the frame of the scene change this makes ten, so the pending item kept its count across
  // the load.
  frames(9);
  EXPECT_EQ(calls, std::vector<int>{4});
}

}  // namespace
