// The hit pipeline: a seeded fight of blows through util_hurt to a death with its steps in
// order, the dodge, critical and damage statistics against their formulas, and the blows that
// never land (shield, the raid's third side, no attacker).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/rules/hurt/util_hurt.h"
#include "src/model/battle/unit/util_unit.h"
#include "src/framework/core/game_random.h"
#include "src/framework/core/infinity_number.h"
#include "tests/model/battle/unit/unit_fixture.h"

namespace {

using number = lib_infinity_number::infinity_number;
using attack = ns_unit::unit_enum::attack_type;

// A target that notes each step of a blow that reaches it.
class recording_unit : public test_unit {
 public:
  std::vector<std::string>* trail = nullptr;
  bool sub_hp(const number* in_value) override {
    if (trail) trail->push_back("hp");
    return test_unit::sub_hp(in_value);
  }
  bool refresh_hp_gauge() override {
    if (trail) trail->push_back("gauge");
    return test_unit::refresh_hp_gauge();
  }
  bool do_after_hurt(ns_unit::unit* in_from) override {
    if (trail) trail->push_back("after_hurt");
    return test_unit::do_after_hurt(in_from);
  }
};

class util_hurt_test : public unit_fixture {
 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    game_random::instance().seed(20240611);
    ns_effect::effect_mgr::instance().event_make_damage_string4.add(this, &util_hurt_test::onNumber);
  }
  void TearDown() override {
    ns_effect::effect_mgr::instance().event_make_damage_string4.remove(this, &util_hurt_test::onNumber);
    unit_fixture::TearDown();
  }
  void onNumber(ns_unit::unit* in_unit, ns_unit::unit_enum::damage_type in_type, const std::string& in_text) {
    (void)in_unit;
    trail.push_back(in_type == ns_unit::unit_enum::damage_type::CRITICAL ? "number!" : "number");
    last_text = in_text;
  }
  static bool blow(ns_unit::unit* in_target, ns_unit::unit* in_from, float in_attack, attack in_type = attack::NORMAL,
                   float in_critical_ratio = 0.0f) {
    const number value(in_attack);
    return ns_unit::util_hurt::instance().hurt(
        in_target, in_from, &value, in_type, ns_unit::unit_enum::damage_type::NORMAL, 0.0f, 0.0f,
        ns_skill::skill_enum::index::NONE, ns_buff::buff_enum::index::NONE, true, in_critical_ratio, 0.0f, true,
        kind::NONE, -1, nullptr, ns_bullet::bullet_enum::index::NONE, true);
  }
  static double hp_of(const ns_unit::unit* in_unit) { return in_unit->hp()->real_value().to_double(); }

  std::vector<std::string> trail;
  std::string last_text;
};

TEST_F(util_hurt_test, seeded_blows_land_in_order_until_the_target_dies) {
  enter_battle();
  test_unit* soldier = make_ready(team::MY_TEAM, 3001);
  auto* monster = make_unit_object<recording_unit>("monster", kind::MONSTER);
  auto* marker = engine::game_object::create("rect", &monster->game_obj());
  marker->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 1.0f}, engine::vec2{1.0f, 2.0f});
  ASSERT_TRUE(monster->init(std::make_shared<ns_unit::unit_make_data>(kind::MONSTER, 7001, 0, 1, 0, team::ENEMY_TEAM,
                                                                      ns_unit::unit_enum::make_type::NORMAL, -1, 0.0f),
                            false));
  monster->set_rect();
  battle_mgr::instance().dispatch_unit_add(monster);
  ASSERT_TRUE(monster->reset(true, ns_unit::unit_enum::make_type::NORMAL));
  monster->trail = &trail;

  // 30 a blow within the 1 % spread, a critical one with the CRITICAL number: 100 HP is gone
  // at the fourth.
  int blows = 0;
  double hp = hp_of(monster);
  while (!monster->is_dead() && blows < 10) {
    trail.clear();
    ASSERT_TRUE(blow(monster, soldier, 30.0f, attack::NORMAL, blows == 1 ? 0.5f : 0.0f));
    ++blows;
    const double dealt = hp - hp_of(monster);
    hp = hp_of(monster);
    if (monster->is_dead()) {
      EXPECT_EQ(trail, (std::vector<std::string>{"hp", "gauge", "number"}));  // no flinch after death
      EXPECT_EQ(monster->current_state_type(), state::DEAD_ANI);
    } else {
      EXPECT_NEAR(dealt, blows == 2 ? 45.0 : 30.0, blows == 2 ? 0.45 : 0.3);
      EXPECT_EQ(trail, (std::vector<std::string>{"hp", "gauge", blows == 2 ? "number!" : "number", "after_hurt"}));
      EXPECT_EQ(monster->current_state_type(), state::HURT);
      EXPECT_FALSE(last_text.empty());
    }
  }
  EXPECT_EQ(blows, 3);
  EXPECT_DOUBLE_EQ(hp_of(monster), 0.0);
  // A dead target takes no more blows.
  trail.clear();
  EXPECT_FALSE(blow(monster, soldier, 30.0f));
  EXPECT_TRUE(trail.empty());
}

TEST_F(util_hurt_test, dodges_follow_hit_against_dodge_over_many_seeded_blows) {
  enter_battle();
  test_unit* from = make_ready(team::MY_TEAM, 3001);
  test_unit* target = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 5.0f);
  target->hp_value = 1e9f;
  struct row {
    float hit, dodge, expected_miss;
  };
  const row rows[] = {{100.0f, 0.0f, 0.0f}, {150.0f, 20.0f, 0.0f}, {50.0f, 0.0f, 0.5f},
                      {60.0f, 30.0f, 0.7f}, {4.0f, 0.0f, 0.95f},   {0.0f, 50.0f, 0.95f}};
  const int n = 2000;
  for (const row& r : rows) {
    EXPECT_FLOAT_EQ(ns_unit::util_hurt::dodge_prob(r.hit, r.dodge), r.expected_miss);
    from->hit_value = r.hit;
    target->dodge_value = r.dodge;
    ASSERT_TRUE(from->reset(true, ns_unit::unit_enum::make_type::NORMAL));
    ASSERT_TRUE(target->reset(true, ns_unit::unit_enum::make_type::NORMAL));
    int misses = 0;
    for (int i = 0; i < n; ++i) misses += blow(target, from, 1.0f) ? 0 : 1;
    // Four standard deviations of a binomial share.
    const double tolerance = 4.0 * std::sqrt(r.expected_miss * (1.0 - r.expected_miss) / n) + 1e-9;
    EXPECT_NEAR(misses / static_cast<double>(n), r.expected_miss, tolerance) << r.hit << " vs " << r.dodge;
    // Skill blows are never dodged.
    EXPECT_TRUE(blow(target, from, 1.0f, attack::SKILL));
  }
}

TEST_F(util_hurt_test, critical_rolls_follow_the_critical_chance) {
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  // The stat holds the chance at its cap.
  const float chances[] = {0.0f, 0.25f, 0.6f, ns_unit::stat_enum::CRITICAL_PROB_MAX};
  const int n = 4000;
  for (float p : chances) {
    u->critical_prob = p;
    ASSERT_TRUE(u->reset(true, ns_unit::unit_enum::make_type::NORMAL));
    int criticals = 0;
    ASSERT_FLOAT_EQ(u->stat()->get_stat_value(ns_unit::stat_enum::index::CRITICAL_PROB), p);
    for (int i = 0; i < n; ++i) criticals += ns_unit::util_unit::instance().is_critical(u->stat()) ? 1 : 0;
    EXPECT_NEAR(criticals / static_cast<double>(n), p, 4.0 * std::sqrt(p * (1.0 - p) / n) + 1e-9) << p;
  }
}

TEST_F(util_hurt_test, damage_follows_the_formula_within_its_spread) {
  test_unit* target = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER);
  const ns_unit::util_damage& formula = ns_unit::util_hurt::instance().damage();
  struct row {
    const char* what;
    float value;
    ns_unit::unit_enum::attack_type type;
    float add_ratio, critical, centre, spread;
  };
  const row rows[] = {
      {"plain", 1000.0f, attack::NORMAL, 0.0f, 0.0f, 1000.0f, 10.0f},
      {"critical", 1000.0f, attack::NORMAL, 0.0f, 0.5f, 1500.0f, 15.0f},
      {"critical on a skill adds nothing", 1000.0f, attack::SKILL, 0.0f, 0.5f, 1000.0f, 10.0f},
      {"bonus", 1000.0f, attack::BOMB, 0.25f, 0.0f, 1250.0f, 10.0f},
      {"ratio clamped at -0.99", 1000.0f, attack::NORMAL, -5.0f, 0.0f, 10.0f, 0.0f},
      {"direct: the attack itself", 1000.0f, attack::SKILL_DIRECT, 3.0f, 0.5f, 1000.0f, 0.0f},
      {"never below 1", 0.2f, attack::NORMAL, 0.0f, 0.0f, 1.0f, 0.0f},
      {"a reflection below 1 deals 1", 0.2f, attack::REFLECT, 0.0f, 0.0f, 1.0f, 0.0f},
  };
  const int n = 500;
  for (const row& r : rows) {
    const number value(r.value);
    double sum = 0.0, low = 1e30, high = -1e30;
    for (int i = 0; i < n; ++i) {
      auto damage = formula.calc_damage(target, &value, r.type, 0.0f, r.add_ratio, r.critical, kind::NONE, -1, -1,
                                        ns_unit::unit_enum::range_type::NONE, -1,
                                        ns_property::property_enum::index::NONE, "");
      ASSERT_TRUE(damage) << r.what;
      const double d = damage->real_value().to_double();
      sum += d;
      low = std::min(low, d);
      high = std::max(high, d);
    }
    EXPECT_GE(low, r.centre - r.spread - 1e-3) << r.what;
    EXPECT_LE(high, r.centre + r.spread + 1e-3) << r.what;
    // The spread is uniform around the centre: the mean sits within a few percent of its width.
    EXPECT_NEAR(sum / n, r.centre, 0.1 * r.spread + 1e-3) << r.what;
    if (r.spread > 0.0f) {
      EXPECT_GT(high - low, r.spread) << r.what;
    }
  }
  EXPECT_EQ(formula.calc_damage(nullptr, nullptr, attack::NORMAL, 0, 0, 0, kind::NONE, -1, -1,
                                ns_unit::unit_enum::range_type::NONE, -1, ns_property::property_enum::index::NONE, ""),
            nullptr);
}

TEST_F(util_hurt_test, blows_that_never_land) {
  enter_battle();
  test_unit* from = make_ready(team::MY_TEAM, 3001);
  test_unit* target = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 5.0f);
  const double full = hp_of(target);
  // No attacker: a normal blow always misses, a skill blow always lands.
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(blow(target, nullptr, 5.0f));
  EXPECT_TRUE(blow(target, nullptr, 5.0f, attack::SKILL_UNABLE_DODGE));
  EXPECT_LT(hp_of(target), full);
  // A shield takes every blow while it lasts and is not used up.
  const double before = hp_of(target);
  ASSERT_GE(target->add_cooltime(cool::BUFF_SHIELD, 5.0f, true, true, false, false, false), 0);
  EXPECT_FALSE(blow(target, from, 50.0f, attack::SKILL));
  EXPECT_FALSE(blow(target, from, 50.0f));
  EXPECT_DOUBLE_EQ(hp_of(target), before);
  // The raid's third side deals nothing.
  test_unit* other = make_ready(team::OTHER_TEAM, 11001, kind::GAME_OBJ);
  test_unit* open = make_ready(team::ENEMY_TEAM, 7002, kind::MONSTER, 6.0f);
  EXPECT_FALSE(blow(open, other, 50.0f));
  EXPECT_DOUBLE_EQ(hp_of(open), full);
}

}  // namespace
