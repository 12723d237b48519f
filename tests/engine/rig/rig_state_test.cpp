#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/rig/rig_animation.h"
#include "engine/rig/rig_graphic.h"

namespace {

using engine::app;
using engine::game_object;
using engine::rig_animation;
using engine::rig_data;
using engine::rig_event;
using engine::rig_track_entry;

struct heard {
  std::string what;  // event name, or "complete:<animation>"
  int value = 0;
  double time = 0;       // the app's scaled clock in the frame it was heard
  double prev_time = 0;  // the clock one frame earlier
};

class RigStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_data::clear_cache();
    rig = game_object::create("model")->add_component<rig_animation>("sample_hero");
    rig->state()->add_event_listener([this](const rig_track_entry&, const rig_event& e) {
      log.push_back({e.data->name, e.int_value, a.time(), prev});
    });
    rig->state()->add_complete_listener([this](const rig_track_entry& t) {
      log.push_back({"complete:" + t.animation_name(), 0, a.time(), prev});
    });
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      prev = a.time();
      a.step();
    }
  }

  app a;
  rig_animation* rig = nullptr;
  std::vector<heard> log;
  double prev = 0;
};

class RigEventTimingTest : public RigStateTest, public ::testing::WithParamInterface<float> {};

// Battle rhythm rides on these: each event is heard in the very frame in which the game clock
// reaches its time, at any game speed, and a fast frame skips none.
TEST_P(RigEventTimingTest, EventsAndCompletionLandInTheFrameTheClockReachesThem) {
  a.set_time_scale(GetParam());
  a.step();  // the component starts; the animation is set between frames
  const double start = a.time();
  rig->state()->set_animation(0, "skill", false);  // "skill" at 0.5 (value 1) and 0.9 (value 0), 1.5 long
  run(static_cast<int>(3.0f / (GetParam() / 60.0f)));
  ASSERT_EQ(log.size(), 3u);
  const double at[] = {0.5f, 0.9f, 1.5f};
  const char* what[] = {"skill", "skill", "complete:skill"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log[i].what, what[i]);
    EXPECT_LT(log[i].prev_time - start, at[i]);
    EXPECT_GE(log[i].time - start, at[i]);
  }
  EXPECT_EQ(log[0].value, 1);
  EXPECT_EQ(log[1].value, 0);
}

INSTANTIATE_TEST_SUITE_P(GameSpeeds, RigEventTimingTest, ::testing::Values(0.2f, 1.0f, 5.0f));

TEST_F(RigStateTest, FastFramesRaiseEveryEventOfEveryPassInOrderAndLoopsNeverComplete) {
  a.step();
  rig->state()->set_animation(0, "move", true);  // footsteps at 0.2 and 0.6 of a 0.8 s pass
  a.step(0.1f);
  a.set_maximum_delta_time(10.0f);
  a.step(2.0f);  // 0.1 .. 2.1: passes end at 0.8 and 1.6
  std::vector<double> times;
  for (const auto& h : log) {
    EXPECT_EQ(h.what, "footstep");
    EXPECT_EQ(h.value, 3);
  }
  EXPECT_EQ(log.size(), 5u);  // 0.2, 0.6, 1.0, 1.4, 1.8
  a.set_maximum_delta_time(1.0f / 3.0f);
  run(600);
  for (const auto& h : log) EXPECT_EQ(h.what, "footstep");
  EXPECT_FALSE(rig->state()->current(0)->is_complete());
}

TEST_F(RigStateTest, CompletionIsRaisedOncePerEntryAndAReplacedEntryFallsSilent) {
  a.step();
  auto first = rig->state()->set_animation(0, "attack", false);  // attack event at 0.45, 0.9 long
  run(20);                                                         // 0.33 s: before the event
  auto second = rig->state()->set_animation(0, "attack", false);
  EXPECT_NE(first, second);
  run(120);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].what, "attack");
  EXPECT_EQ(log[1].what, "complete:attack");
  EXPECT_TRUE(second->is_complete());
  EXPECT_FALSE(first->is_complete());
  EXPECT_EQ(rig->state()->current(0), second);  // a finished entry holds its last pose
  // Time scale 0 freezes the clock: nothing is raised.
  rig->state()->set_animation(0, "attack", false);
  rig->state()->set_time_scale(0.0f);
  run(120);
  EXPECT_EQ(log.size(), 2u);
  rig->state()->clear_tracks();
  rig->state()->set_time_scale(1.0f);
  run(120);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(rig->state()->current(0), nullptr);
}

TEST_F(RigStateTest, ListenersMayReplaceTheAnimationOrRemoveThemselvesWhileCalled) {
  a.step();
  auto& st = *rig->state();
  int removed_calls = 0;
  int self = 0;
  self = st.add_event_listener([&](const rig_track_entry&, const rig_event&) {
    ++removed_calls;
    st.remove_listener(self);
  });
  // Removes the listener after it during the same notification: that one is never called.
  int late = 0;
  st.add_event_listener([&](const rig_track_entry&, const rig_event&) { st.remove_listener(late); });
  int late_calls = 0;
  late = st.add_event_listener([&](const rig_track_entry&, const rig_event&) { ++late_calls; });
  // On the first skill event another animation starts: the old entry's second event must not
  // follow.
  st.add_event_listener([&](const rig_track_entry& e, const rig_event&) {
    if (e.animation_name() == "skill") st.set_animation(0, "damage", false);
  });
  st.set_animation(0, "skill", false);
  run(120);
  EXPECT_EQ(removed_calls, 1);
  EXPECT_EQ(late_calls, 0);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].what, "skill");
  EXPECT_EQ(log[1].what, "complete:damage");
}

TEST_F(RigStateTest, RebindingTheModelFromAListenerEndsTheOldStateSafely) {
  a.step();
  int heard_after = 0;
  bool rebound = false;
  rig->state()->add_event_listener([&](const rig_track_entry&, const rig_event&) {
    if (rebound) {
      ++heard_after;
      return;
    }
    rebound = true;
    rig->set_model("sample_monster");  // frees nothing the running update still needs
  });
  rig->state()->set_animation(0, "skill", false);
  run(120);
  EXPECT_EQ(heard_after, 0);
  EXPECT_EQ(log.size(), 1u);  // the first skill event, heard before the rebinding listener ran
  EXPECT_TRUE(rig->state()->data()->find_animation("defense"));
}

TEST_F(RigStateTest, CompleteLoopingRaisesTheFirstPassOnlyAndUnknownAnimationsAreRefused) {
  a.step();
  auto& st = *rig->state();
  EXPECT_EQ(st.set_animation(0, "fly", true), nullptr);
  EXPECT_EQ(st.set_animation(-1, "idle", true), nullptr);
  st.set_complete_looping(true);
  auto e = st.set_animation(0, "idle", true);
  run(60 * 5);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].what, "complete:idle");
  EXPECT_TRUE(e->is_complete());
  EXPECT_NEAR(e->track_time(), 5.0, 1e-3);
}

TEST_F(RigStateTest, AnInactiveModelStandsStill) {
  a.step();
  rig->state()->set_animation(0, "attack", false);
  rig->game_obj().set_active(false);
  run(120);
  EXPECT_TRUE(log.empty());
  rig->game_obj().set_active(true);
  run(120);
  EXPECT_EQ(log.size(), 2u);
}

}  // namespace

namespace {

TEST(RigGraphicTest, AScreenModelPlaysOnTheGameClockAndTintsThroughItsColour) {
  rig_data::clear_cache();
  app a;
  auto* g = game_object::create("figure")->add_component<engine::rig_graphic>("sample_monster");
  a.step();
  int attacks = 0, completions = 0;
  g->state()->add_event_listener([&](const rig_track_entry&, const rig_event& e) { attacks += e.data->name == "attack"; });
  g->state()->add_complete_listener([&](const rig_track_entry&) { ++completions; });
  g->state()->set_animation(0, "attack", false);  // event at 0.4, 0.8 long
  a.set_time_scale(2.0f);
  a.run_frames(12);  // 0.4 s of game time
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(completions, 0);
  a.run_frames(12);
  EXPECT_EQ(completions, 1);
  g->set_color(engine::color{1, 0, 0, 0.5f});
  EXPECT_EQ(g->get_color().a, 0.5f);
  EXPECT_TRUE(g->skeleton()->find_bone("hit"));
}

}  // namespace
