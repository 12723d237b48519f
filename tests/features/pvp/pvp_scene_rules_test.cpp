// The PvP battle's decisions that need no scene: the time-up rule over the heroes' big-number hit
// points, the brain's state table and the reward utility that grants nothing.
#include <gtest/gtest.h>

#include <vector>
#include <string>

#include "src/features/pvp/scene/brain.h"
#include "src/features/pvp/scene/state_battle.h"
#include "src/features/pvp/scene/util_reward.h"
#include "src/framework/core/util_infinity_number.h"
#include "tests/support/enum_table_check.h"

namespace {

using ns_scene_pvp_basic::state_battle;
using number = lib_infinity_number::infinity_number;
using state_type = ns_scene_pvp_basic::enums::state_type;

// in_value x (10^10)^in_digit.
number big(float in_value, int in_digit = 0) { return number(decimal::from_float(in_value).value_or(decimal()), in_digit); }

TEST(pvp_time_up, the_heroes_and_their_health_ratios_decide_and_a_tie_is_the_players) {
  struct row {
    const char* name;
    bool my_alive;
    number my_hp, my_max;
    bool enemy_alive;
    number enemy_hp, enemy_max;
    bool clear;
  };
  // Far beyond the float range: 10^331 hit points and half of that.
  const row rows[] = {
      {"equal ratios", true, big(500), big(1000), true, big(50), big(100), true},
      {"both full", true, big(1000), big(1000), true, big(70), big(70), true},
      {"lower ratio loses", true, big(499), big(1000), true, big(50), big(100), false},
      {"higher ratio wins", true, big(900), big(1000), true, big(10), big(100), true},
      {"both heroes down: the player's is tested first", false, big(0), big(1000), false, big(0), big(100), false},
      {"my hero down", false, big(0), big(1000), true, big(1), big(100), false},
      {"opponent down", true, big(1), big(1000), false, big(0), big(100), true},
      {"an opponent max below 1 counts 0", true, big(1), big(1000), true, big(0.5f), big(0.5f), true},
      {"my max below 1 counts 0", true, big(0.5f), big(0.5f), true, big(1), big(1000), false},
      {"both max below 1: a tie", true, big(0.5f), big(0.5f), true, big(0.5f), big(0.5f), true},
      // In 32-bit floats both of these ratios are inf / inf = NaN, and NaN < x is false: the player
      // would win every such battle.
      {"beyond float range: half against full loses", true, big(5, 33), big(10, 33), true, big(10, 33), big(10, 33),
       false},
      {"beyond float range: full against half wins", true, big(10, 33), big(10, 33), true, big(5, 33), big(10, 33),
       true},
      {"beyond float range: equal ratios", true, big(5, 33), big(10, 33), true, big(50, 33), big(100, 33), true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(state_battle::is_time_up_clear({r.my_alive, &r.my_hp, &r.my_max},
                                             {r.enemy_alive, &r.enemy_hp, &r.enemy_max}),
              r.clear);
  }
  // A hero without numbers counts 0.
  const number one(1);
  EXPECT_TRUE(state_battle::is_time_up_clear({true, nullptr, nullptr}, {true, nullptr, &one}));
  EXPECT_FALSE(state_battle::is_time_up_clear({true, nullptr, &one}, {true, &one, &one}));
  EXPECT_FLOAT_EQ(state_battle::hp_ratio(&one, nullptr), 0.0f);
  // The missing hero is down.
  EXPECT_FALSE(state_battle::side_of(nullptr).is_alive);
}

TEST(pvp_scene_brain, each_state_from_idle_to_setting_has_its_class_and_no_other) {
  for (int i = 0; i < static_cast<int>(state_type::END); ++i) {
    EXPECT_NE(ns_scene_pvp_basic::brain::make_state(static_cast<state_type>(i)), nullptr) << i;
  }
  EXPECT_EQ(ns_scene_pvp_basic::brain::make_state(state_type::NONE), nullptr);
  EXPECT_EQ(ns_scene_pvp_basic::brain::make_state(state_type::END), nullptr);
  EXPECT_TRUE(std::dynamic_pointer_cast<state_battle>(ns_scene_pvp_basic::brain::make_state(state_type::BATTLE)));
  EXPECT_EQ(tw_test::enum_table_faults(ns_scene_pvp_basic::state_type_names, state_type::NONE,
                                       static_cast<state_type>(static_cast<int>(state_type::END) + 1)),
            std::vector<std::string>{});
  // A brain over no PvP scene has no states.
  ns_scene_pvp_basic::brain none(nullptr);
  EXPECT_EQ(none.current_state_type(), state_type::NONE);
  EXPECT_FALSE(none.change_state(state_type::SETTING, state_type::NONE));
  EXPECT_FALSE(none.is_battle_mode());
}

TEST(pvp_scene_reward, a_clear_is_marked_once_a_battle_and_grants_nothing) {
  ns_scene_pvp_basic::util_reward reward;
  EXPECT_TRUE(reward.take_clear_reward({}, {}, nullptr));
  EXPECT_FALSE(reward.take_clear_reward({}, {}, nullptr));
  EXPECT_TRUE(reward.take_fail_reward({}));
  reward.reset();
  EXPECT_TRUE(reward.take_clear_reward({}, {}, nullptr));
}

}  // namespace
