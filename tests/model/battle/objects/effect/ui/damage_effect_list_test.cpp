// Damage numbers: styled by damage type, placed over the unit with their jitter and depth cycle,
// pooled last in, first out, and the life of one number (bounce, hold, fade) on scaled time.
#include "src/model/battle/objects/effect/ui/damage_effect_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/templates.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/game_random.h"
#include "src/framework/core/util_mgr.h"
#include "tests/model/battle/battle_fixture.h"

namespace {

using ns_effect::damage_effect;
using ns_effect::damage_effect_list;
using dtype = ns_unit::unit_enum::damage_type;
using team = ns_team::team_enum::team_type;

// Key under which SetUp registers the template and TearDown removes it; the two must agree, or the
// template would outlive the test.
constexpr const char* NUMBER_PATH = "prefab/effect/damage_string";

class DamageEffectListTest : public battle_fixture {
 protected:
  void SetUp() override {
    battle_fixture::SetUp();
    // The number and the text it writes to sit on the same object, and the link is set here, so
    // every instance made from the template has its own text.
    engine::templates::add(NUMBER_PATH, [](engine::game_object& root) {
      root.add_component<damage_effect>()->set_txt(root.add_component<engine::ui::text>());
    });
    auto* scene = engine::game_object::create("battle");
    auto* prefab = engine::templates::instantiate(NUMBER_PATH, scene);
    // The template object stands in the scene itself, so it is switched off to keep it from
    // showing as a number.
    prefab->set_active(false);
    list_ = scene->add_component<damage_effect_list>();
    list_->set_prefab_effect(prefab->get_component<damage_effect>());
    unit_ = make_unit(team::ENEMY_TEAM, 1, 1.0f, 2.0f, 4.0f, 1.0f);
  }
  // Some tests turn damage numbers off or pause the battle. Both flags live in a singleton, so
  // they are restored here even when a failed ASSERT has left the test early.
  void TearDown() override {
    engine::templates::remove(NUMBER_PATH);
    game_info_mgr::instance().set_use_damage(true);
    game_info_mgr::instance().set_is_pause(false);
    battle_fixture::TearDown();
  }
  static ns_effect::effect_mgr& mgr() { return ns_effect::effect_mgr::instance(); }
  // New numbers are added at the back, so this is the one shown latest, or null when nothing is
  // showing.
  damage_effect* last() const { return list_->items().empty() ? nullptr : list_->items().back().get(); }

  damage_effect_list* list_ = nullptr;
  test_unit* unit_ = nullptr;
};

TEST_F(DamageEffectListTest, TheDamageTypePicksColourAndScales) {
  const engine::color yellow = util_mgr::instance().convert_color_using_string("#FAED4E", {});
  struct row {
    dtype type;
    engine::color color;
    // Scale at the start of the bounce and the scale it settles at.
    float from, to;
  };
  const std::vector<row> rows = {
      {dtype::CRITICAL, {1, 0, 0, 1}, 3.5f, 1.5f},
      {dtype::SKILL, {1, 0, 1, 1}, 4.0f, 2.0f},
      {dtype::SKILL_DPS, {0.5f, 0.5f, 0.5f, 1}, 3.5f, 1.5f},
      {dtype::HEAL, {1, 235.0f / 255, 4.0f / 255, 1}, 3, 1},
      {dtype::NORMAL, yellow, 3, 1},
      {dtype::NONE, yellow, 3, 1},
  };
  // Earlier numbers may still be showing when the next is requested, which is why each turn reads
  // the newest one. NORMAL and NONE share the yellow style.
  for (const row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.type));
    ASSERT_TRUE(mgr().dispatch_make_damage_string(unit_, r.type, "123"));
    damage_effect* n = last();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->txt()->get_text(), "123");
    EXPECT_EQ(n->color(), r.color);
    EXPECT_FLOAT_EQ(n->transform().local_scale().x, r.from);
    EXPECT_EQ(n->current_state(), damage_effect::state::SCALE_TWEEN);
    frames(12);  // the 0.15 s bounce
    EXPECT_FLOAT_EQ(n->transform().local_scale().y, r.to);
    EXPECT_EQ(n->current_state(), damage_effect::state::READY);
  }
}

TEST_F(DamageEffectListTest, NumbersStandOverTheBodyWithJitterAndStepInDepth) {
  // A fixed seed gives the same jitter on every run, so a failure can be repeated.
  game_random::instance().seed(11);
  // Feet at (4, 1), body 2 high: 0.7 above its top, moved by up to 0.3 either way.
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(list_->show_item(unit_, engine::color{1, 1, 1, 1}, std::string("9")));
    const engine::vec3 p = last()->transform().local_position();
    EXPECT_NEAR(p.x, 4.0f, 0.3f + 1e-5f);
    // The feet at 1, plus the height of 2, plus 0.7 make 3.7.
    EXPECT_NEAR(p.y, 3.7f, 0.3f + 1e-5f);
  }
  // In 32-bit steps of 0.01 the depth passes -7 after 700 numbers: the 701st is at 0 again.
  list_->reset();
  // A separate list, because list_ has already stepped its depth for the 50 numbers above and
  // would not start at 0.
  damage_effect_list fresh;
  std::vector<float> depth;
  for (int i = 0; i < 702; ++i) {
    // The depth is read before it is stepped, so depth[i] is the value after i steps: depth[1] is
    // -0.01 and depth[699] is about -6.99, the last before the wrap.
    depth.push_back(fresh.current_pos_z());
    fresh.refresh_pos_z();
  }
  EXPECT_EQ(depth[0], 0.0f);
  EXPECT_FLOAT_EQ(depth[1], -0.01f);
  EXPECT_LT(depth[699], -6.98f);
  EXPECT_EQ(depth[700], 0.0f);
  EXPECT_FLOAT_EQ(depth[701], -0.01f);
  // The position form is neither jittered nor stepped.
  const float z = list_->current_pos_z();
  ASSERT_TRUE(mgr().dispatch_make_damage_string(engine::vec2{1.0f, 2.0f}, engine::color{1, 1, 1, 1}, 42));
  EXPECT_EQ(last()->transform().local_position(), (engine::vec3{1.0f, 2.0f, 0.0f}));
  EXPECT_EQ(last()->txt()->get_text(), "42");
  EXPECT_EQ(list_->current_pos_z(), z);
}

TEST_F(DamageEffectListTest, RefusalsTakeNothingFromThePool) {
  // Shows one number and resets, which leaves exactly one object in the pool. The refusals below
  // must leave that count at 1.
  ASSERT_TRUE(list_->show_item(unit_, dtype::NORMAL, "1"));
  list_->reset();
  ASSERT_EQ(list_->pool()->count(), 1);
  EXPECT_FALSE(list_->show_item(unit_, dtype::NORMAL, ""));
  EXPECT_FALSE(list_->show_item(nullptr, dtype::NORMAL, "1"));
  game_info_mgr::instance().set_use_damage(false);
  EXPECT_FALSE(list_->show_item(unit_, dtype::NORMAL, "1"));
  EXPECT_FALSE(list_->show_item(engine::vec2{}, engine::color{}, 5));
  EXPECT_EQ(list_->pool()->count(), 1);
  EXPECT_TRUE(list_->items().empty());
  // With no template a new number cannot be built, so the next request can succeed only by taking
  // the pooled object.
  list_->set_prefab_effect(nullptr);
  game_info_mgr::instance().set_use_damage(true);
  ASSERT_TRUE(list_->show_item(unit_, dtype::NORMAL, "1"));   // the pooled one
  EXPECT_FALSE(list_->show_item(unit_, dtype::NORMAL, "2"));  // none left and no template
}

TEST_F(DamageEffectListTest, ANumberHoldsFadesAndReturnsToThePoolWhichReusesTheLastFirst) {
  ASSERT_TRUE(list_->show_item(unit_, dtype::NORMAL, "7"));
  damage_effect* n = last();
  // The comma operator runs the 12 frames first and reads the height afterwards, so start_y is
  // taken when the bounce is over.
  const float start_y = (frames(12), n->transform().local_position().y);
  frames(12);  // 0.2 s hold
  ASSERT_EQ(n->current_state(), damage_effect::state::ALPHA_TWEEN);
  // Paused, the fade stands still and resumes where it stopped.
  frames(6);
  const float alpha = n->color().a;
  EXPECT_LT(alpha, 1.0f);
  game_info_mgr::instance().set_is_pause(true);
  frames(10);
  EXPECT_FLOAT_EQ(n->color().a, alpha);
  game_info_mgr::instance().set_is_pause(false);
  frames(30);
  EXPECT_EQ(n->current_state(), damage_effect::state::IDLE);
  EXPECT_FALSE(n->game_obj().active_self());
  // The number climbs by 0.2 in all after the bounce, and the pause in the middle adds nothing to
  // it.
  EXPECT_NEAR(n->transform().local_position().y, start_y + 0.2f, 1e-4f);
  EXPECT_TRUE(list_->items().empty());
  EXPECT_EQ(list_->pool()->count(), 1);

  // Two showing, reset: both pooled and hidden; the next request takes the one pushed last.
  ASSERT_TRUE(list_->show_item(unit_, dtype::NORMAL, "1"));
  // The first request used up the pooled object, so this one is built from the template and the
  // pool stays empty. On reset it is pushed last, which is why the next request gets it back.
  ASSERT_TRUE(list_->show_item(unit_, dtype::NORMAL, "2"));
  damage_effect* second = last();
  EXPECT_EQ(list_->pool()->count(), 0);
  ASSERT_TRUE(mgr().dispatch_reset_damage_string());
  EXPECT_TRUE(list_->items().empty());
  EXPECT_EQ(list_->pool()->count(), 2);
  EXPECT_FALSE(second->game_obj().active_self());
  ASSERT_TRUE(list_->show_item(unit_, dtype::NORMAL, "3"));
  EXPECT_EQ(last(), second);
  EXPECT_EQ(second->current_state(), damage_effect::state::SCALE_TWEEN);
  // One number is showing, so a first reset has work to do, but a second one straight after finds
  // nothing and must report false.
  EXPECT_FALSE(list_->reset() && list_->reset());
}

}  // namespace
