/*
 * Tests how a light swings between two colours, first through the static progress function and
 * then on a light driven by the app's game clock.
 */
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "src/framework/tween/light_color_rot.h"

namespace {

struct swing_case {
  double game_time;
  float progress;
};

TEST(LightColorRotTest, SwingsThereAndBackEveryTwoDurations) {
  // With a duration of 5 a full swing takes 10. At 7.5 the way back is half done, which gives 0.5
  // again, and 12.5 repeats 2.5.
  for (const swing_case& c : {swing_case{0.0, 0.0f}, swing_case{2.5, 0.5f}, swing_case{5.0, 1.0f},
                              swing_case{7.5, 0.5f}, swing_case{10.0, 0.0f}, swing_case{12.5, 0.5f}}) {
    EXPECT_FLOAT_EQ(light_color_rot::progress(c.game_time, 5.0f), c.progress) << c.game_time;
  }
  EXPECT_EQ(light_color_rot::progress(3.0, 0.0f), 0.0f) << "a zero duration stands still";
}

TEST(LightColorRotTest, FollowsTheGameClockOnItsLight) {
  engine::app a;
  auto* obj = engine::game_object::create("light");
  auto* light = obj->add_component<engine::light>();
  auto* rot = obj->add_component<light_color_rot>();
  rot->duration = 1.0f;
  rot->color_src = engine::color(0, 0, 0, 1);
  rot->color_dest = engine::color(1, 1, 1, 1);
  a.run_frames(30);  // half a second of game time
  // From black to white the red part equals the progress, 0.5 here; the tolerance allows for about
  // one frame of 1/60 s.
  EXPECT_NEAR(light->color().r, 0.5f, 0.02f);
  a.set_time_scale(0.0f);
  const float held = light->color().r;
  a.run_frames(30);
  EXPECT_FLOAT_EQ(light->color().r, held) << "stands still while the game time is stopped";
}

}  // namespace
