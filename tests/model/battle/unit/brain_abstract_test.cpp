// The unit brain: made in two steps with its 17 states and no current state, the attack interval
// rule, and its hit-point and mana rules.
#include "src/model/battle/unit/brain_abstract.h"

#include <gtest/gtest.h>

#include "src/model/battle/unit/state/state_unit_abstract.h"
#include "src/framework/core/infinity_number.h"
#include "tests/model/battle/unit/unit_fixture.h"

namespace {

using number = lib_infinity_number::infinity_number;

// Adds a single hit-point reader to unit_fixture, so that the tests can compare hit points as
// plain floats.
class brain_abstract_test : public unit_fixture {
 protected:
  // Gives -1 for a unit without a hit-point object. No check here expects that value, so a missing
  // object fails the comparison instead of being dereferenced.
  static float hp_of(const ns_unit::unit* in_unit) {
    return in_unit->hp() ? static_cast<float>(in_unit->hp()->real_value().to_double()) : -1.0f;
  }
};

TEST_F(brain_abstract_test, a_new_brain_holds_one_state_per_type_and_is_in_none) {
  // Only init is called on this unit, with no reset or change of state after it, so the brain can
  // still be seen in NONE.
  test_unit* u = make_unit_object("unit", kind::SOLDIER);
  ASSERT_TRUE(u->init(std::make_shared<ns_unit::unit_make_data>(kind::SOLDIER, 3001, 0, 1, 0, team::MY_TEAM,
                                                                ns_unit::unit_enum::make_type::NORMAL, -1, 0.0f),
                      false));
  ns_unit::brain_abstract* brain = u->brain();
  ASSERT_NE(brain, nullptr);
  EXPECT_EQ(brain->current_state_type(), state::NONE);
  EXPECT_FALSE(brain->is_action_enable_state());
  // Counts on the state numbers running from 0 up to END. Each state must also report the type it
  // was looked up by, so one stored under the wrong type fails here.
  for (int t = 0; t < static_cast<int>(state::END); ++t) {
    const auto* s = dynamic_cast<const ns_unit::state_unit_abstract*>(brain->get_state(static_cast<state>(t)).get());
    ASSERT_NE(s, nullptr) << t;
    EXPECT_EQ(static_cast<int>(s->type()), t);
  }
  // END and NONE are values of the enum with no state behind them, and the factory answers both
  // with null.
  EXPECT_EQ(ns_unit::brain_abstract::make_state(state::END), nullptr);
  EXPECT_EQ(ns_unit::brain_abstract::make_state(state::NONE), nullptr);
  // Each brain has states of its own.
  test_unit* other = make_ready(team::MY_TEAM, 3002);
  EXPECT_NE(other->brain()->get_state(state::DEAD_ANI), brain->get_state(state::DEAD_ANI));

  // After dispose nothing changes or steps.
  brain->dispose();
  // The unit still holds the brain after dispose, so the pointer can be called; change_state and
  // update refuse by returning false.
  EXPECT_FALSE(brain->change_state(state::IDLE, state::NONE));
  EXPECT_FALSE(brain->update(0.1f, true));
  EXPECT_EQ(brain->data(), nullptr);
  EXPECT_EQ(brain->current_state_type(), state::NONE);
}

// The ATTACK cooldown lasts the attack interval; a hero never attacks faster than every 0.5 s
// when its interval is below 0.1 (the stat keeps 0 but lifts 0.05 to 0.1).
TEST_F(brain_abstract_test, the_attack_cooldown_follows_the_interval_with_the_heros_floor) {
  // A hero's 0 stays 0, lies below 0.1 and becomes 0.5. Its 0.05 is first lifted to 0.1, which is
  // no longer below the limit, so 0.1 stands. A soldier's 0 has no such floor and gives no
  // cooldown.
  const struct {
    kind k;
    float interval;
    float expected;  // -1: no cooldown
  } table[] = {
      {kind::HERO, 0.0f, 0.5f},    {kind::HERO, 0.1f, 0.1f},      {kind::HERO, 0.05f, 0.1f},
      {kind::SOLDIER, 0.0f, -1.0f}, {kind::MONSTER, 0.05f, 0.1f}, {kind::SOLDIER, 1.5f, 1.5f},
  };
  // The six rows take ids 3001 to 3006, and the unit after the loop takes 3007.
  int id = 3001;
  for (const auto& row : table) {
    test_unit* u = make_ready(team::MY_TEAM, id++, row.k);
    u->attack_speed = row.interval;
    // attack_speed is just a field of the test unit until reset_stat copies it into the stat.
    ASSERT_TRUE(u->reset_stat());
    // Cleared first, so that the checks below see only what add_attack_cooltime itself adds.
    u->remove_cooltime(cool::ATTACK);
    const bool has_cooltime = row.expected > 0.0f;
    EXPECT_EQ(u->brain()->add_attack_cooltime(), has_cooltime) << row.interval;
    EXPECT_EQ(u->is_exist_cooltime(cool::ATTACK), has_cooltime) << row.interval;
    if (has_cooltime) {
      EXPECT_FLOAT_EQ(u->get_remain_cooltime(cool::ATTACK), row.expected) << static_cast<int>(row.k) << row.interval;
    }
  }
  // A running ATTACK cooldown starts again from its full length.
  test_unit* u = make_ready(team::MY_TEAM, id++);
  ASSERT_TRUE(u->set_state_idle_cooltime());
  // The default interval is 1.0, so 0.75 s leaves 0.25. Adding the cooldown again gives 1.0, not
  // 1.25: the rest is replaced, not added to.
  u->update_brain(0.75f, true);
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(cool::ATTACK), 0.25f);
  ASSERT_TRUE(u->brain()->add_attack_cooltime());
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(cool::ATTACK), 1.0f);
  // None for a dead unit.
  u->remove_cooltime(cool::ATTACK);
  u->brain()->dead(true, ns_unit::unit_enum::dead_reason::NORMAL);
  EXPECT_FALSE(u->brain()->add_attack_cooltime());
  EXPECT_FALSE(u->is_exist_cooltime(cool::ATTACK));
}

TEST_F(brain_abstract_test, hit_points_floor_at_zero_on_death_and_mana_stays_in_its_bounds) {
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  ns_unit::brain_abstract* brain = u->brain();
  const number heal(30.0f);
  // Healing a full unit still returns true, but 100 + 30 is held at 100.
  ASSERT_TRUE(brain->add_hp(&heal));
  EXPECT_FLOAT_EQ(hp_of(u), 100.0f);  // already full
  EXPECT_FALSE(brain->add_hp(nullptr));
  EXPECT_FALSE(brain->sub_hp(nullptr));

  const number blow(99.5f);
  ASSERT_TRUE(brain->sub_hp(&blow));  // 0.5 left: below one hit point is dead
  EXPECT_TRUE(brain->is_dead());
  EXPECT_FLOAT_EQ(hp_of(u), 0.0f);
  // Null is accepted here, whereas add_hp and sub_hp above refuse it.
  ASSERT_TRUE(brain->reset_hp(nullptr));
  const number overkill(150.0f);
  ASSERT_TRUE(brain->sub_hp(&overkill));
  EXPECT_FLOAT_EQ(hp_of(u), 0.0f);
  EXPECT_TRUE(u->is_dead());

  // From 0 with a ceiling of 3, adding 5 stops at 3. Taking 4 from 3 is refused whole and leaves
  // 3, while taking exactly 3 is allowed. An amount of 0 is refused both ways.
  ASSERT_TRUE(brain->reset_mp(0));
  ASSERT_TRUE(brain->reset_max_mp(3));
  EXPECT_FALSE(brain->add_mp(0));
  ASSERT_TRUE(brain->add_mp(5));
  EXPECT_EQ(brain->mp(), 3);
  EXPECT_FALSE(brain->sub_mp(4));
  EXPECT_EQ(brain->mp(), 3);
  EXPECT_FALSE(brain->sub_mp(0));
  ASSERT_TRUE(brain->sub_mp(3));
  EXPECT_EQ(brain->mp(), 0);
  ASSERT_TRUE(brain->add_mp(1));
  EXPECT_EQ(brain->mp(), 1);
}

TEST_F(brain_abstract_test, a_skill_slots_remaining_cooldown_is_zero_without_a_cooldown_kind) {
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  // A result of 0 or more means the cooldown was added; slot 1 then reads its time from the
  // SKILL_SLOT_1 kind.
  ASSERT_GE(u->add_cooltime(cool::SKILL_SLOT_1, 4.0f, false, true, false, false, true), 0);
  EXPECT_FLOAT_EQ(u->brain()->get_skill_remain_cooltime(1), 4.0f);
  // Slot numbers 7 and -1 match no cooldown kind, so they read 0 and not the 4 s running for slot
  // 1.
  EXPECT_FLOAT_EQ(u->brain()->get_skill_remain_cooltime(7), 0.0f);
  EXPECT_FLOAT_EQ(u->brain()->get_skill_remain_cooltime(-1), 0.0f);
}

}  // namespace
