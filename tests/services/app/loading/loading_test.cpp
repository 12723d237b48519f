/*
 * Drives the loading panel, the full-screen transition and its spinner through the `loading_mgr`
 * facade, then reads the results from the canvas objects behind it. Simulated time moves only when
 * a test runs frames or seconds, so each fade is checked at a chosen point. The fixture rebuilds
 * the app for every test, so no test depends on another's state.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "tests/services/app/app_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "src/services/app/loading/loading_mgr.h"

namespace {

class loading_test : public app_fixture {
 protected:
  loading_mgr& lm() { return loading_mgr::instance(); }
  // These helpers dereference the canvas and its parts unchecked, so call them only while the
  // canvas lives.
  loading& panel() { return *canvas().panel(); }
  loading_transition& transition() { return *canvas().transition(); }
};

TEST_F(loading_test, everything_starts_hidden) {
  frames(1);
  EXPECT_FALSE(panel().is_active());
  EXPECT_FALSE(canvas().indicator()->is_visible());
  EXPECT_FALSE(lm().is_transsition_visible());
  EXPECT_FLOAT_EQ(lm().transition_time(), 1.0f);
}

TEST_F(loading_test, panel_fades_in_once_and_its_dots_grow_and_shrink) {
  ASSERT_TRUE(lm().show_loading(true, 0.0f));
  // A repeated request is answered false while the panel is already up.
  EXPECT_FALSE(lm().show_loading(true, 0.0f));
  EXPECT_EQ(panel().txt()->get_text(), "Loading.");
  frames(30);  // half of the 1 s fade
  EXPECT_NEAR(panel().tween()->get_alpha(), 0.5f, 0.05f);

  std::vector<int> dots{panel().dot_count()};
  // Samples fall at 0.5 s, 1.2 s, 1.9 s and so on to 7.5 s, each one dot away from the last; the
  // count turns round at 5 and at 0.
  for (int i = 0; i < 10; ++i) {
    app_->run_seconds(0.7);
    dots.push_back(panel().dot_count());
  }
  EXPECT_EQ(dots, (std::vector<int>{1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1}));

  ASSERT_TRUE(lm().hide_loading(true));
  app_->run_seconds(1.2);
  EXPECT_FALSE(panel().is_active());
  EXPECT_FALSE(lm().hide_loading(false));
  ASSERT_TRUE(lm().show_loading(false, 0.0f));  // shown again: the dots restart
  EXPECT_EQ(panel().dot_count(), 1);
}

TEST_F(loading_test, transition_fades_in_and_out_with_its_spinner) {
  ASSERT_TRUE(lm().show_transition_tween(0.05f));
  EXPECT_FLOAT_EQ(lm().transition_time(), 1.0f);  // below 0.1 s: the set time
  EXPECT_FALSE(lm().show_transition_tween(-1.0f));
  EXPECT_TRUE(canvas().indicator()->is_visible());
  app_->run_seconds(1.1);
  EXPECT_FLOAT_EQ(transition().alpha(), 1.0f);

  ASSERT_TRUE(lm().hide_transition_tween(0.5f));
  EXPECT_FALSE(canvas().indicator()->is_visible());
  EXPECT_FLOAT_EQ(lm().transition_time(), 0.5f);
  // 15 frames are 0.25 s, half of the 0.5 s fade, hence an alpha near 0.5.
  frames(15);
  EXPECT_TRUE(lm().is_transsition_visible());
  EXPECT_NEAR(transition().alpha(), 0.5f, 0.05f);
  // Reversing mid-way starts from where the fade stands.
  ASSERT_TRUE(lm().show_transition_tween(1.0f));
  frames(1);
  // A fade restarted from zero would stand near 0.017 after one frame of a 1 s fade, so 0.45 tells
  // the two apart.
  EXPECT_GT(transition().alpha(), 0.45f);
  ASSERT_TRUE(lm().hide_transition_tween(0.5f));
  app_->run_seconds(0.6);
  EXPECT_FALSE(lm().is_transsition_visible());
}

TEST_F(loading_test, canvas_follows_the_main_camera_of_each_scene) {
  auto* cam_obj = engine::game_object::create("Main Camera");
  cam_obj->set_tag(engine::camera::main_camera_tag);
  auto* cam = cam_obj->add_component<engine::camera>();
  ASSERT_TRUE(lm().refresh_camera());
  EXPECT_EQ(canvas().canvas()->world_camera(), cam);
  // The old camera is watched through a handle and told apart by its id: the new one may be
  // given the very address the old one had.
  const engine::ref<engine::camera> old_cam(cam);
  const std::int64_t old_id = cam->instance_id();
  app_->load_scene("credit");  // the scene builder makes its own camera; the old one dies
  frames(2);
  EXPECT_TRUE(old_cam.missing());
  engine::camera* now = canvas().canvas()->world_camera();
  // Stops here on null, since the next check dereferences the camera.
  ASSERT_TRUE(now);
  EXPECT_NE(now->instance_id(), old_id);
  EXPECT_EQ(now, engine::camera::main());
}

TEST_F(loading_test, facade_answers_false_without_the_canvas) {
  // From here on only `lm()` may be used, because `canvas()` would dereference the destroyed
  // object. No frame runs in between, so the facade must notice the loss at once; the time then
  // reads -1.
  canvas().game_obj().destroy();
  EXPECT_FALSE(lm().show_loading(true, 0.0f));
  EXPECT_FALSE(lm().show_indicator());
  EXPECT_FALSE(lm().show_transition_tween(-1.0f));
  EXPECT_FLOAT_EQ(lm().transition_time(), -1.0f);
  EXPECT_FALSE(lm().is_transsition_visible());
}

}  // namespace
