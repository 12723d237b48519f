// Knock-back of standing units in a battle: how far a blow pushes, which way, for how long, and
// who is never pushed.
#include <gtest/gtest.h>

#include "src/model/battle/rules/knock_back/util_knock_back.h"
#include "tests/model/battle/unit/unit_fixture.h"

namespace {

using attack = ns_unit::unit_enum::attack_type;

class util_knock_back_test : public unit_fixture {
 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    enter_battle();
  }
  // A unit standing still (IDLE) at x, its model object at rest.
  test_unit* make_standing(team in_team, int in_id, float in_x, float in_move_speed = 2.0f) {
    test_unit* u = make_ready(in_team, in_id, kind::MONSTER, in_x, PLAIN_RIG);
    u->move_speed = in_move_speed;
    u->reset(true, ns_unit::unit_enum::make_type::NORMAL);
    u->set_state_idle();
    return u;
  }
  static constexpr float STEP = 0.01f;
  static ns_unit::util_knock_back& knock() { return ns_unit::util_knock_back::instance(); }
};

TEST_F(util_knock_back_test, a_push_goes_its_distance_for_a_time_that_grows_with_it) {
  struct row {
    const char* name;
    team side;
    attack type;
    float distance;
    float attacker_x;
    float offset;
    float duration;
  };
  const row rows[] = {
      {"skill without distance, player pushed left", team::MY_TEAM, attack::SKILL, 0.0f, 5.0f, -0.5f, 0.1f + 0.4f * 0.4f / 1.9f},
      {"skill without distance, enemy pushed right", team::ENEMY_TEAM, attack::SKILL_UNABLE_DODGE, 0.0f, -5.0f, 0.5f, 0.1f + 0.4f * 0.4f / 1.9f},
      {"3 units last the longest time", team::MY_TEAM, attack::SKILL_DIRECT, 3.0f, 5.0f, -3.0f, 0.5f},
      {"0.05 units last the shortest", team::ENEMY_TEAM, attack::SKILL, 0.05f, -5.0f, 0.05f, 0.1f},
      {"a normal blow with a distance goes away from the attacker", team::ENEMY_TEAM, attack::NORMAL, 1.0f, 5.0f, -1.0f, 0.1f + 0.4f * 0.9f / 1.9f},
  };
  int id = 1;
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    test_unit* u = make_standing(r.side, id++, 0.0f);
    test_unit* from = make_standing(r.side == team::MY_TEAM ? team::ENEMY_TEAM : team::MY_TEAM, id++, r.attacker_x);
    ASSERT_TRUE(knock().knock_back(u, from, r.distance, r.type));
    const int running = static_cast<int>(r.duration * 0.9f / STEP);
    frames(running, STEP);
    EXPECT_TRUE(u->model_obj()->is_knock_back_skill_ing());
    frames(static_cast<int>(r.duration * 0.2f / STEP) + 2, STEP);
    EXPECT_FALSE(u->model_obj()->is_knock_back_skill_ing());
    // The unit took over the push; its model object is back at rest.
    EXPECT_NEAR(u->x(), r.offset, 1e-4f);
    EXPECT_NEAR(u->model_obj()->moved_pos().x, 0.0f, 1e-4f);
    u->game_obj().destroy();
    from->game_obj().destroy();
  }
}

TEST_F(util_knock_back_test, units_that_cannot_walk_and_the_raid_side_are_never_pushed) {
  test_unit* still = make_standing(team::ENEMY_TEAM, 6001, 0.0f, 0.0f);
  EXPECT_FALSE(knock().knock_back(still, nullptr, 1.0f, attack::SKILL));
  EXPECT_FALSE(knock().knock_back(still, nullptr, 0.0f, attack::NORMAL));
  test_unit* raider = make_standing(team::OTHER_TEAM, 2001, 0.0f);
  EXPECT_FALSE(knock().knock_back(raider, nullptr, 0.0f, attack::SKILL));
  EXPECT_FALSE(raider->model_obj()->is_knock_back_ing());
}

TEST_F(util_knock_back_test, an_ordinary_blow_nudges_a_standing_unit_once_and_a_walking_one_not_at_all) {
  test_unit* u = make_standing(team::ENEMY_TEAM, 6001, 0.0f);
  test_unit* from = make_standing(team::MY_TEAM, 1, -3.0f);
  ASSERT_TRUE(knock().knock_back(u, from, 0.0f, attack::NORMAL));
  EXPECT_TRUE(u->model_obj()->is_knock_back_ing());
  EXPECT_FALSE(knock().knock_back(u, from, 0.0f, attack::NORMAL));
  frames(5, STEP);
  EXPECT_GT(u->model_obj()->moved_pos().x, 0.0f);
  frames(30, STEP);
  EXPECT_FALSE(u->model_obj()->is_knock_back_ing());
  EXPECT_NEAR(u->model_obj()->moved_pos().x, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(u->x(), 0.0f);

  ASSERT_TRUE(u->set_state_move(false));
  EXPECT_FALSE(knock().knock_back(u, from, 0.0f, attack::NORMAL));
}

TEST_F(util_knock_back_test, a_forced_skill_push_takes_over_from_the_running_one) {
  test_unit* u = make_standing(team::MY_TEAM, 1, 0.0f);
  ASSERT_TRUE(knock().knock_back(u, nullptr, 2.0f, attack::SKILL));
  frames(10, STEP);
  const float moved = u->model_obj()->moved_pos().x;
  ASSERT_LT(moved, 0.0f);
  ASSERT_TRUE(knock().knock_back(u, nullptr, 0.5f, attack::SKILL));
  frames(60, STEP);
  EXPECT_NEAR(u->x(), moved - 0.5f, 1e-3f);
}

}  // namespace
