#include "src/model/battle/objects/effect/ui/effect_list.h"
#include "src/model/battle/objects/effect/util_effect_info.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/model/battle/objects/effect/effect_mgr.h"
#include "tests/model/battle/battle_fixture.h"

namespace {

using type = ns_effect::effect_enum::type;

class effect_list_test : public battle_fixture {
 protected:
  void SetUp() override {
    battle_fixture::SetUp();
    for (const char* file : {"miss", "thunder", "bomb1", "talk_icon", "skill_symbol"}) add_effect_template(file);
    list_ = engine::game_object::create("battle")->add_component<ns_effect::effect_list>();
  }
  ns_effect::effect_mgr& mgr() { return ns_effect::effect_mgr::instance(); }
  bool request(type t, float cx = 0.0f, float cy = 0.0f, engine::vec2 scale = {}, engine::game_object* parent = nullptr,
               bool loop = false, float delay = 0.0f) {
    return mgr().dispatch_make(t, cx, cy, 0.5f, 1.0f, delay, scale, parent, loop);
  }
  ns_effect::effect_abstract* last() { return list_->items().empty() ? nullptr : list_->items().back().get(); }
  int showing(type t) {
    int n = 0;
    for (const auto& r : list_->items()) n += r && r->type() == t ? 1 : 0;
    return n;
  }

  ns_effect::effect_list* list_ = nullptr;
};

// MISS lays its own bottom centre (anchor) on the top centre (show position) of the target.
TEST_F(effect_list_test, placed_by_the_table_anchors) {
  ASSERT_TRUE(request(type::MISS, 0.0f, 1.0f));
  EXPECT_EQ(list_->count(), 0);  // its template loads
  frames(1);
  ns_effect::effect_abstract* miss = last();
  ASSERT_NE(miss, nullptr);
  EXPECT_EQ(miss->type(), type::MISS);
  EXPECT_EQ(miss->transform().position(), (engine::vec3{0.0f, 2.0f, 0.0f}));
  EXPECT_EQ(miss->model_obj()->transform().local_position(), (engine::vec3{0.0f, 1.0f, 0.0f}));
  EXPECT_EQ(miss->transform().local_scale(), (engine::vec3{1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(miss->model()->current_ani_name(), "normal");

  ASSERT_TRUE(request(type::THUNDER, 2.0f, 0.0f, {0.0f, 2.0f}));
  frames(1);
  EXPECT_EQ(last()->transform().local_scale(), (engine::vec3{1.0f, 2.0f, 1.0f}));
  EXPECT_EQ(last()->transform().position(), (engine::vec3{2.0f, -1.0f, 0.0f}));  // bottom centre
}

// Two at once make two objects; both end after one "normal" (frozen while paused) and go back
// to the pool, and the next request takes the one that ended last.
TEST_F(effect_list_test, ended_effects_are_pooled_and_reused_latest_first) {
  ASSERT_TRUE(request(type::BOMB1));
  ASSERT_TRUE(request(type::BOMB1));
  frames(1);
  ASSERT_EQ(showing(type::BOMB1), 2);
  ns_effect::effect_abstract* second = last();
  game_info_mgr::instance().set_is_pause(true);
  frames(60);
  EXPECT_EQ(list_->count(), 2);
  game_info_mgr::instance().set_is_pause(false);
  frames(35);
  EXPECT_EQ(list_->count(), 0);
  EXPECT_EQ(list_->pool()->count(), 2);
  EXPECT_FALSE(second->game_obj().active_self());
  ASSERT_TRUE(request(type::BOMB1, 4.0f, 0.0f));  // at once, from the pool
  EXPECT_EQ(last(), second);
  EXPECT_TRUE(second->game_obj().active_self());
  EXPECT_EQ(second->transform().position(), (engine::vec3{4.0f, 0.0f, 0.0f}));
}

TEST_F(effect_list_test, removal_by_type_and_looping_effects) {
  ASSERT_TRUE(request(type::THUNDER));
  ASSERT_TRUE(request(type::BOMB1));
  ASSERT_TRUE(request(type::TALK_ICON, 0.0f, 0.0f, {}, nullptr, true));
  frames(1);
  ASSERT_EQ(list_->count(), 3);
  ASSERT_TRUE(mgr().dispatch_remove(type::THUNDER));
  EXPECT_EQ(showing(type::THUNDER), 0);
  EXPECT_EQ(showing(type::BOMB1), 1);
  EXPECT_EQ(list_->pool()->count(), 1);
  frames(120);  // a looping effect never ends by itself
  EXPECT_EQ(showing(type::TALK_ICON), 1);
  EXPECT_EQ(showing(type::BOMB1), 0);
  ASSERT_TRUE(mgr().dispatch_remove(type::TALK_ICON));
  EXPECT_EQ(list_->count(), 0);

  ASSERT_TRUE(request(type::TALK_ICON, 0.0f, 0.0f, {}, nullptr, true));
  ASSERT_TRUE(request(type::MISS));
  frames(1);
  ASSERT_TRUE(mgr().dispatch_remove(type::NONE));
  EXPECT_EQ(list_->count(), 0);
  EXPECT_FALSE(list_->reset_all());
  EXPECT_FALSE(list_->reset_using_type(type::MISS));
}

// A removal while a template loads stops that effect from appearing (a looping one would
// otherwise never end); a removal of another type leaves it be.
TEST_F(effect_list_test, removal_cancels_effects_still_loading) {
  ASSERT_TRUE(request(type::TALK_ICON, 0.0f, 0.0f, {}, nullptr, true));
  ASSERT_TRUE(request(type::MISS));
  ASSERT_TRUE(request(type::THUNDER));
  EXPECT_EQ(list_->factory()->pending_count(), 3);
  mgr().dispatch_remove(type::TALK_ICON);
  EXPECT_EQ(list_->factory()->pending_count(), 2);
  frames(1);
  EXPECT_EQ(showing(type::TALK_ICON), 0);
  EXPECT_EQ(showing(type::MISS), 1);

  ASSERT_TRUE(request(type::BOMB1));
  mgr().dispatch_remove(type::NONE);
  frames(2);
  EXPECT_EQ(list_->count(), 0);
  EXPECT_EQ(list_->factory()->pending_count(), 0);
}

TEST_F(effect_list_test, an_effect_rides_on_its_parent) {
  auto* u = engine::game_object::create("unit");
  u->transform().set_position({1.0f, 0.0f, 0.0f});
  ASSERT_TRUE(request(type::SKILL_SYMBOL, 1.0f, 1.0f, {}, u));
  frames(1);
  ns_effect::effect_abstract* symbol = last();
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->game_obj().parent(), u);
  EXPECT_EQ(symbol->transform().position(), (engine::vec3{1.0f, 2.0f, 0.0f}));
  u->transform().set_position({6.0f, 0.0f, 0.0f});
  EXPECT_EQ(symbol->transform().position(), (engine::vec3{6.0f, 2.0f, 0.0f}));

  // A parent gone before the template arrives drops the request.
  auto* gone = engine::game_object::create("gone");
  ASSERT_TRUE(request(type::THUNDER, 0.0f, 0.0f, {}, gone));
  gone->destroy();
  frames(2);
  EXPECT_EQ(showing(type::THUNDER), 0);
}

TEST_F(effect_list_test, nothing_is_made_while_effects_are_off) {
  ASSERT_TRUE(request(type::BOMB1, 0.0f, 0.0f, {}, nullptr, false, 0.2f));
  game_info_mgr::instance().set_use_effect(false);
  frames(30);
  EXPECT_EQ(list_->count(), 0);
  EXPECT_EQ(list_->factory()->pending_count(), 0);
  game_info_mgr::instance().set_use_effect(true);
  // Without a template row, a template or its component nothing shows either (the game's own
  // flare template taken away).
  engine::templates::add("prefab/effect/bomb2", [](engine::game_object&) {});
  engine::templates::remove("prefab/effect/" + ns_effect::util_effect_info().get_item(type::PINK_FLARE)->filename());
  EXPECT_FALSE(list_->make_item(type::DUST1, 0, 0, 1, 1, {}, nullptr, false));
  ASSERT_TRUE(request(type::BOMB2));
  ASSERT_TRUE(request(type::PINK_FLARE));
  frames(2);
  EXPECT_EQ(list_->count(), 0);
  EXPECT_EQ(list_->factory()->pending_count(), 0);
}

// An effect that is made to play another animation ends after one "normal" following it.
TEST_F(effect_list_test, another_animation_is_followed_by_one_normal) {
  add_effect_template("heal_miu", INTRO_EFFECT_RIG);
  ASSERT_TRUE(request(type::HEAL_MIU));
  frames(1);
  ns_effect::effect_abstract* heal = last();
  ASSERT_TRUE(heal->play_ani("intro", false));
  frames(15);
  EXPECT_EQ(heal->model()->current_ani_name(), "normal");
  EXPECT_EQ(list_->count(), 1);
  frames(35);
  EXPECT_EQ(list_->count(), 0);
}

}  // namespace
