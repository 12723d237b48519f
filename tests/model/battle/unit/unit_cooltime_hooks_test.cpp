// What a unit's cooldown ends and seconds do to it: stacked buffs keep their icon until the
// last one ends, damage over time ticks each second with its ratio, timed life and the flash end
// through the dispatch, and nothing happens while no game runs.
#include <gtest/gtest.h>

#include <memory>

#include "engine/rig/rig_animation.h"
#include "src/model/battle/objects/buff/buff_shield.h"
#include "src/model/battle/objects/cooltime/cooltime.h"
#include "src/model/battle/unit/hurt_dps_data.h"
#include "src/model/battle/unit/ui_scene.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/infinity_number.h"
#include "tests/model/battle/unit/template_fixture.h"

namespace {

using number = lib_infinity_number::infinity_number;
using buff = ns_buff::buff_enum::index;

class unit_cooltime_hooks_test : public template_fixture {
 protected:
  // A poison of that length whose icon shows, as the buff rules lay it.
  static int poison(ns_unit::unit* in_unit, float in_duration) {
    const int id = in_unit->add_cooltime(cool::BUFF_POISON, in_duration, true, false, true, false, false);
    in_unit->buff_show(buff::POISON, 0.0f);
    return id;
  }
};

TEST_F(unit_cooltime_hooks_test, stacked_buffs_keep_their_icon_until_the_last_one_ends) {
  enter_battle();
  add_icon_template("poison");
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  ASSERT_TRUE(u->set_state_idle_cooltime());
  poison(u, 1.0f);
  frames(1);
  ASSERT_NE(u->buff_get(buff::POISON), nullptr);
  poison(u, 2.0f);
  step({u}, 9);  // the first ends
  ASSERT_EQ(u->brain()->cooltime()->get_use_count(cool::BUFF_POISON), 1);
  ASSERT_NE(u->buff_get(buff::POISON), nullptr);
  EXPECT_FALSE(u->buff_get(buff::POISON)->is_hiding());
  step({u}, 8);  // the second ends
  EXPECT_FALSE(u->is_exist_cooltime(cool::BUFF_POISON));
  ns_buff::buff_abstract* icon = u->buff_get(buff::POISON);
  EXPECT_TRUE(icon == nullptr || icon->is_hiding());
  // Curing early takes every entry off at once.
  poison(u, 5.0f);
  poison(u, 5.0f);
  EXPECT_TRUE(u->recover_status(buff::POISON));
  EXPECT_FALSE(u->is_exist_cooltime(cool::BUFF_POISON));
  EXPECT_FALSE(u->recover_status(buff::POISON));
  EXPECT_FALSE(u->recover_status(buff::NONE));
}

TEST_F(unit_cooltime_hooks_test, damage_over_time_ticks_each_second_with_its_ratio) {
  enter_battle();
  test_unit* weak = make_ready(team::MY_TEAM, 3001);
  test_unit* strong = make_ready(team::MY_TEAM, 3002);
  const number attack(10.0f);
  for (auto [u, ratio] : {std::pair{weak, 1.0f}, std::pair{strong, 1.5f}}) {
    ASSERT_TRUE(u->set_state_idle_cooltime());
    const int id = u->add_cooltime(cool::BUFF_POISON, 3.5f, true, false, true, false, false);
    ASSERT_TRUE(u->data()->add_hurt_dps_item(
        id, std::make_shared<ns_unit::hurt_dps_data>(&attack, ratio, buff::POISON, kind::MONSTER, 2, nullptr)));
  }
  step({weak, strong}, 8);  // one second: one tick each
  const float weak_loss = 100.0f - hp_of(weak);
  const float strong_loss = 100.0f - hp_of(strong);
  EXPECT_GT(weak_loss, 0.0f);
  EXPECT_NEAR(strong_loss / weak_loss, 1.5f, 0.05f);
  step({weak, strong}, 8);
  EXPECT_NEAR(100.0f - hp_of(weak), 2.0f * weak_loss, 0.3f);
  // An id without a source, a negative id or a dead unit takes no tick.
  EXPECT_FALSE(weak->hurt_using_dps(12345));
  EXPECT_FALSE(weak->hurt_using_dps(-1));
}

TEST_F(unit_cooltime_hooks_test, nothing_happens_at_a_cooldown_end_while_no_game_runs) {
  enter_battle();
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  ASSERT_TRUE(u->set_state_idle_cooltime());
  ASSERT_TRUE(u->set_twinkle());
  game_info_mgr::instance().battle_end();
  step({u}, 1);
  EXPECT_FALSE(u->is_exist_cooltime(cool::TWINKLE));
  auto* rig = u->model_obj()->game_obj().get_component<engine::rig_animation>();
  EXPECT_EQ(rig->skeleton()->get_color().g, 0.0f);  // still red: the end did nothing
  game_info_mgr::instance().battle_start();
}

TEST_F(unit_cooltime_hooks_test, a_timed_life_ends_in_a_direct_death_and_the_idle_wait_returns_to_the_basic_state) {
  enter_battle();
  test_unit* u = make_ready(team::MY_TEAM, 3001, kind::SOLDIER, 0.0f, FULL_RIG, 0, 0.5f);
  ASSERT_TRUE(u->reset_basic_state(state::IDLE_COOLTIME, false, false));
  ASSERT_TRUE(u->set_state_idle_cooltime());
  step({u}, 4);
  EXPECT_EQ(u->current_state_type(), state::DEAD);
  EXPECT_FALSE(u->data()->is_enable_dead_list());

  test_unit* waiting = make_ready(team::MY_TEAM, 3002);
  ASSERT_TRUE(waiting->reset_basic_state(state::MOVE, false, false));
  ASSERT_TRUE(waiting->set_state_idle_cooltime());
  waiting->add_cooltime(cool::STATE_CHANGE_IDLE_COOLTIME_TO_BASIC, 0.2f, false, true, false, false, true);
  step({waiting}, 2);
  EXPECT_EQ(waiting->current_state_type(), state::MOVE);
}

TEST_F(unit_cooltime_hooks_test, only_a_shield_icon_under_shield_takes_the_shield_hit) {
  enter_battle();
  add_icon_template("shield");  // a plain icon where the shield's should be
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  ASSERT_TRUE(u->buff_show(buff::SHIELD, 0.0f));
  frames(1);
  ASSERT_NE(u->buff_get(buff::SHIELD), nullptr);
  EXPECT_EQ(u->ui()->buff_get_shield(), nullptr);
  EXPECT_FALSE(u->buff_shield_hurt());

  add_icon_template<ns_buff::buff_shield>("shield");
  test_unit* shielded = make_ready(team::MY_TEAM, 3002);
  ASSERT_TRUE(shielded->buff_show(buff::SHIELD, 0.0f));
  frames(1);
  ASSERT_NE(shielded->ui()->buff_get_shield(), nullptr);
  EXPECT_TRUE(shielded->buff_shield_hurt());
}

TEST_F(unit_cooltime_hooks_test, mana_is_held_between_one_and_its_maximum_and_never_overdrawn) {
  enter_battle();
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  ASSERT_TRUE(u->brain()->reset_mp(0));
  ASSERT_TRUE(u->brain()->reset_max_mp(3));
  EXPECT_FALSE(u->add_mp(0));
  ASSERT_TRUE(u->add_mp(5));
  EXPECT_EQ(u->mp(), 3);
  EXPECT_FALSE(u->add_mp(1));  // at its maximum
  EXPECT_FALSE(u->sub_mp(4));
  EXPECT_EQ(u->mp(), 3);
  ASSERT_TRUE(u->sub_mp(3));
  EXPECT_EQ(u->mp(), 0);
  ASSERT_TRUE(u->dead(true, false, false, ns_unit::unit_enum::dead_reason::NORMAL));
  EXPECT_FALSE(u->add_mp(1));
  EXPECT_FALSE(u->sub_mp(1));
}

}  // namespace
