// Skill buffs on a unit in battle: the checks before a buff is laid, each buff's action and its
// undoing by the id of the cooldown entry that times it (unique kinds replace, others stack),
// heal, the wind push and the damage-over-time records that poison-like buffs carry.
#include "src/model/battle/rules/buff/util_buff.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "src/model/battle/objects/buff/buff_shield.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/objects/skill/skill_effect_data.h"
#include "src/model/battle/rules/buff/util_buff_restore.h"
#include "src/model/battle/rules/hurt/util_hurt.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit_model_rig.h"
#include "src/framework/core/infinity_number.h"
#include "tests/model/battle/unit/unit_fixture.h"

namespace {

using buff = ns_buff::buff_enum::index;
using stat_index = ns_unit::stat_enum::index;
using number = lib_infinity_number::infinity_number;

class util_buff_test : public unit_fixture {
 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    for (const char* file :
         {"poison", "dazzle", "shock", "atk_speed_add", "atk_add", "def_add", "berserker", "bleeding", "slow",
          "time_stop", "stun", "pumpkin_blood", "resistance_all_add", "flat", "dazzle_attack"}) {
      add_icon_template(file);
    }
    add_icon_template<ns_buff::buff_shield>("shield");
    enter_battle();
  }

  static ns_unit::util_buff& util() { return ns_unit::util_buff::instance(); }

  static std::shared_ptr<ns_skill::skill_effect_data> effect(buff in_buff, float in_duration, float in_ratio,
                                                             float in_prob = 1.0f,
                                                             std::shared_ptr<ns_unit::hurt_dps_data> in_dps = nullptr) {
    return std::make_shared<ns_skill::skill_effect_data>(ns_skill::skill_enum::index::NONE, in_duration, in_ratio,
                                                         in_prob, in_buff, std::move(in_dps), nullptr, false, nullptr,
                                                         0.0f, true, -1.0f, ns_property::property_enum::index::NONE);
  }
  static float hp_of(const ns_unit::unit* in_unit) {
    return static_cast<float>(in_unit->hp()->real_value().to_double());
  }
  // The ids of the unit's entries of a kind, taken off the unit (nothing is undone).
  static std::vector<int> ids_of(ns_unit::unit* in_unit, cool in_kind) {
    auto removed = in_unit->remove_cooltime(in_kind);
    return removed ? *removed : std::vector<int>{};
  }
};

TEST_F(util_buff_test, a_buff_needs_a_live_unit_a_known_row_a_chance_and_a_timed_buff_a_tenth_of_a_second) {
  test_unit* u = make_standing(team::MY_TEAM, 3001);
  EXPECT_FALSE(util().do_buff(u, nullptr, nullptr));
  EXPECT_FALSE(util().do_buff(nullptr, nullptr, effect(buff::ATK_ADD, 2.0f, 0.5f).get()));
  EXPECT_FALSE(util().do_buff(u, nullptr, effect(static_cast<buff>(8), 2.0f, 0.5f).get()));  // no row
  EXPECT_FALSE(util().do_buff(u, nullptr, effect(buff::ATK_ADD, 0.09f, 0.5f).get()));
  EXPECT_FALSE(util().do_buff(u, nullptr, effect(buff::ATK_ADD, 2.0f, 0.5f, 0.0f).get()));
  EXPECT_FALSE(u->is_exist_cooltime(cool::BUFF_ATK_ADD));
  EXPECT_EQ(u->buff_get(buff::ATK_ADD), nullptr);
  EXPECT_TRUE(util().do_buff(u, nullptr, effect(buff::ATK_ADD, 0.1f, 0.5f).get()));
  // A buff that needs a duration and has no cooldown kind never acts.
  EXPECT_FALSE(util().do_buff(u, nullptr, effect(buff::CRITICAL_PROB_UP, 2.0f, 0.5f).get()));

  const number lethal(1000.0f);
  u->sub_hp(&lethal);
  ASSERT_TRUE(u->is_dead());
  EXPECT_FALSE(util().do_buff(u, nullptr, effect(buff::STUN, 2.0f, 1.0f).get()));
}

TEST_F(util_buff_test, stat_buffs_are_laid_under_their_cooldown_id_and_undone_exactly_when_it_ends) {
  struct row {
    buff kind;
    cool cooltime;
    stat_index stat;
    float expected_ratio;
  };
  const std::vector<row> rows = {
      {buff::ATK_ADD, cool::BUFF_ATK_ADD, stat_index::ATTACK, 0.5f},
      {buff::ATK_SPEED_ADD, cool::BUFF_ATK_SPEED_ADD, stat_index::ATTACK_SPEED, 0.5f},
      {buff::SLOW, cool::BUFF_SLOW, stat_index::ATTACK_SPEED, -0.5f},
      {buff::SLOW, cool::BUFF_SLOW, stat_index::MOVE_SPEED, -0.5f},
      {buff::RESISTANCE_ALL_ADD, cool::BUFF_RESISTANCE_ALL_ADD, stat_index::RESISTANCE_POISON, 0.5f},
  };
  int id = 3001;
  for (const row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.kind));
    test_unit* maker = make_standing(team::ENEMY_TEAM, 4000 + id);
    test_unit* u = make_standing(team::MY_TEAM, id++);
    const float before = r.stat == stat_index::ATTACK ? 0.0f : u->stat()->get_stat_value(r.stat);
    ASSERT_TRUE(util().do_buff(u, maker, effect(r.kind, 1.0f, 0.5f).get()));
    ASSERT_TRUE(u->is_exist_cooltime(r.cooltime));
    frames(1);  // the icon's template arrives
    EXPECT_NE(u->buff_get(r.kind), nullptr);
    // The entry's id is the buff's id; a second, longer instance of a stacking kind has its own.
    int first_id = -1;
    for (int i = 0; i < 10000 && first_id < 0; ++i) {
      if (buff_ratio_of(u, r.stat, i) != 0.0f) first_id = i;
    }
    ASSERT_GE(first_id, 0);
    EXPECT_FLOAT_EQ(buff_ratio_of(u, r.stat, first_id), r.expected_ratio);
    step({u}, 9);  // 1.125 s: the entry ended
    EXPECT_FALSE(u->is_exist_cooltime(r.cooltime));
    EXPECT_FLOAT_EQ(buff_ratio_of(u, r.stat, first_id), 0.0f);
    if (r.stat != stat_index::ATTACK) {
      EXPECT_FLOAT_EQ(u->stat()->get_stat_value(r.stat), before);
    }
  }
}

TEST_F(util_buff_test, of_two_attack_buffs_the_one_that_ends_is_undone_and_the_other_stays) {
  test_unit* u = make_standing(team::MY_TEAM, 3001);
  ASSERT_TRUE(util().do_buff(u, nullptr, effect(buff::ATK_ADD, 0.5f, 0.25f).get()));
  ASSERT_TRUE(util().do_buff(u, nullptr, effect(buff::ATK_ADD, 2.0f, 0.5f).get()));
  const auto* attack = u->stat()->get_infinity_stat(stat_index::ATTACK);
  EXPECT_FLOAT_EQ(attack->total_buff_ratio(), 0.75f);
  step({u}, 5);  // 0.625 s
  EXPECT_TRUE(u->is_exist_cooltime(cool::BUFF_ATK_ADD));
  EXPECT_FLOAT_EQ(attack->total_buff_ratio(), 0.5f);
  EXPECT_NE(u->buff_get(buff::ATK_ADD), nullptr);  // the icon stays while an entry is left
  step({u}, 12);
  EXPECT_FLOAT_EQ(attack->total_buff_ratio(), 0.0f);
}

TEST_F(util_buff_test, slow_replaces_the_running_slow_while_poison_stacks_and_ticks_per_record) {
  test_unit* u = make_standing(team::MY_TEAM, 3001);
  u->hp_value = 1000.0f;
  ASSERT_TRUE(u->reset(true, ns_unit::unit_enum::make_type::NORMAL));
  test_unit* maker = make_standing(team::ENEMY_TEAM, 4001);

  ASSERT_TRUE(util().do_buff(u, maker, effect(buff::SLOW, 2.0f, 0.3f).get()));
  ASSERT_TRUE(util().do_buff(u, maker, effect(buff::SLOW, 3.0f, 0.3f).get()));
  EXPECT_FLOAT_EQ(u->stat()->get_stat(stat_index::MOVE_SPEED)->total_buff_ratio(), -0.3f);
  EXPECT_EQ(ids_of(u, cool::BUFF_SLOW).size(), 1u);

  const number attack(10.0f);
  auto dps = std::make_shared<ns_unit::hurt_dps_data>(&attack, 1.0f, buff::POISON, kind::SOLDIER, 0, maker);
  ASSERT_TRUE(util().do_buff(u, maker, effect(buff::POISON, 3.0f, 1.0f, 1.0f, dps).get()));
  ASSERT_TRUE(util().do_buff(u, maker, effect(buff::POISON, 3.0f, 1.0f, 1.0f, dps).get()));
  EXPECT_EQ(u->data()->get_count_hurt_dps_item(buff::POISON), 2);
  const float full = hp_of(u);
  step({u}, 9);  // one tick of each record
  const float after_one = hp_of(u);
  EXPECT_LT(after_one, full);
  const auto ended = ids_of(u, cool::BUFF_POISON);
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_NE(ended[0], ended[1]);
  // Each record is undone by its own entry.
  EXPECT_TRUE(ns_unit::util_buff_restore::instance().status_restore(u, buff::POISON, cool::BUFF_POISON, ended[0]));
  EXPECT_EQ(u->data()->get_count_hurt_dps_item(buff::POISON), 1);
  EXPECT_NE(u->data()->get_hurt_dps_item(ended[1]), nullptr);
}

TEST_F(util_buff_test, a_unit_stays_stunned_until_its_last_stun_ends) {
  test_unit* u = make_standing(team::MY_TEAM, 3001, kind::SOLDIER, 0.0f);
  step({u}, 2);
  ASSERT_TRUE(util().do_buff(u, nullptr, effect(buff::STUN, 0.5f, 1.0f).get()));
  // The second entry starts although the unit is already stunned (the answer is the state change's).
  util().do_buff(u, nullptr, effect(buff::STUN, 1.5f, 1.0f).get());
  EXPECT_EQ(u->current_state_type(), state::STUN);
  step({u}, 6);  // 0.75 s: the first ended
  EXPECT_EQ(u->current_state_type(), state::STUN);
  step({u}, 8);  // 1.75 s
  EXPECT_FALSE(u->is_stun_ing());
  EXPECT_NE(u->current_state_type(), state::STUN);
}

TEST_F(util_buff_test, a_shock_ticks_and_stuns_until_no_shock_is_left) {
  test_unit* u = make_standing(team::MY_TEAM, 3001);
  test_unit* maker = make_standing(team::ENEMY_TEAM, 4001);
  // Without a damage-over-time record a shock is refused after its entry started.
  EXPECT_FALSE(util().do_buff(u, maker, effect(buff::SHOCK, 0.5f, 1.0f).get()));
  step({u}, 5);
  ASSERT_FALSE(u->is_stun_ing());
  ASSERT_NE(u->current_state_type(), state::STUN);

  const auto dps = util().make_dps_data(maker, buff::SHOCK, 0.5f);
  ASSERT_NE(dps, nullptr);
  ASSERT_TRUE(util().do_buff(u, maker, effect(buff::SHOCK, 0.5f, 1.0f, 1.0f, dps).get()));
  EXPECT_EQ(u->current_state_type(), state::STUN);
  util().do_buff(u, maker, effect(buff::SHOCK, 1.5f, 1.0f, 1.0f, dps).get());
  EXPECT_EQ(u->data()->get_count_hurt_dps_item(buff::SHOCK), 2);
  step({u}, 6);  // the first ended; the second still holds the unit
  EXPECT_EQ(u->data()->get_count_hurt_dps_item(buff::SHOCK), 1);
  EXPECT_EQ(u->current_state_type(), state::STUN);
  step({u}, 8);
  EXPECT_EQ(u->data()->get_count_hurt_dps_item(buff::SHOCK), 0);
  EXPECT_NE(u->current_state_type(), state::STUN);
}

TEST_F(util_buff_test, a_shield_answers_false_yet_absorbs_blows_until_it_expires) {
  test_unit* u = make_standing(team::MY_TEAM, 3001);
  test_unit* enemy = make_standing(team::ENEMY_TEAM, 4001);
  EXPECT_FALSE(util().do_buff(u, enemy, effect(buff::SHIELD, 1.0f, 1.0f).get()));
  EXPECT_TRUE(u->is_shield_ing());
  const number blow(30.0f);
  const float full = hp_of(u);
  EXPECT_FALSE(ns_unit::util_hurt::instance().hurt(
      u, enemy, &blow, ns_unit::unit_enum::attack_type::NORMAL, ns_unit::unit_enum::damage_type::NORMAL, 0.0f, 0.0f,
      ns_skill::skill_enum::index::NONE, buff::NONE, false, 0.0f, 0.0f, false, kind::NONE, -1, nullptr,
      ns_bullet::bullet_enum::index::NONE, true));
  EXPECT_FLOAT_EQ(hp_of(u), full);
  step({u}, 9);
  EXPECT_FALSE(u->is_shield_ing());
}

TEST_F(util_buff_test, defence_up_shows_its_icon_and_runs_its_timer_without_touching_a_stat) {
  test_unit* u = make_standing(team::MY_TEAM, 3001);
  const float speed = u->stat()->attack_speed();
  EXPECT_FALSE(util().do_buff(u, nullptr, effect(buff::DEF_ADD, 1.0f, 0.5f).get()));
  EXPECT_TRUE(u->is_exist_cooltime(cool::BUFF_DEF_ADD));
  frames(1);
  EXPECT_NE(u->buff_get(buff::DEF_ADD), nullptr);
  EXPECT_FLOAT_EQ(u->stat()->attack_speed(), speed);
}

TEST_F(util_buff_test, heal_adds_its_share_of_the_maximum_and_floats_the_amount_as_a_heal) {
  struct listener {
    std::vector<std::string> texts;
    std::vector<ns_unit::unit_enum::damage_type> styles;
    void on(ns_unit::unit*, ns_unit::unit_enum::damage_type in_style, const std::string& in_text) {
      styles.push_back(in_style);
      texts.push_back(in_text);
    }
  } l;
  ns_effect::effect_mgr::instance().event_make_damage_string4.add(&l, &listener::on);
  // A unit with its own health bar (the heal is refused when the bar cannot show it).
  test_unit* u = make_standing(team::ENEMY_TEAM, 7001, kind::MONSTER);
  ASSERT_NE(u->get_hp_gauge(), nullptr);
  u->get_hp_gauge()->set_img_gauge(
      engine::game_object::create("fill", &u->get_hp_gauge()->game_obj())->add_component<engine::ui::image>());
  u->hp_value = 1000.0f;
  ASSERT_TRUE(u->reset(true, ns_unit::unit_enum::make_type::NORMAL));
  EXPECT_FALSE(util().do_buff(u, nullptr, effect(buff::HEAL, 0.0f, 0.2f).get()));  // already full
  const number blow(500.0f);
  u->sub_hp(&blow);
  EXPECT_FALSE(util().heal(u, nullptr, effect(buff::HEAL, 0.0f, 0.0f).get()));
  EXPECT_TRUE(util().do_buff(u, nullptr, effect(buff::HEAL, 0.0f, 0.2f).get()));
  EXPECT_FLOAT_EQ(hp_of(u), 700.0f);
  ASSERT_EQ(l.texts.size(), 1u);
  EXPECT_EQ(l.texts[0], "200");
  EXPECT_EQ(l.styles[0], ns_unit::unit_enum::damage_type::HEAL);
  ns_effect::effect_mgr::instance().event_make_damage_string4.remove(&l, &listener::on);
}

TEST_F(util_buff_test, a_wind_push_moves_the_unit_at_once_away_from_its_maker) {
  test_unit* u = make_standing(team::MY_TEAM, 3001, kind::SOLDIER, 2.0f);
  test_unit* enemy = make_standing(team::ENEMY_TEAM, 4001, kind::SOLDIER, 5.0f);
  test_unit* friendly = make_standing(team::MY_TEAM, 3002, kind::SOLDIER, 0.0f);
  EXPECT_TRUE(util().do_buff(u, enemy, effect(buff::WIND_PRESSURE, 0.0f, 0.05f).get()));  // too short to move
  EXPECT_FLOAT_EQ(u->x(), 2.0f);
  EXPECT_FALSE(util().knock_back(u, enemy, 0.05f));
  EXPECT_TRUE(util().knock_back(u, enemy, 1.0f));
  EXPECT_FLOAT_EQ(u->x(), 1.0f);
  EXPECT_EQ(u->current_state_type(), state::HURT);
  EXPECT_TRUE(util().knock_back(u, friendly, 0.5f));
  EXPECT_FLOAT_EQ(u->x(), 1.5f);
  EXPECT_TRUE(util().knock_back(u, nullptr, 0.5f));
  EXPECT_FLOAT_EQ(u->x(), 2.0f);
  EXPECT_EQ(util().get_knock_back_from_unit_dir(enemy), ns_unit::unit_enum::dir::LEFT);
  EXPECT_EQ(util().get_knock_back_from_unit_dir(friendly), ns_unit::unit_enum::dir::RIGHT);
  EXPECT_EQ(util().get_knock_back_from_unit_dir(nullptr), ns_unit::unit_enum::dir::NONE);
}

TEST_F(util_buff_test, a_damage_over_time_record_takes_the_hero_attack_and_a_share_between_0_and_5) {
  test_unit* u = make_standing(team::MY_TEAM, 3001);
  struct row {
    float asked;
    float kept;
  };
  for (const row& r : {row{0.0f, 1.0f}, row{-2.0f, 1.0f}, row{0.4f, 0.4f}, row{9.0f, 5.0f}}) {
    const auto dps = util().make_dps_data(u, buff::POISON, r.asked);
    ASSERT_NE(dps, nullptr);
    EXPECT_FLOAT_EQ(dps->ratio(), r.kept) << r.asked;
    EXPECT_EQ(dps->buff_index(), buff::POISON);
    EXPECT_EQ(dps->unit_type(), kind::SOLDIER);
    EXPECT_EQ(dps->get_unit(), u);
  }
  EXPECT_EQ(util().make_dps_data(u, buff::STUN, 1.0f), nullptr);  // does not tick
  EXPECT_EQ(util().make_dps_data(nullptr, buff::POISON, 1.0f), nullptr);
  EXPECT_EQ(util().make_dps_data(u, kind::SOLDIER, 0, nullptr, buff::POISON, 1.0f), nullptr);
}

TEST_F(util_buff_test, states_that_hold_a_unit_let_it_go_once_their_kind_is_gone) {
  test_unit* u = make_standing(team::MY_TEAM, 3001, kind::SOLDIER, 0.0f);
  test_unit* enemy = make_standing(team::ENEMY_TEAM, 4001, kind::SOLDIER, 3.0f);
  step({u, enemy}, 2);
  ASSERT_TRUE(u->set_attack_target(enemy));
  EXPECT_TRUE(util().do_buff(u, nullptr, effect(buff::DAZZLE, 1.0f, 1.0f).get()));
  EXPECT_TRUE(u->is_dazzle_ing());
  EXPECT_TRUE(util().do_buff(u, nullptr, effect(buff::DAZZLE_ATTACK, 1.0f, 1.0f).get()));
  EXPECT_EQ(u->target_id(), -1);
  frames(1);
  EXPECT_EQ(u->team_for_find_target(), team::ENEMY_TEAM);
  EXPECT_TRUE(u->recover_status(buff::DAZZLE_ATTACK));
  frames(15);  // the icon hides, then leaves
  EXPECT_EQ(u->team_for_find_target(), team::MY_TEAM);
  EXPECT_TRUE(u->recover_status(buff::DAZZLE));
  EXPECT_FALSE(u->is_dazzle_ing());
}

}  // namespace
