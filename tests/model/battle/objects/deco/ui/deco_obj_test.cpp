// Decorations: the fade after set_hide_tween_step2 on the scaled clock, the holly's candles, and a
// tint step run by hand (nothing in the game starts one).
#include "src/model/battle/objects/deco/ui/deco_obj_holly.h"

#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace {

using ns_deco::deco_obj;
using ns_deco::deco_obj_holly;
using ns_deco::deco_obj_rig;
using mode = deco_obj::MODE;

// Starts the tint step, which only a scene's own sequence would do.
class tinting_deco : public deco_obj_rig {
 public:
  // Writes the inherited fields directly, because no call used here enters this step. The time
  // goes back to zero so that the whole of in_duration is still to run.
  void start_step1(float in_duration) {
    mode_ = MODE::HIDE_TWEEN_STEP1;
    duration_ = in_duration;
    time_ = 0.0f;
  }
};

class DecoObjTest : public ::testing::Test {
 protected:
  // The renderer goes on before T, so it is already there when the decoration is added. Passing
  // false gives an object whose material() is null, which the last test relies on.
  template <class T>
  T* make(const char* in_name, bool in_with_renderer = true) {
    auto* obj = engine::game_object::create(in_name);
    if (in_with_renderer) obj->add_component<engine::mesh_renderer>();
    return obj->add_component<T>();
  }
  // Reads through material() without a null test, so call it only for decorations made with a
  // renderer.
  static float alpha(deco_obj* in_deco) { return in_deco->material()->get_color().a; }

  // gtest builds a new fixture for each test, so the clock and its time scale start afresh every
  // time.
  engine::app app_;
};

TEST_F(DecoObjTest, TheFadeFallsLinearlyOverHalfASecondThenHides) {
  auto* deco = make<deco_obj_rig>("deco");
  EXPECT_TRUE(deco->hide_tween());
  app_.run_frames(3);
  EXPECT_EQ(deco->mode(), mode::IDLE);  // as placed: nothing runs
  EXPECT_FLOAT_EQ(alpha(deco), 1.0f);

  ASSERT_TRUE(deco->set_hide_tween_step2());
  EXPECT_EQ(deco->mode(), mode::HIDE_TWEEN_STEP2);
  EXPECT_FLOAT_EQ(deco->duration(), 0.5f);
  // 0.25 s of the 0.5 s fade leaves alpha at 1 - 0.25 / 0.5 = 0.5.
  app_.run_seconds(0.25, 0.05f);
  EXPECT_NEAR(alpha(deco), 0.5f, 1e-4f);
  EXPECT_TRUE(deco->game_obj().active_self());

  // A tap restarts the fade from full alpha.
  deco->onClick();
  // One frame of 0.05 s after the restart gives 1 - 0.05 / 0.5 = 0.9. Had the fade merely carried
  // on, alpha would be near 0.4.
  app_.run_frames(1, 0.05f);
  EXPECT_NEAR(alpha(deco), 0.9f, 1e-4f);

  // Paused, the step stands still.
  app_.set_time_scale(0.0f);
  app_.run_frames(10, 0.05f);
  EXPECT_NEAR(alpha(deco), 0.9f, 1e-4f);
  app_.set_time_scale(1.0f);

  // With the 0.05 s already run this makes 0.55 s, past the end of the fade, so the object is
  // hidden and the mode is back to IDLE.
  app_.run_seconds(0.5, 0.05f);
  EXPECT_FALSE(deco->game_obj().active_self());
  EXPECT_EQ(deco->mode(), mode::IDLE);
  EXPECT_FLOAT_EQ(alpha(deco), 0.0f);

  // Shown again at full alpha, mode unchanged.
  ASSERT_TRUE(deco->show());
  EXPECT_TRUE(deco->game_obj().active_self());
  EXPECT_FLOAT_EQ(alpha(deco), 1.0f);
  EXPECT_EQ(deco->mode(), mode::IDLE);
}

TEST_F(DecoObjTest, TheHollysCandlesGoOutAtTheStartOfTheFadeAndComeBackOnShow) {
  auto* holly = make<deco_obj_holly>("holly");
  EXPECT_FALSE(holly->set_visible_candle(false));  // none assigned
  auto* candle1 = engine::game_object::create("candle1");
  auto* candle2 = engine::game_object::create("candle2");
  auto* gone = engine::game_object::create("gone");
  // The entry to be destroyed stands between the two live candles, so the walk over the list has
  // to get past it to reach candle2.
  holly->candle_items() = {candle1, gone, candle2};
  gone->destroy();

  ASSERT_TRUE(holly->set_hide_tween_step2());
  EXPECT_FALSE(candle1->active_self());
  EXPECT_FALSE(candle2->active_self());
  EXPECT_TRUE(holly->game_obj().active_self());
  app_.run_seconds(0.6, 0.05f);
  EXPECT_FALSE(holly->game_obj().active_self());

  ASSERT_TRUE(holly->show());
  EXPECT_TRUE(candle1->active_self());
  EXPECT_TRUE(candle2->active_self());
  EXPECT_FLOAT_EQ(alpha(holly), 1.0f);
}

TEST_F(DecoObjTest, TheTintStepBlendsTheBlackColourThenStartsTheFade) {
  auto* deco = make<tinting_deco>("tint");
  deco->start_step1(1.0f);
  app_.run_seconds(0.5, 0.05f);
  EXPECT_EQ(deco->mode(), mode::HIDE_TWEEN_STEP1);
  const engine::color black = deco->material()->get_color(deco_obj_rig::BLACK_PROPERTY, {});
  EXPECT_FLOAT_EQ(black.r, 1.0f);
  EXPECT_FLOAT_EQ(black.a, 1.0f);
  // 1.05 s in total is one frame beyond the 1 s tint. The fade's time must then be below 0.1,
  // which shows that it counts from zero and does not carry on from 1.
  app_.run_seconds(0.55, 0.05f);
  EXPECT_EQ(deco->mode(), mode::HIDE_TWEEN_STEP2);
  EXPECT_LT(deco->time(), 0.1f);
}

TEST_F(DecoObjTest, WithoutARendererNothingChanges) {
  auto* deco = make<deco_obj_rig>("bare", false);
  EXPECT_EQ(deco->material(), nullptr);
  EXPECT_FALSE(deco->set_alpha(0.5f));
  EXPECT_FALSE(deco->set_shader(engine::shader::find("deco/tint")));
  // The step is accepted even with no material. It is the per-frame work that does nothing, so the
  // time stays at 0 and the object is never hidden.
  ASSERT_TRUE(deco->set_hide_tween_step2());
  EXPECT_FALSE(deco->hide_alpha());
  EXPECT_FALSE(deco->hide_bright());
  app_.run_frames(60);
  EXPECT_TRUE(deco->game_obj().active_self());  // the step stands still
  EXPECT_FLOAT_EQ(deco->time(), 0.0f);
  auto* tinted = make<deco_obj_rig>("shaded");
  EXPECT_FALSE(tinted->set_shader(nullptr));
  ASSERT_TRUE(tinted->set_shader(engine::shader::find("deco/tint")));
  EXPECT_EQ(tinted->material()->shader()->name(), "deco/tint");
}

}  // namespace
