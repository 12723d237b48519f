// The camera glide and the heroes' speed ramp, stepped by hand over a real camera.
#include <gtest/gtest.h>

#include <vector>

#include "src/model/battle/scene_ingame/camera_move.h"
#include "src/model/battle/scene_ingame/hero_vel_accel.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "tests/services/app/app_fixture.h"
#include "tests/model/battle/battle_camera.h"

namespace {

using team = ns_team::team_enum::team_type;

// Sends camera requests through game_event_mgr, steps the mover by hand with chosen time steps,
// and reads the result from the real camera's position and from a log of the half-way and arrival
// events. The limit of a move comes from the heroes' walking speed when it is requested, so that
// speed is set before the request. The last test steps the heroes' speed ramp in the same way, but
// reads the speed it writes into hero_mgr.
class camera_move_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    cam_ = tw_battle::make_battle_camera({0.0f, 0.0f, -10.0f});
    ns_unit::hero::hero_mgr::instance().set_move_vel(team::MY_TEAM, 2.0f);
    mover_ = ns_custom::callback::CustomCallback::make<ns_scene_ingame::camera_move>(true);
    // Subscribes the mover to the hub; request() reaches it through the event, not by a direct
    // call.
    mover_->add_event();
    game_event_mgr::instance().event_camera_arrived.add(this, &camera_move_test::onArrived);
    game_event_mgr::instance().event_camera_half_arrived.add(this, &camera_move_test::onHalf);
  }
  void TearDown() override {
    // The hub is a singleton that outlives this fixture and was given a raw this, so both
    // listeners must go before the object is destroyed.
    game_event_mgr::instance().event_camera_arrived.remove(this, &camera_move_test::onArrived);
    game_event_mgr::instance().event_camera_half_arrived.remove(this, &camera_move_test::onHalf);
    mover_->dispose();
    app_fixture::TearDown();
  }
  void onArrived() { heard.push_back('A'); }
  void onHalf() { heard.push_back('H'); }
  float x() const { return cam_->transform().local_position().x; }
  void place(float in_x) { cam_->transform().set_local_position({in_x, 0.0f, -10.0f}); }
  // With offset and acceleration left at 0 the mover uses its own values, 1.5 times the walking
  // speed and 50.
  void request(bool in_force, float in_target, float in_offset = 0.0f, float in_accel = 0.0f) {
    game_event_mgr::instance().dispatch_camera_move(in_force, {in_target, 0.0f, 0.0f}, in_offset, in_accel);
  }

  engine::camera* cam_ = nullptr;
  std::shared_ptr<ns_scene_ingame::camera_move> mover_;
  // One log for both events, so a comparison checks their order and catches a repeated one.
  std::vector<char> heard;
};

TEST_F(camera_move_test, a_move_starts_slowly_gains_speed_up_to_its_limit_and_snaps_onto_the_target) {
  request(false, 10.0f);
  EXPECT_FLOAT_EQ(mover_->vel(), 0.1f);
  EXPECT_FLOAT_EQ(mover_->vel_max(), 3.0f);  // 1.5 x walking speed 2
  EXPECT_FLOAT_EQ(mover_->acceleration(), 50.0f);
  EXPECT_FLOAT_EQ(mover_->target_pos_x_half(), 5.0f);
  // The step moves at the speed before this step's acceleration.
  ASSERT_TRUE(mover_->update(0.1f));
  EXPECT_NEAR(x(), 0.01f, 1e-6f);
  // 0.1 + 50 x 0.1 = 5.1, cut to the limit of 3.
  EXPECT_FLOAT_EQ(mover_->vel(), 3.0f);
  int steps = 1;
  // At 0.3 a step the remaining 9.99 takes 34 steps; the cap of 1000 keeps a move that never
  // arrives from hanging the test.
  while (!mover_->is_arrived() && steps < 1000) {
    mover_->update(0.1f);
    ++steps;
  }
  EXPECT_FLOAT_EQ(x(), 10.0f);
  EXPECT_EQ(heard, (std::vector<char>{'H', 'A'}));
  EXPECT_FALSE(mover_->update(0.1f));
  // Offset and acceleration are taken as given.
  request(false, 20.0f, 2.0f, 200.0f);
  // Walking speed 2 plus offset 2 gives 4; the 1.5 factor plays no part here.
  EXPECT_FLOAT_EQ(mover_->vel_max(), 4.0f);
  EXPECT_FLOAT_EQ(mover_->acceleration(), 200.0f);
}

TEST_F(camera_move_test, short_and_backward_moves_arrive_on_the_first_step_without_the_half_way_event) {
  place(5.0f);
  request(false, 2.0f);
  EXPECT_TRUE(mover_->update(0.1f));
  EXPECT_FLOAT_EQ(x(), 2.0f);
  EXPECT_EQ(heard, std::vector<char>{'A'});
  heard.clear();
  // The first step covers 0.1 x 0.1 = 0.01, past both the target 0.005 away and the midpoint, yet
  // arrival alone is raised.
  request(false, 2.005f);
  EXPECT_TRUE(mover_->update(0.1f));
  EXPECT_FLOAT_EQ(x(), 2.005f);
  EXPECT_EQ(heard, std::vector<char>{'A'});
}

TEST_F(camera_move_test, landing_exactly_on_the_target_does_not_arrive_until_the_next_step_passes_it) {
  // The first step moves 0.1 x 0.5 = 0.05 exactly.
  request(false, 0.05f);
  EXPECT_TRUE(mover_->update(0.5f));
  // Compared exactly on purpose: halving 0.1f loses no bits, so the camera stands on 0.05f itself
  // and not just past it.
  EXPECT_EQ(x(), 0.05f);
  EXPECT_FALSE(mover_->is_arrived());
  EXPECT_EQ(heard, std::vector<char>{'H'});
  // The speed is now 3, so this step overshoots by 1.5 and is snapped back to the target.
  EXPECT_TRUE(mover_->update(0.5f));
  EXPECT_TRUE(mover_->is_arrived());
  EXPECT_FLOAT_EQ(x(), 0.05f);
  EXPECT_EQ(heard, (std::vector<char>{'H', 'A'}));
}

TEST_F(camera_move_test, a_new_request_during_a_move_keeps_the_speed_and_takes_the_midpoint_from_where_it_stands) {
  request(false, 100.0f);
  for (int i = 0; i < 5; ++i) mover_->update(0.1f);
  const float speed = mover_->vel();
  const float here = x();
  // The camera stands near 0.01 + 4 x 0.3 = 1.21 at speed 3, so the new midpoint is about 25.6. A
  // start from rest would have put the speed back to 0.1.
  request(false, 50.0f);
  EXPECT_FLOAT_EQ(mover_->vel(), speed);
  EXPECT_FLOAT_EQ(mover_->target_pos_x_half(), (here + 50.0f) * 0.5f);
}

TEST_F(camera_move_test, a_forced_move_never_arrives_and_a_still_party_cannot_strand_a_normal_one) {
  request(true, 1.0f);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(mover_->update(0.1f));
  EXPECT_GT(x(), 1.0f);
  EXPECT_TRUE(heard.empty());

  // The party stands still when the move is asked: the limit is floored, so the camera arrives.
  ns_unit::hero::hero_mgr::instance().set_move_vel(team::MY_TEAM, 0.0f);
  // The forced move left the camera right of 1; from 0 the next move has a real distance to cover.
  place(0.0f);
  request(false, 3.0f);
  EXPECT_FLOAT_EQ(mover_->vel_max(), ns_scene_ingame::camera_move::VEL_MAX_MIN);
  for (int i = 0; i < 200 && !mover_->is_arrived(); ++i) mover_->update(0.1f);
  EXPECT_TRUE(mover_->is_arrived());
  EXPECT_FLOAT_EQ(x(), 3.0f);
  // Without elapsed time nothing moves.
  request(false, 9.0f);
  EXPECT_FALSE(mover_->update(0.0f));
}

TEST_F(camera_move_test, the_floating_origin_shift_moves_the_camera_back_but_not_the_target) {
  place(1200.0f);
  request(false, 1300.0f);
  game_event_mgr::instance().dispatch_camera_pos_x_restore(1000.0f);
  EXPECT_FLOAT_EQ(x(), 200.0f);
  EXPECT_FLOAT_EQ(mover_->target_pos_x(), 1300.0f);
  // A negative shift is ignored, so the camera stays at 200.
  game_event_mgr::instance().dispatch_camera_pos_x_restore(-5.0f);
  EXPECT_FLOAT_EQ(x(), 200.0f);
}

TEST_F(camera_move_test, the_speed_ramp_ends_when_it_passes_its_target_and_equal_ends_clear_it) {
  auto ramp = ns_custom::callback::CustomCallback::make<ns_scene_ingame::hero_vel_accel>(true);
  ramp->add_event();
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  game_event_mgr::instance().dispatch_hero_vel_accel(0.0f, 3.0f, 10.0f);
  std::vector<float> seen;
  for (int i = 0; i < 5 && ramp->is_playing(); ++i) {
    ramp->update(0.1f);
    seen.push_back(heroes.get_move_vel(team::MY_TEAM));
  }
  // Rate 10 over 0.1 s adds 1 a step: 1, 2, 3. Landing on 3 does not end the ramp; the fourth step
  // would reach 4, is held at 3 and ends it.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_NEAR(seen[0], 1.0f, 1e-5f);
  EXPECT_NEAR(seen[1], 2.0f, 1e-5f);
  EXPECT_NEAR(seen[2], 3.0f, 1e-5f);
  EXPECT_FLOAT_EQ(seen[3], 3.0f);
  EXPECT_FALSE(ramp->update(0.1f));

  // Downwards, a refused negative rate, then an equal request that clears the running ramp.
  game_event_mgr::instance().dispatch_hero_vel_accel(3.0f, 1.0f, 10.0f);
  ramp->update(0.1f);
  EXPECT_NEAR(heroes.get_move_vel(team::MY_TEAM), 2.0f, 1e-5f);
  game_event_mgr::instance().dispatch_hero_vel_accel(0.0f, 5.0f, -1.0f);
  EXPECT_TRUE(ramp->is_playing());
  game_event_mgr::instance().dispatch_hero_vel_accel(4.0f, 4.0f, 10.0f);
  EXPECT_FALSE(ramp->is_playing());
  EXPECT_FALSE(ramp->update(0.1f));
  // Clearing leaves the speed where the ramp had brought it, at 2, and does not jump to the
  // requested 4.
  EXPECT_NEAR(heroes.get_move_vel(team::MY_TEAM), 2.0f, 1e-5f);
  ramp->dispose();
}

}  // namespace
