#include "src/features/tutorial/tutorial_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "src/main/composition_root.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/timer.h"

namespace {

using ns_tutorial::tutorial_enum;
using ns_tutorial::tutorial_mgr;

// A running app with the persistent timer, and the tutorial back at a new manager's state.
class TutorialMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tutorial_mgr::instance().reset_for_test();
    app_ = std::make_unique<engine::app>();
    // The hub reaches the tutorial through the gate the content registers.
    tenthwave::composition_root::register_content(*app_);
    timer_ = engine::game_object::create("timer")->add_component<ns_timer::timer>();
  }
  void TearDown() override {
    app_.reset();
    engine::templates::clear();
    tutorial_mgr::instance().reset_for_test();
  }

  std::unique_ptr<engine::app> app_;
  ns_timer::timer* timer_ = nullptr;
};

TEST_F(TutorialMgrTest, NothingPlaysAndEndingTwiceIsRefused) {
  int tutorial_steps = 0;
  ASSERT_TRUE(timer_->start(ns_timer::timer_enum::type::TUTORIAL, 2, [&](const obj_list&) { ++tutorial_steps; },
                            nullptr, true));

  auto& mgr = tutorial_mgr::instance();
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::state::NONE);
  EXPECT_FALSE(mgr.is_playing({tutorial_enum::index::NONE}));
  EXPECT_FALSE(mgr.is_playing_goods_hide());
  EXPECT_FALSE(mgr.skip_confirm());

  struct listener {
    int ends = 0;
    tutorial_enum::index last = tutorial_enum::index::CARD_FREE;
    void on_end(tutorial_enum::index i, bool skip) {
      ++ends;
      last = i;
      EXPECT_TRUE(skip);
    }
  } l;
  // The talk icon over a speaking unit is taken away with the tutorial.
  struct remover {
    std::vector<ns_effect::effect_enum::type> removed;
    void on(ns_effect::effect_enum::type t) { removed.push_back(t); }
  } effects;
  ns_effect::effect_mgr::instance().event_remove.add(&effects, &remover::on);
  mgr.event_end.add(&l, &listener::on_end);
  EXPECT_TRUE(mgr.end(true));
  EXPECT_FALSE(mgr.end(true));
  mgr.event_end.remove(&l, &listener::on_end);
  ns_effect::effect_mgr::instance().event_remove.remove(&effects, &remover::on);
  EXPECT_EQ(effects.removed, std::vector<ns_effect::effect_enum::type>{ns_effect::effect_enum::type::TALK_ICON});
  EXPECT_EQ(l.ends, 1);
  EXPECT_EQ(l.last, tutorial_enum::index::NONE);
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::state::END);
  app_->run_frames(3);
  EXPECT_EQ(tutorial_steps, 0);  // the pending step advance was dropped

  // The hub asks the tutorial whether to force-hide the goods bar: no tutorial, no forcing.
  struct goods {
    bool visible = false;
    void on(bool v, bool) { visible = v; }
  } g;
  game_event_mgr::instance().event_goods_visible.add(&g, &goods::on);
  EXPECT_TRUE(game_event_mgr::instance().dispatch_goods_visible(true, false));
  game_event_mgr::instance().event_goods_visible.remove(&g, &goods::on);
  EXPECT_TRUE(g.visible);
}

}  // namespace
