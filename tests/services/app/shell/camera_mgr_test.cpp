/*
 * Drives the camera manager against a tagged parent object that holds the main camera. A shake
 * moves the parent through util_tween while the camera's own local position stays as it is, which
 * keeps the reported rectangle steady. The manager looks its objects up in re_init, so tags and
 * hierarchy have to be in place before that call. Manager and tweens are singletons and are reset
 * around each test.
 */
#include "src/services/app/shell/camera_mgr.h"

#include <limits>

#include "tests/services/app/app_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "src/services/game/util_tween.h"

namespace {

using ns_camera::camera_mgr;

class camera_mgr_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    util_tween::instance().reset();
    parent_ = engine::game_object::create("camera_parent");
    parent_->set_tag("camera_parent");
    auto* cam_obj = engine::game_object::create("main_camera", parent_);
    cam_obj->set_tag(engine::camera::main_camera_tag);
    cam_ = cam_obj->add_component<engine::camera>();
    cam_->set_orthographic_size(5.0f);
    cam_->set_aspect(2.0f);
    // Size 5 is half the height and aspect 2 makes half the width 10. Around (3, 1) that gives
    // left 3 - 10 = -7, right 13, top 6 and bottom -4, the numbers the rectangle test expects.
    cam_obj->transform().set_local_position({3.0f, 1.0f, -10.0f});
    mgr().re_init();
  }
  void TearDown() override {
    // The manager outlives the test, so it is reset before the fixture below takes its world down.
    mgr().reset();
    util_tween::instance().reset();
    app_fixture::TearDown();
  }
  camera_mgr& mgr() { return camera_mgr::instance(); }
  engine::vec3 parent_pos() const { return parent_->transform().local_position(); }

  engine::game_object* parent_ = nullptr;
  engine::camera* cam_ = nullptr;
};

TEST_F(camera_mgr_test, rectangle_comes_from_the_local_position_and_ignores_a_shake) {
  auto check = [&] {
    auto r = mgr().camera_rect();
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->left(), -7.0f);
    EXPECT_FLOAT_EQ(r->right(), 13.0f);
    EXPECT_FLOAT_EQ(r->top(), 6.0f);
    EXPECT_FLOAT_EQ(r->bottom(), -4.0f);
    EXPECT_FLOAT_EQ(mgr().camera_left(), -7.0f);
    EXPECT_FLOAT_EQ(mgr().camera_bottom(), -4.0f);
    EXPECT_FLOAT_EQ(mgr().camera_width(), 20.0f);
    EXPECT_FLOAT_EQ(mgr().camera_height(), 10.0f);
    EXPECT_FLOAT_EQ(mgr().camera_local_x(), 3.0f);
  };
  check();
  ASSERT_TRUE(mgr().shake(0.5f, 1.0f));
  frames(5);
  // Shows that the shake really has moved the parent; without this the second check could pass
  // with nothing shaking.
  EXPECT_NE(parent_pos(), engine::vec3{});
  check();
}

TEST_F(camera_mgr_test, refused_shakes_leave_a_running_one_and_a_new_one_starts_from_rest) {
  ASSERT_TRUE(mgr().shake(0.5f, 1.0f));
  frames(5);
  const engine::vec3 during = parent_pos();
  ASSERT_NE(during, engine::vec3{});
  // A zero in either argument is refused, and so is NaN, which needs its own care because every
  // ordered comparison with it is false.
  EXPECT_FALSE(mgr().shake(0.2f, 0.0f));
  EXPECT_FALSE(mgr().shake(0.0f, 0.5f));
  EXPECT_FALSE(mgr().shake(std::numeric_limits<float>::quiet_NaN(), 0.5f));
  // No frame has run since the position was stored, so an exact match shows that the refused calls
  // neither restarted the shake nor put the parent back.
  EXPECT_EQ(parent_pos(), during);
  EXPECT_TRUE(util_tween::instance().is_shake_ing());

  ASSERT_TRUE(mgr().shake(0.5f, 0.5f));
  EXPECT_EQ(parent_pos(), engine::vec3{});  // restarted from the origin
  // At 60 frames a second 40 frames are about 0.67 s, longer than the 0.5 passed to the shake, so
  // it has ended by itself and left the parent at the origin.
  frames(40);
  EXPECT_EQ(parent_pos(), engine::vec3{});
  EXPECT_FALSE(util_tween::instance().is_shake_ing());
}

TEST_F(camera_mgr_test, stop_tween_and_pause_put_the_parent_back) {
  ASSERT_TRUE(mgr().shake(0.5f, 1.0f));
  frames(5);
  EXPECT_TRUE(mgr().stop_tween());
  EXPECT_EQ(parent_pos(), engine::vec3{});

  ASSERT_TRUE(mgr().shake(0.5f, 1.0f));
  frames(5);
  // Pausing acts inside the setter: the parent is back before another frame runs.
  game_info_mgr::instance().set_is_pause(true);
  EXPECT_EQ(parent_pos(), engine::vec3{});
  EXPECT_FALSE(util_tween::instance().is_shake_ing());
  game_info_mgr::instance().set_is_pause(false);

  // Moved by hand with no shake running, to show that reset_pos does not depend on a tween.
  parent_->transform().set_local_position({1.0f, 1.0f, 0.0f});
  EXPECT_TRUE(mgr().reset_pos());
  EXPECT_EQ(parent_pos(), engine::vec3{});
  EXPECT_FALSE(mgr().set_camera_parent());  // already known
}

TEST_F(camera_mgr_test, without_parent_or_camera_everything_is_refused_or_zero) {
  parent_->set_tag("Untagged");
  // The lookup has to be repeated for the changed tag to count.
  mgr().re_init();
  EXPECT_EQ(mgr().camera_parent(), nullptr);
  EXPECT_FALSE(mgr().shake(0.5f, 1.0f));
  EXPECT_FALSE(mgr().stop_tween());
  EXPECT_FALSE(mgr().reset_pos());

  parent_->set_tag("camera_parent");
  mgr().re_init();
  ASSERT_EQ(mgr().camera_parent(), parent_);
  // No re_init follows this time, so the manager has to notice by itself that the object it found
  // is gone. The camera is a child and goes with it.
  parent_->destroy();  // the scene went away: the parent reads as missing
  EXPECT_FALSE(mgr().shake(0.5f, 1.0f));
  EXPECT_EQ(mgr().camera(), nullptr);
  EXPECT_EQ(mgr().camera_rect(), nullptr);
  for (float v : {mgr().camera_left(), mgr().camera_right(), mgr().camera_top(), mgr().camera_bottom(),
                  mgr().camera_width(), mgr().camera_height(), mgr().camera_local_x()}) {
    EXPECT_EQ(v, 0.0f);
  }
}

}  // namespace
