#include <gtest/gtest.h>

#include <limits>

#include "src/services/game/game_event_mgr.h"
#include "src/services/game/util_tween.h"
#include "tests/framework/core/core_fixture.h"

namespace {

using state = game_info_mgr::game_state;

class FrameClockTest : public core_fixture {
 protected:
  game_info_mgr& info() { return game_info_mgr::instance(); }
};

TEST_F(FrameClockTest, OriginClockIgnoresTheTimeScale) {
  EXPECT_EQ(game_mgr::instance().time_elapsed_origin(), 0.0f);
  info().set_game_speed(3.0f);
  frames(1, 0.02f);
  EXPECT_FLOAT_EQ(game_mgr::instance().time_elapsed_origin(), 0.02f);
  EXPECT_FLOAT_EQ(game_mgr::instance().time_elapsed(), 0.06f);

  // Paused: the scaled clock stands still, the unscaled one counts a frame of the target rate.
  info().set_is_pause(true);
  app_->set_target_frame_rate(60);
  frames(1, 0.5f);
  EXPECT_FLOAT_EQ(game_mgr::instance().time_elapsed_origin(), 1.0f / 60.0f);
  EXPECT_EQ(game_mgr::instance().time_elapsed(), 0.0f);
  app_->set_target_frame_rate(-1);
  frames(1);
  EXPECT_FLOAT_EQ(game_mgr::instance().time_elapsed_origin(), 1.0f / 60.0f);
}

TEST_F(FrameClockTest, GameSpeedIsClampedAndRaisesOnlyOnChange) {
  struct l {
    int n = 0;
    void on() { ++n; }
  } heard;
  game_event_mgr::instance().event_game_speed_refresh.add(&heard, &l::on);
  const struct {
    float in;
    float stored;
    int events;
  } cases[] = {{7.0f, 5.0f, 1}, {5.0f, 5.0f, 1}, {0.5f, 1.0f, 2}, {2.5f, 2.5f, 3}, {2.5f, 2.5f, 3}};
  for (const auto& c : cases) {
    info().set_game_speed(c.in);
    EXPECT_EQ(info().game_speed(), c.stored) << c.in;
    EXPECT_EQ(heard.n, c.events) << c.in;
    EXPECT_EQ(app_->time_scale(), c.stored);
  }
  info().set_game_speed(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(info().game_speed(), 2.5f);
  game_event_mgr::instance().event_game_speed_refresh.remove(&heard, &l::on);

  // A change made while paused takes effect when the state returns to normal.
  info().set_is_pause(true);
  info().set_game_speed(4.0f);
  EXPECT_EQ(app_->time_scale(), 0.0f);
  info().set_is_pause(false);
  EXPECT_EQ(app_->time_scale(), 4.0f);
}

TEST_F(FrameClockTest, RunStateTransitions) {
  info().set_game_speed(2.0f);
  ASSERT_TRUE(util_tween::instance().shake(engine::game_object::create("camera"), 0.3f, 5.0f));

  // Pause (which stops the screen shake), slow on, slow off: normal at game speed, the slow
  // state left last.
  info().set_is_pause(true);
  EXPECT_FALSE(util_tween::instance().is_shake_ing());
  EXPECT_TRUE(info().is_pause());
  info().set_is_slow(true);
  EXPECT_EQ(app_->time_scale(), game_info_mgr::SLOW_TIME_SCALE);
  info().set_is_slow(false);
  EXPECT_EQ(info().current_state(), state::NORMAL);
  EXPECT_EQ(info().prev_state(), state::SLOW);
  EXPECT_EQ(app_->time_scale(), 2.0f);

  // Pausing twice and resuming once restores the state from before the first pause.
  info().set_is_slow(true);
  info().set_is_pause(true);
  info().set_is_pause(true);
  info().set_is_pause(false);
  EXPECT_EQ(info().current_state(), state::SLOW);
  EXPECT_EQ(info().prev_state(), state::PAUSE);
  EXPECT_EQ(app_->time_scale(), game_info_mgr::SLOW_TIME_SCALE);
  info().set_is_pause(false);  // not paused: nothing
  EXPECT_EQ(info().current_state(), state::SLOW);

  // Writing the state directly leaves the time scale alone.
  info().set_current_state(state::PAUSE);
  EXPECT_TRUE(info().is_pause());
  EXPECT_EQ(app_->time_scale(), game_info_mgr::SLOW_TIME_SCALE);
  EXPECT_TRUE(info().refresh_time_scale());
  EXPECT_EQ(app_->time_scale(), 0.0f);
}

TEST_F(FrameClockTest, UpdaterSurvivesSceneLoadsAndDuplicatesGo) {
  app_->scenes().add("next", [](engine::app&) { engine::game_object::create("dup")->add_component<time_updater>(); });
  frames(1);
  ASSERT_TRUE(app_->load_scene("next"));
  frames(1, 0.05f);
  EXPECT_NE(time_updater::instance(), nullptr);
  EXPECT_EQ(app_->find("dup"), nullptr);
  EXPECT_FLOAT_EQ(game_mgr::instance().time_elapsed_origin(), 0.05f);
}

}  // namespace
