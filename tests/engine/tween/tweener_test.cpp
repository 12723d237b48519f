/*
 * Runs tweens on game objects frame by frame and checks when they finish, where they leave the
 * object and which callbacks they call. The tests start tweens on one shared tweener, and stepping
 * the fixture's app advances them, by 1/60 s a frame at normal speed. Most expected frame counts
 * follow from that: a tween of 1 s ends on frame 60. Loops, delays, stopping, destruction,
 * inactive objects and material fades each have their own test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweener.h"

namespace {

using engine::app;
using engine::game_object;
using engine::loop_type;
using engine::tween_kind;
using engine::tween_options;
using engine::tweener;
using engine::vec2;
using engine::vec3;

class TweenerTest : public ::testing::Test {
 protected:
  // The tweener outlives the single test, and its callbacks capture test locals by reference.
  // Resetting it on both sides keeps a leftover tween from running into the next test with
  // dangling references.
  void SetUp() override { tweener::instance().reset(); }
  void TearDown() override { tweener::instance().reset(); }

  tween_options opts(float time, std::function<void()> done = {}) {
    tween_options o;
    o.time = time;
    o.on_complete = std::move(done);
    return o;
  }

  tweener& tw = tweener::instance();
  app a;
};

// The expected frame is the 1 s duration divided by the clock's step: at scale 2 a frame covers
// 1/30 s, which gives 30 frames. An unscaled tween ignores the scale and takes 60 frames even at
// scale 0.
struct clock_case {
  float time_scale;
  bool unscaled;
  int complete_frame;  // -1: never within 200 frames
};

class TweenerClockTest : public TweenerTest, public ::testing::WithParamInterface<clock_case> {};

TEST_P(TweenerClockTest, MoveLandsExactlyOnItsTargetWhenItsClockHasRunItsTime) {
  a.set_time_scale(GetParam().time_scale);
  auto* o = game_object::create("o");
  o->transform().set_position({1, 1, 0});
  int done_frame = -1, calls = 0;
  auto o1 = opts(1.0f, [&] {
    done_frame = static_cast<int>(a.frame_count());
    ++calls;
  });
  o1.unscaled = GetParam().unscaled;
  tw.move_to(*o, {4, -2, 3}, o1);
  a.run_frames(200);
  EXPECT_EQ(done_frame, GetParam().complete_frame);
  if (done_frame > 0) {
    EXPECT_EQ(calls, 1);
    // Exact equality is intended: the last update must set the target itself, not a sum with
    // rounding error.
    EXPECT_EQ(o->transform().position(), (vec3{4, -2, 3}));
    EXPECT_EQ(tw.count(*o), 0);
  } else {
    EXPECT_EQ(tw.count(*o), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Clocks, TweenerClockTest,
                         ::testing::Values(clock_case{1.0f, false, 60}, clock_case{2.0f, false, 30},
                                           clock_case{0.5f, false, 120}, clock_case{0.0f, false, -1},
                                           clock_case{0.0f, true, 60}, clock_case{5.0f, true, 60}));

TEST_F(TweenerTest, PingPongCountsThereAndBackTripsAndEndsAtTheStart) {
  auto* o = game_object::create("o");
  std::vector<float> values;
  int completions = 0;
  auto o1 = opts(0.5f, [&] { ++completions; });
  o1.loop = loop_type::ping_pong;
  // For ping-pong a loop is a whole round trip, so 2 loops of 0.5 s each way take 2 * 2 * 0.5 = 2
  // s, or 120 frames.
  o1.loops = 2;
  tw.value(*o, 0.0f, 1.0f, o1, [&](float v) { values.push_back(v); });
  a.run_frames(150);  // 2.5 s: the tween needs 2 s
  ASSERT_EQ(completions, 1);
  ASSERT_EQ(values.size(), 120u);  // one value per frame until it ends, the last at the start
  EXPECT_EQ(values.back(), 0.0f);
  int turns = 0;  // direction changes: out, back, out, back = three turns
  for (std::size_t i = 2; i < values.size(); ++i) {
    // Two successive differences of opposite sign have a negative product, which marks a turn;
    // this needs three samples, hence the start at index 2.
    if ((values[i] - values[i - 1]) * (values[i - 1] - values[i - 2]) < 0.0f) ++turns;
  }
  EXPECT_EQ(turns, 3);
}

TEST_F(TweenerTest, LoopCountsPassesAndEndlessLoopsNeverComplete) {
  auto* o = game_object::create("o");
  int counted = 0, endless = 0;
  auto counted_opts = opts(0.25f, [&] { ++counted; });
  counted_opts.loop = loop_type::loop;
  counted_opts.loops = 3;
  tw.scale_to(*o, {2, 2, 2}, counted_opts);
  auto* p = game_object::create("p");
  auto endless_opts = opts(0.1f, [&] { ++endless; });
  // The number of loops is left at its default here, which makes the tween endless.
  endless_opts.loop = loop_type::ping_pong;
  tw.value(*p, 0.0f, 1.0f, endless_opts, [](float) {});
  // Three passes of 0.25 s end at frame 45. Checking at 44 and 46 leaves a frame on either side
  // for rounding in the clock.
  a.run_frames(44);
  EXPECT_EQ(counted, 0);
  a.run_frames(2);  // 0.75 s after frame 45
  EXPECT_EQ(counted, 1);
  EXPECT_EQ(o->transform().local_scale(), (vec3{2, 2, 2}));
  a.run_frames(600);
  EXPECT_EQ(endless, 0);
  EXPECT_EQ(tw.count(*p), 1);
}

TEST_F(TweenerTest, TweensDieWithTheirObjectWithoutCompleting) {
  auto* parent = game_object::create("parent");
  auto* child = game_object::create("child", parent);
  int completions = 0;
  tw.move_to(*child, {5, 0, 0}, opts(1.0f, [&] { ++completions; }));
  // Destroying the object from inside its own tween's update callback is safe.
  auto* self_killer = game_object::create("k");
  int updates = 0;
  // The count must stay at 3: once the object is destroyed in the third update, neither another
  // update nor the completion may follow.
  tw.value(*self_killer, 0.0f, 1.0f, opts(1.0f, [&] { ++completions; }), [&](float) {
    if (++updates == 3) self_killer->destroy();
  });
  a.run_frames(10);
  parent->destroy();
  a.run_frames(100);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(tw.count(), 0);
}

TEST_F(TweenerTest, StopEndsOnlyWhatItNamesAndCallsNothing) {
  auto* o = game_object::create("o");
  auto* other = game_object::create("other");
  int completions = 0;
  auto done = [&] { ++completions; };
  tw.move_to(*o, {1, 0, 0}, opts(1.0f, done));
  tw.scale_to(*o, {2, 2, 2}, opts(1.0f, done));
  tw.value(*o, vec2{0, 0}, vec2{1, 1}, opts(1.0f, done), [](vec2) {});
  tw.scale_to(*other, {3, 3, 3}, opts(1.0f, done));
  a.step();
  // Stop returns how many tweens it ended. With a kind it ends only that kind on the object;
  // without one it ends whatever the object has left, here the move and the value.
  EXPECT_EQ(tw.stop(*o, tween_kind::scale), 1);
  EXPECT_EQ(tw.count(*o), 2);
  EXPECT_EQ(tw.count(*o, tween_kind::value), 1);
  EXPECT_EQ(tw.stop(*o), 2);
  EXPECT_EQ(tw.count(*o), 0);
  EXPECT_EQ(tw.count(*other), 1);
  a.run_frames(100);
  EXPECT_EQ(completions, 1);  // only the other object's scale
}

TEST_F(TweenerTest, ShakeStaysWithinItsAmountDiesAwayAndPutsTheObjectBack) {
  auto* cam = game_object::create("camera");
  auto* unit = game_object::create("unit");
  cam->transform().set_local_position({3, 4, -10});
  unit->transform().set_local_position({1, 1, 0});
  tw.shake_position(*cam, {0.5f, 0.5f, 0}, opts(1.0f));
  tw.shake_position(*unit, {0.2f, 0.2f, 0}, opts(10.0f));
  bool moved = false;
  // Stops one frame short of the 60 that the camera's shake lasts, so the samples are taken while
  // it is still running.
  for (int i = 0; i < 59; ++i) {
    a.step();
    const vec3 p = cam->transform().local_position();
    EXPECT_LE(std::fabs(p.x - 3.0f), 0.5f);
    EXPECT_LE(std::fabs(p.y - 4.0f), 0.5f);
    // An amount of 0 on an axis must leave that axis exactly as it was.
    EXPECT_EQ(p.z, -10.0f);
    moved = moved || p.x != 3.0f;
  }
  EXPECT_TRUE(moved);
  a.run_frames(5);
  EXPECT_EQ(cam->transform().local_position(), (vec3{3, 4, -10}));
  // Stopping every shake puts the shaken objects back as well.
  EXPECT_EQ(tw.stop_all(tween_kind::shake), 1);
  EXPECT_EQ(unit->transform().local_position(), (vec3{1, 1, 0}));
}

TEST_F(TweenerTest, DelayedScaleReadsItsStartWhenTheDelayEnds) {
  auto* o = game_object::create("o");
  auto o1 = opts(1.0f);
  o1.delay = 0.5f;
  tw.scale_to(*o, {3, 3, 3}, o1);
  a.run_frames(15);
  EXPECT_EQ(o->transform().local_scale(), vec3::one());
  o->transform().set_local_scale({2, 2, 2});  // changed during the delay: the tween starts here
  a.run_frames(45);                            // 1 s: half the pass
  // Of the 60 frames so far, 30 were delay, so the pass is half done: 2 + (3 - 2) * 0.5 = 2.5. A
  // start read when the tween was created would give 1 + 2 * 0.5 = 2.
  EXPECT_NEAR(o->transform().local_scale().x, 2.5f, 1e-3f);
  a.run_frames(30);
  EXPECT_EQ(o->transform().local_scale(), (vec3{3, 3, 3}));
}

TEST_F(TweenerTest, PathMovePassesThroughItsPointsAndUpdatesEveryFrame) {
  auto* b = game_object::create("bullet");
  int updates = 0;
  tw.move_path(*b, {{5, 1, 0}, {10, -2, 0}}, opts(1.0f), [&] { ++updates; });
  a.run_frames(30);
  // The second leg is longer than the first, yet half the time ends at the first point: time is
  // shared out by leg, not by distance.
  EXPECT_NEAR(b->transform().position().x, 5.0f, 0.01f);
  EXPECT_NEAR(b->transform().position().y, 1.0f, 0.01f);
  a.run_frames(30);
  EXPECT_EQ(b->transform().position(), (vec3{10, -2, 0}));
  EXPECT_EQ(updates, 60);
}

TEST_F(TweenerTest, MoveOnOneAxisKeepsTheOthersAndZeroTimeArrivesAtOnce) {
  auto* o = game_object::create("o");
  o->transform().set_position({1, 2, 3});
  int arrived = 0;
  // The axis argument limits the move to x, so y and z keep 2 and 3 although the target names 9
  // for them.
  tw.move_to(*o, {9, 9, 9}, opts(0.0f, [&] { ++arrived; }), engine::axis_x);
  a.step();
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(o->transform().position(), (vec3{9, 2, 3}));
}

TEST_F(TweenerTest, VectorValuesFollowTheEaseAndEndExactly) {
  auto* o = game_object::create("o");
  vec2 last{-1, -1};
  auto o1 = opts(0.5f);
  o1.ease = engine::ease_type::in_quad;
  tw.value(*o, vec2{2, 10}, vec2{6, -10}, o1, [&](vec2 v) { last = v; });
  a.run_frames(15);  // half the time: in_quad gives a quarter of the way
  // With a quarter of the way done, x is 2 + 4 * 0.25 = 3 and y is 10 - 20 * 0.25 = 5.
  EXPECT_NEAR(last.x, 3.0f, 1e-3f);
  EXPECT_NEAR(last.y, 5.0f, 1e-2f);
  a.run_frames(15);
  EXPECT_EQ(last, (vec2{6, -10}));
}

TEST_F(TweenerTest, InactiveObjectsPauseAndCompletionsMayChainTweens) {
  auto* o = game_object::create("o");
  std::vector<int> order;
  tw.rotate_to(*o, {0, 0, 90}, opts(0.5f, [&] {
                 order.push_back(1);
                 // The stop has to come before the new rotation is started, or it would end that
                 // one too.
                 tw.stop(*o);  // stopping its own object from its completion is harmless
                 tw.rotate_to(*o, {0, 0, 0}, opts(0.5f, [&] { order.push_back(2); }));
               }));
  a.run_frames(15);
  o->set_active(false);
  a.run_frames(100);
  // The 100 inactive frames do not count: 15 of 30 frames have run, so the angle is half of 90.
  EXPECT_NEAR(o->transform().local_euler_angles().z, 45.0f, 0.01f);
  o->set_active(true);
  a.run_frames(15);
  ASSERT_EQ(order, (std::vector<int>{1}));
  // The chained rotation already exists but has not moved the object in the frame that created it.
  EXPECT_EQ(o->transform().local_euler_angles().z, 90.0f);
  a.run_frames(31);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(o->transform().local_euler_angles().z, 0.0f);
}

}  // namespace

namespace {

class TweenerFadeTest : public TweenerTest {};

TEST_F(TweenerFadeTest, FadeDrivesTheRenderersOwnMaterialAlpha) {
  auto shared = std::make_shared<engine::material>("shared");
  auto* o = game_object::create("o");
  auto* child = game_object::create("child", o);
  auto* r = o->add_component<engine::mesh_renderer>();
  auto* cr = child->add_component<engine::mesh_renderer>();
  auto* bystander = game_object::create("b")->add_component<engine::mesh_renderer>();
  // Both renderers share one material, so a fade that wrote to it directly would show on the
  // bystander as well.
  r->set_shared_material(shared);
  bystander->set_shared_material(shared);
  r->set_alpha(0.2f);
  tw.alpha_to(*o, 1.0f, opts(1.0f));
  a.run_frames(30);
  // Halfway from 0.2 to 1.0 is 0.6; the fade starts from the renderer's current alpha.
  EXPECT_NEAR(r->alpha(), 0.6f, 1e-3f);
  a.run_frames(30);
  EXPECT_EQ(r->alpha(), 1.0f);
  EXPECT_EQ(cr->alpha(), 1.0f);                // children only when asked
  EXPECT_EQ(bystander->alpha(), 1.0f);         // the shared material is never touched
  EXPECT_EQ(shared->alpha(), 1.0f);
  // The final argument extends the fade to the child's renderer.
  tw.alpha_to(*o, 0.0f, opts(0.5f), true);
  a.run_frames(30);
  EXPECT_EQ(r->alpha(), 0.0f);
  EXPECT_EQ(cr->alpha(), 0.0f);
}

}  // namespace

namespace {

// One frame of 1/60 s holds about 17 million passes of 1e-9 s, too many to step through one by
// one. The counted tween must complete exactly once in that single frame despite its billion round
// trips, while the endless one stays alive.
TEST_F(TweenerTest, PassesFarShorterThanAFrameNeitherHangNorRunForever) {
  auto* o = game_object::create("o");
  int done = 0;
  auto endless = opts(1e-9f);
  endless.loop = loop_type::loop;
  tw.value(*o, 0.0f, 1.0f, endless, [](float) {});
  auto counted = opts(1e-9f, [&] { ++done; });
  counted.loop = loop_type::ping_pong;
  counted.loops = 1000000000;
  tw.value(*o, 0.0f, 1.0f, counted, [](float) {});
  a.step();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tw.count(*o), 1);
}

}  // namespace
