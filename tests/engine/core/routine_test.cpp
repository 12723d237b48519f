/*
 * Runs engine routines through the frames of an app and checks on which frame and in which order
 * they resume. The coroutines write into logs, counters and flags that the test body owns, mostly
 * by reference, so those must outlive the routine. A routine test makes the app first, then an
 * object with a component to own the routines, starts them and steps frames; a routine advances
 * only inside start_routine or a frame. The closing test has no routines and checks the app's two
 * clocks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"

namespace {

using engine::app;
using engine::game_object;

struct host : engine::component {};

// The frame is written only once the wait is over, so a wait that never ends leaves the caller's
// starting value in place.
engine::routine wait_scaled(float s, int& out_frame, app& a) {
  co_await engine::wait_seconds{s};
  out_frame = static_cast<int>(a.frame_count());
}

engine::routine wait_unscaled(float s, int& out_frame, app& a) {
  co_await engine::wait_seconds_unscaled{s};
  out_frame = static_cast<int>(a.frame_count());
}

struct clock_case {
  float time_scale;
  int scaled_frame;    // frame on which a 1 s scaled wait ends (-1: never within 600 frames)
  int unscaled_frame;  // frame on which a 1 s unscaled wait ends
};

class RoutineClockTest : public ::testing::TestWithParam<clock_case> {};

TEST_P(RoutineClockTest, WaitsCountTheirOwnClock) {
  app a;
  a.set_time_scale(GetParam().time_scale);
  auto* h = game_object::create("h")->add_component<host>();
  int scaled = -1, unscaled = -1;
  h->start_routine(wait_scaled(1.0f, scaled, a));
  h->start_routine(wait_unscaled(1.0f, unscaled, a));
  a.run_frames(600, 1.0f / 60.0f);
  EXPECT_EQ(scaled, GetParam().scaled_frame);
  EXPECT_EQ(unscaled, GetParam().unscaled_frame);
}

// Test names may hold no dot, so the scale is put in as tenths: 0.2 becomes scale_x2 and 5 becomes
// scale_x50.
INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineClockTest,
                         ::testing::Values(clock_case{1.0f, 60, 60}, clock_case{0.0f, -1, 60},
                                           clock_case{0.2f, 300, 60}, clock_case{5.0f, 12, 60}),
                         [](const auto& info) { return "scale_x" + std::to_string(static_cast<int>(info.param.time_scale * 10)); });

// Logs before it waits, so the starting frame is in the list too. It never returns, so it runs
// until something else ends it.
engine::routine ticker(std::vector<long long>& frames, app& a) {
  for (;;) {
    frames.push_back(a.frame_count());
    co_await engine::next_frame{};
  }
}

TEST(RoutineTest, RunsAtOnceThenOncePerFrame) {
  app a;
  auto* h = game_object::create("h")->add_component<host>();
  std::vector<long long> frames;
  h->start_routine(ticker(frames, a));
  EXPECT_EQ(frames, (std::vector<long long>{0}));
  a.run_frames(3);
  EXPECT_EQ(frames, (std::vector<long long>{0, 1, 2, 3}));
}

// The handle comes by reference because the victim is started after this routine; it is read only
// after the first wait, when the test has filled it in.
engine::routine stopper(engine::routine_handle& victim) {
  co_await engine::next_frame{};
  victim.stop();
}

TEST(RoutineTest, StoppingAnotherFromInsideARoutine) {
  app a;
  auto* h = game_object::create("h")->add_component<host>();
  std::vector<long long> frames;
  engine::routine_handle victim;
  // The stopper runs first each frame, so the victim never resumes on frame 1.
  auto killer = h->start_routine(stopper(victim));
  victim = h->start_routine(ticker(frames, a));
  a.run_frames(3);
  EXPECT_EQ(frames, (std::vector<long long>{0}));
  EXPECT_FALSE(victim.running());
  EXPECT_FALSE(killer.running());
}

engine::routine self_stopper(engine::routine_handle& self, int& steps) {
  for (;;) {
    ++steps;
    // Step 1 runs inside start_routine, before self is assigned, so the stop waits for step 2.
    // Stopping does not cut the body off here: it goes on to the co_await and is never resumed.
    if (steps == 2) self.stop();
    co_await engine::next_frame{};
  }
}

TEST(RoutineTest, StoppingItself) {
  app a;
  auto* h = game_object::create("h")->add_component<host>();
  int steps = 0;
  engine::routine_handle self;
  self = h->start_routine(self_stopper(self, steps));
  a.run_frames(5);
  EXPECT_EQ(steps, 2);
}

engine::routine tagger(std::vector<int>& log, int tag) {
  for (;;) {
    co_await engine::next_frame{};
    log.push_back(tag);
  }
}

engine::routine requeue_self(engine::component& owner, engine::routine_handle& self, bool& out_moved) {
  co_await engine::next_frame{};
  out_moved = owner.requeue_routine(self);
}

// A requeued routine resumes after those already waiting, first on a later frame, as a new one
// would; one that ended, was stopped, is another's or is running itself is not moved.
TEST(RoutineTest, RequeueMovesAWaitingRoutineToTheBack) {
  app a;
  auto* h = game_object::create("h")->add_component<host>();
  std::vector<int> log;
  engine::routine_handle first = h->start_routine(tagger(log, 1));
  h->start_routine(tagger(log, 2));
  a.run_frames(1);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  log.clear();
  ASSERT_TRUE(h->requeue_routine(first));
  ASSERT_TRUE(h->requeue_routine(first));  // twice: still one place, at the back
  a.run_frames(2);
  EXPECT_EQ(log, (std::vector<int>{2, 1, 2, 1}));

  // From a component's update, before the frame's routines: not resumed again that frame.
  struct mover : engine::component {
    engine::routine_handle target;
    long long move_at = 0;
    void update() override {
      if (app().frame_count() == move_at) requeue_routine(target);
    }
  };
  auto* m = h->game_obj().add_component<mover>();
  m->target = m->start_routine(tagger(log, 3));
  // Three frames have run, so the move falls on frame 5: frame 4 logs 2, 1, 3, frame 5 leaves the
  // 3 out, and frame 6 has it again at the back.
  m->move_at = a.frame_count() + 2;
  a.run_frames(1);
  EXPECT_EQ(log, (std::vector<int>{2, 1, 2, 1, 2, 1, 3}));
  log.clear();
  a.run_frames(1);
  EXPECT_EQ(log, (std::vector<int>{2, 1}));
  a.run_frames(1);
  EXPECT_EQ(log, (std::vector<int>{2, 1, 2, 1, 3}));

  auto* other = game_object::create("other")->add_component<host>();
  EXPECT_FALSE(other->requeue_routine(first));
  first.stop();
  EXPECT_FALSE(h->requeue_routine(first));
  EXPECT_FALSE(h->requeue_routine(engine::routine_handle{}));
  bool moved = true;
  engine::routine_handle self;
  self = h->start_routine(requeue_self(*h, self, moved));
  a.run_frames(2);
  EXPECT_FALSE(moved);
  EXPECT_FALSE(self.running());
}

engine::routine inner(std::vector<int>& log) {
  log.push_back(1);
  co_await engine::next_frame{};
  log.push_back(2);
}

engine::routine outer(std::vector<int>& log) {
  log.push_back(0);
  co_await inner(log);
  log.push_back(3);
  co_await engine::wait_frames{2};
  log.push_back(4);
}

// The first step finishes inner and carries on with outer in the same frame, logging 2 and 3; the
// two-frame wait then lets the second step pass silently and logs 4 on the third.
TEST(RoutineTest, NestedRoutineRunsInPlace) {
  app a;
  auto* h = game_object::create("h")->add_component<host>();
  std::vector<int> log;
  auto handle = h->start_routine(outer(log));
  EXPECT_EQ(log, (std::vector<int>{0, 1}));
  a.step();
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
  a.step();
  EXPECT_EQ(log.size(), 4u);
  a.step();
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(handle.running());
}

TEST(RoutineTest, StopWhenComponentDisabledOrDestroyed) {
  app a;
  auto* go = game_object::create("h");
  auto* h = go->add_component<host>();
  std::vector<long long> frames;
  auto r1 = h->start_routine(ticker(frames, a));
  h->set_enabled(false);
  EXPECT_FALSE(r1.running());
  EXPECT_FALSE(h->start_routine(ticker(frames, a)).running()) << "refused while disabled";
  h->set_enabled(true);
  auto r2 = h->start_routine(ticker(frames, a));
  go->destroy();
  a.run_frames(2);
  EXPECT_FALSE(r2.running());
  // Two entries, from the immediate first runs of r1 and r2: the refused start never ran its body,
  // and the frames after the destroy added nothing.
  EXPECT_EQ(frames, (std::vector<long long>{0, 0}));
}

}  // namespace

namespace {

engine::routine until_counter(int& counter, std::string label, bool& done) {
  // State the condition needs stays in the routine's frame and is captured by reference.
  co_await engine::wait_until{[&counter, &label] { return counter >= 3 && !label.empty(); }};
  done = true;
}

TEST(RoutineTest, WaitUntilWithCapturingCondition) {
  engine::app a;
  auto* h = engine::game_object::create("h")->add_component<host>();
  int counter = 0;
  bool done = false;
  h->start_routine(until_counter(counter, std::string(64, 'x'), done));
  for (int i = 0; i < 5 && !done; ++i) {
    ++counter;
    a.step();
  }
  EXPECT_TRUE(done);
  EXPECT_EQ(counter, 3);
}

}  // namespace

namespace {

// The runner's fast-forward multiplies the scaled clock under the game's own time scale and
// leaves real time alone; a later time-scale change by the game keeps it.
TEST(AppClockTest, RunSpeedFastForwardsTheScaledClockUnderTheTimeScale) {
  engine::app a;
  a.set_run_speed(10.0f);
  // Sixty default frames make one unscaled second, so the scaled clock gains 10 at speed 10, then
  // 10 * 0.5 = 5 more under the half time scale.
  a.run_frames(60);
  EXPECT_NEAR(a.time(), 10.0, 1e-3);
  EXPECT_NEAR(a.unscaled_time(), 1.0, 1e-3);
  a.set_time_scale(0.5f);
  a.run_frames(60);
  EXPECT_NEAR(a.time(), 15.0, 1e-3);
  a.set_time_scale(0.0f);  // a pause still stands the game still
  a.run_frames(60);
  EXPECT_NEAR(a.time(), 15.0, 1e-3);
  a.set_run_speed(-3.0f);
  EXPECT_EQ(a.run_speed(), 0.0f);
}

}  // namespace
