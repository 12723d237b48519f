// A headless run's pacing while real time is held: the wait goes to the waiters, an early answer
// starts the next frame at once and that frame counts only the real time that passed, a wait that
// runs out leaves every frame whole, and the unscaled clock never runs more than a frame ahead of
// real time since the pacing began.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/core/app.h"

namespace {

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point in_begin) {
  return std::chrono::duration<double>(clock_type::now() - in_begin).count();
}

struct paced_run {
  engine::app app;
  std::vector<double> offered;     // the seconds each call of the waiter was given
  std::vector<float> frame_seconds;  // each frame's unscaled seconds
  bool answers = false;

  paced_run() {
    app.add_system(engine::frame_phase::update, [this](engine::app& a) { frame_seconds.push_back(a.unscaled_delta_time()); });
    app.add_real_time_waiter([this](double in_seconds) {
      offered.push_back(in_seconds);
      return answers;
    });
  }
};

TEST(AppPacingTest, AnEarlyAnswerStartsTheNextFrameAtOnceAndItCountsOnlyTheTimeThatPassed) {
  paced_run run;
  run.answers = true;
  run.app.hold_real_time(true);
  run.app.run_frames(1, 0.5f);  // the pacing begins after the first held frame
  const auto begin = clock_type::now();
  const double start = run.app.unscaled_time();
  run.app.run_frames(5, 0.5f);
  const double real = seconds_since(begin);
  ASSERT_EQ(run.offered.size(), 5u);
  for (double s : run.offered) {
    EXPECT_GT(s, 0.0);
    EXPECT_LE(s, 0.5 + 1e-6);
  }
  // After the pacing's first whole frame each one came early and was short.
  ASSERT_EQ(run.frame_seconds.size(), 6u);
  EXPECT_FLOAT_EQ(run.frame_seconds[1], 0.5f);
  for (std::size_t i = 2; i < run.frame_seconds.size(); ++i) EXPECT_LT(run.frame_seconds[i], 0.5f) << i;
  EXPECT_LE(run.app.unscaled_time() - start, real + 0.5 + 1e-6);
}

TEST(AppPacingTest, AWaitThatRunsOutKeepsEveryFrameWholeAndTheClockToRealTime) {
  paced_run run;
  run.app.hold_real_time(true);
  run.app.run_frames(1, 0.05f);
  const auto begin = clock_type::now();
  const double start = run.app.unscaled_time();
  run.app.run_frames(4, 0.05f);
  const double real = seconds_since(begin);
  EXPECT_EQ(run.offered.size(), 4u);
  for (float s : run.frame_seconds) EXPECT_FLOAT_EQ(s, 0.05f);
  EXPECT_LE(run.app.unscaled_time() - start, real + 0.05 + 1e-6);
  // Released, frames run as fast as they go and nobody waits.
  run.app.hold_real_time(false);
  run.app.run_frames(100, 1.0f);
  EXPECT_EQ(run.offered.size(), 4u);
}

TEST(AppPacingTest, ARemovedWaiterIsNotAskedAndWithoutOneThePacingSleeps) {
  engine::app app;
  int calls = 0;
  const int id = app.add_real_time_waiter([&](double) {
    ++calls;
    return true;
  });
  app.remove_real_time_waiter(id);
  app.hold_real_time(true);
  app.run_frames(1, 0.02f);
  const auto begin = clock_type::now();
  const double start = app.unscaled_time();
  app.run_frames(3, 0.02f);
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(app.unscaled_delta_time(), 0.02f);
  EXPECT_LE(app.unscaled_time() - start, seconds_since(begin) + 0.02 + 1e-6);
}

}  // namespace
