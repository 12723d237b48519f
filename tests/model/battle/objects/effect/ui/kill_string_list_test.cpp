// Kill counters: colour and size by count, the pop, hold and fade sequence riding on the unit,
// and the pool.
#include "src/model/battle/objects/effect/ui/kill_string_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/resources/templates.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "tests/model/battle/battle_fixture.h"

namespace {

using ns_effect::kill_string;
using ns_effect::kill_string_list;
using team = ns_team::team_enum::team_type;

constexpr const char* COUNTER_PATH = "prefab/effect/kill_string";

// Builds a small scene by hand: a counter template, an inactive prefab copy for the list to make
// items from, and one enemy unit for counters to ride on. The scene stays inactive until the list
// has its prefab, so it is not switched on half wired.
class KillStringListTest : public battle_fixture {
 protected:
  void SetUp() override {
    battle_fixture::SetUp();
    engine::templates::add(COUNTER_PATH, [](engine::game_object& root) {
      root.add_component<kill_string>()->set_txt(root.add_component<engine::ui::text>());
    });
    auto* scene = engine::game_object::create("battle");
    scene->set_active(false);
    auto* prefab = engine::templates::instantiate(COUNTER_PATH, scene);
    prefab->set_active(false);
    list_ = scene->add_component<kill_string_list>();
    list_->set_prefab_effect(prefab->get_component<kill_string>());
    scene->set_active(true);
    unit_ = make_unit(team::ENEMY_TEAM, 1, 1.0f, 2.0f, 4.0f, 0.0f);
  }
  void TearDown() override {
    engine::templates::remove(COUNTER_PATH);
    // The switch sits in a singleton that outlives the test, so it is put back here; left off,
    // counters would be refused in whatever runs next.
    game_info_mgr::instance().set_use_damage(true);
    battle_fixture::TearDown();
  }
  // The counter riding on the unit.
  kill_string* counter() const {
    // A shown counter is a child of the unit's transform, so the children are searched for the
    // first one carrying the component; null means none is riding.
    for (engine::transform* child : unit_->transform().children()) {
      if (auto* k = child->game_obj().get_component<kill_string>()) return k;
    }
    return nullptr;
  }

  kill_string_list* list_ = nullptr;
  test_unit* unit_ = nullptr;
};

TEST_F(KillStringListTest, CountsSetColourTextAndSize) {
  const engine::color red{1, 0, 0, 1};
  const engine::color teal = util_mgr::instance().convert_color_using_string("#00c8bd", red);
  // If the hex string came back as red, the second argument, the rows from 10 up could no longer
  // tell the two colours apart.
  ASSERT_NE(teal, red);
  struct row {
    int count;
    engine::color color;
    float size;
  };
  // Size is 0.8 plus 0.05 per kill, held between 0.8 and 2.0: 3 gives 0.95, 24 gives 0.8 + 1.2 =
  // 2.0 and 100 stays there, while -3 is sized like 0. The colour switches at 10.
  const std::vector<row> rows = {{-3, red, 0.8f}, {0, red, 0.8f},   {1, red, 0.85f},  {3, red, 0.95f},
                                 {9, red, 1.25f}, {10, teal, 1.3f}, {24, teal, 2.0f}, {100, teal, 2.0f}};
  kill_string* k = list_->make_item();
  ASSERT_NE(k, nullptr);
  for (const row& r : rows) {
    SCOPED_TRACE(r.count);
    ASSERT_TRUE(k->reset({0.0f, 0.0f}, r.count));
    EXPECT_EQ(k->txt()->get_text(), std::to_string(r.count) + "KILL");
    EXPECT_EQ(k->txt()->get_color(), r.color);
    EXPECT_FLOAT_EQ(k->font_scale(), r.size);
  }
}

TEST_F(KillStringListTest, ACounterPopsSettlesHoldsAndFadesOverTheUnit) {
  ASSERT_TRUE(ns_effect::effect_mgr::instance().dispatch_make_kill_string(unit_, 3));
  kill_string* k = counter();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->transform().local_position(), (engine::vec3{0.0f, 2.2f, 0.0f}));
  EXPECT_EQ(k->transform().local_scale(), (engine::vec3{0.0f, 0.0f, 0.0f}));
  frames(6);  // 0.1 s: the peak
  // The peak is 0.5 above the settled size, which is 0.95 for 3 kills, hence 1.45.
  EXPECT_NEAR(k->transform().local_scale().x, 1.45f, 1e-4f);
  frames(6);  // settled
  EXPECT_NEAR(k->transform().local_scale().x, 0.95f, 1e-4f);
  unit_->set_x(10.0f);  // it rides along
  EXPECT_FLOAT_EQ(k->transform().position().x, 10.0f);
  // At 60 frames a second, 24 frames make up 0.4 s; the 25th steps past the hold.
  frames(25);  // the 0.4 s hold, then the fade starts
  ASSERT_TRUE(k->is_playing_alpha_ani());
  EXPECT_EQ(k->hide_color(), (engine::color{1, 0, 0, 0}));
  // Paused, the fade stands still.
  frames(10);
  const float alpha = k->txt()->get_color().a;
  EXPECT_LT(alpha, 1.0f);
  game_info_mgr::instance().set_is_pause(true);
  frames(10);
  EXPECT_FLOAT_EQ(k->txt()->get_color().a, alpha);
  game_info_mgr::instance().set_is_pause(false);
  frames(130);
  EXPECT_FALSE(k->is_playing());
  EXPECT_FALSE(k->game_obj().active_self());
  // The finished counter is back in the pool without the test pushing it.
  EXPECT_EQ(list_->pool()->count(), 1);
  // The next request takes it back.
  ASSERT_TRUE(list_->show_item(unit_, 12));
  EXPECT_EQ(list_->pool()->count(), 0);
  EXPECT_TRUE(k->game_obj().active_self());
  EXPECT_EQ(k->txt()->get_text(), "12KILL");
}

TEST_F(KillStringListTest, RefusedWhileDamageNumbersAreOff) {
  kill_string* k = list_->make_item();
  ASSERT_TRUE(list_->push_item(k));
  game_info_mgr::instance().set_use_damage(false);
  EXPECT_FALSE(list_->show_item(unit_, 1));
  EXPECT_EQ(list_->pool()->count(), 1);
  game_info_mgr::instance().set_use_damage(true);
  EXPECT_FALSE(list_->show_item(nullptr, 1));
  EXPECT_TRUE(list_->show_item(unit_, 1));
  // The one pooled counter was taken by the call above, so the next request needs a new one, and
  // there is no prefab left to make it from.
  list_->set_prefab_effect(nullptr);
  EXPECT_FALSE(list_->show_item(unit_, 1));
}

}  // namespace
