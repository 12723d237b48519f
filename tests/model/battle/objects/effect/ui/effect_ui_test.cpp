#include "src/model/battle/objects/effect/ui/effect_ui.h"

#include <gtest/gtest.h>

#include "engine/rig/rig_graphic.h"
#include "tests/model/battle/battle_fixture.h"

namespace {

class effect_ui_test : public battle_fixture {
 protected:
  // A screen effect whose graphic gets its skeleton only later, as a slow asset would.
  ns_effect::effect_ui* make(bool in_auto_use) {
    auto* obj = engine::game_object::create("effect_ui");
    obj->set_active(false);
    graphic_ = engine::game_object::create("model", obj)->add_component<engine::rig_graphic>();
    auto* e = obj->add_component<ns_effect::effect_ui>();
    e->set_model_obj(graphic_);
    e->set_auto_use(in_auto_use);
    obj->set_active(true);
    return e;
  }
  engine::rig_graphic* graphic_ = nullptr;
};

// It waits for its graphic, plays "normal" once at 1 / game speed (so it lasts as long on
// screen at any speed) and hides itself at the end.
TEST_F(effect_ui_test, plays_once_when_its_graphic_is_ready_then_hides) {
  game_info_mgr::instance().set_game_speed(2.0f);
  ns_effect::effect_ui* e = make(true);
  frames(3);
  EXPECT_EQ(e->model(), nullptr);
  graphic_->set_model(EFFECT_RIG);
  frames(1);
  ASSERT_NE(e->model(), nullptr);
  EXPECT_FLOAT_EQ(e->model()->speed(), 0.5f);
  EXPECT_EQ(e->model()->current_ani_name(), "normal");
  EXPECT_FALSE(e->model()->raycast_target());
  frames(20);  // 0.5 s of animation at half speed on a doubled clock: 30 frames
  EXPECT_TRUE(e->game_obj().active_self());
  frames(20);
  EXPECT_FALSE(e->game_obj().active_self());
}

TEST_F(effect_ui_test, without_auto_use_it_stays_hidden) {
  graphic_ = nullptr;
  ns_effect::effect_ui* e = make(false);
  graphic_->set_model(EFFECT_RIG);
  frames(1);
  ASSERT_NE(e->model(), nullptr);
  EXPECT_FALSE(e->game_obj().active_self());
  EXPECT_TRUE(e->show());
  EXPECT_TRUE(e->game_obj().active_self());
}

// After 100 frames without a skeleton it gives up waiting: nothing binds later.
TEST_F(effect_ui_test, gives_up_after_a_hundred_frames) {
  ns_effect::effect_ui* e = make(true);
  frames(101);
  graphic_->set_model(EFFECT_RIG);
  frames(5);
  EXPECT_EQ(e->model(), nullptr);
  EXPECT_FALSE(e->show());
  EXPECT_FALSE(e->hide());
  EXPECT_TRUE(e->game_obj().active_self());
}

}  // namespace
