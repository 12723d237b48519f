/*
 * Runs particle systems on the game clock and checks when emission ends and when the last particle
 * is gone. The fixture's factory builds each system on its own object, and the tests step the app
 * in sixtieths of a second, so frame counts convert directly to durations and lifetimes. Emitting,
 * playing and alive are checked as separate states because particles outlast emission.
 */
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"

namespace {

using engine::game_object;
using engine::particle_system;

class ParticleSystemTest : public ::testing::Test {
 protected:
  particle_system* make(game_object* parent, float duration, float lifetime, bool loop) {
    auto* p = game_object::create("ps", parent)->add_component<particle_system>();
    p->set_duration(duration);
    p->set_start_lifetime(lifetime);
    p->set_loop(loop);
    return p;
  }
  engine::app a;
};

TEST_F(ParticleSystemTest, OneShotStaysAliveUntilItsLastParticleDiesOnTheGameClock) {
  auto* root = make(nullptr, 1.0f, 0.5f, false);  // plays as its object became active
  auto* child = make(&root->game_obj(), 0.2f, 1.6f, false);
  ASSERT_TRUE(root->is_emitting());
  a.run_frames(61);  // past the duration: emission ends, particles linger
  EXPECT_FALSE(root->is_emitting());
  EXPECT_TRUE(root->is_playing());
  a.run_frames(30);  // 1.52 s: the root's particles are gone, the child's (0.2 + 1.6) are not
  EXPECT_FALSE(root->is_alive(false));
  EXPECT_TRUE(root->is_alive());
  // 111 frames make 1.85 s, past the child's 1.8 s, so the tree as a whole is now dead.
  a.run_frames(20);
  EXPECT_FALSE(root->is_alive());
  EXPECT_TRUE(child->is_stopped());
  // A paused game freezes them; replaying restarts the whole tree.
  root->play();
  a.set_time_scale(0.0f);
  a.run_frames(600);
  EXPECT_TRUE(root->is_emitting());
  EXPECT_TRUE(child->is_emitting());
}

TEST_F(ParticleSystemTest, LoopingSystemLivesUntilStoppedAndClearingKillsAtOnce) {
  auto* p = make(nullptr, 0.5f, 1.0f, true);
  a.run_frames(600);
  EXPECT_TRUE(p->is_emitting());
  p->stop();
  EXPECT_TRUE(p->is_alive());
  // A lifetime of 1 s is 60 frames: after 59 the last particles still live, and two more carry
  // them past it.
  a.run_frames(59);
  EXPECT_TRUE(p->is_alive());
  a.run_frames(2);
  EXPECT_FALSE(p->is_alive());
  p->play();
  p->stop(true, particle_system::stop_behavior::stop_emitting_and_clear);
  EXPECT_FALSE(p->is_alive());
  EXPECT_TRUE(p->is_stopped());
}

TEST_F(ParticleSystemTest, ReactivationReplaysAndDeactivationClears) {
  auto* p = make(nullptr, 1.0f, 0.5f, false);
  a.run_frames(120);
  ASSERT_FALSE(p->is_alive());
  p->game_obj().set_active(false);
  p->game_obj().set_active(true);
  EXPECT_TRUE(p->is_emitting());
  EXPECT_EQ(p->time(), 0.0f);
  p->game_obj().set_active(false);
  EXPECT_FALSE(p->is_alive());
  p->set_play_on_awake(false);
  p->game_obj().set_active(true);
  EXPECT_FALSE(p->is_alive());
  // The larger bound is passed first on purpose: the setter orders the pair, so the minimum reads
  // 0.5.
  p->set_start_size(2.0f, 0.5f);
  EXPECT_EQ(p->start_size_min(), 0.5f);
  EXPECT_EQ(p->start_size_max(), 2.0f);
}

}  // namespace
