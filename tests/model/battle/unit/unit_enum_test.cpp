// The unit vocabulary: the state groups, the smallest living HP and the fixed values other tables
// index by.
#include "src/model/battle/unit/unit_enum.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/framework/core/infinity_number.h"
#include "src/framework/core/util_infinity_number.h"

namespace {

using ns_unit::unit_enum;
using state = unit_enum::state_type;

TEST(unit_enum_test, the_state_groups) {
  // The integers cast to state, and END, are expected to count as acting too. A predicate that
  // rules out the blocked states passes these rows, while one that lists the acting names would
  // have to cover such values as well.
  const std::vector<state> acting = {state::IDLE,       state::IDLE_COOLTIME,   state::MOVE,      state::MOVE_FORCE,
                                     state::ATTACK,     state::ATTACK_MAKE,     state::USE_SKILL, state::SKILL_TORNADO,
                                     state::SKILL_RUSH, state::SKILL_FLAT_MOVE, state::END,
                                     static_cast<state>(40),   static_cast<state>(-2), static_cast<state>(-1000)};
  const std::vector<state> not_acting = {state::NONE,   state::DEAD, state::DEAD_ANI, state::HURT,
                                         state::DAZZLE, state::STUN, state::FLAT,     state::APPEAR};
  for (state s : acting) EXPECT_TRUE(unit_enum::is_action_enable_state(s)) << static_cast<int>(s);
  for (state s : not_acting) EXPECT_FALSE(unit_enum::is_action_enable_state(s)) << static_cast<int>(s);
  // Each predicate is compared with an exact condition for every value from 0 up to, but not
  // including, END, so it fails for accepting one state too many as well as for missing its own.
  for (int v = 0; v < static_cast<int>(state::END); ++v) {
    const auto s = static_cast<state>(v);
    EXPECT_EQ(unit_enum::is_moving_state(s), s == state::MOVE);
    EXPECT_EQ(unit_enum::is_attack_state(s), s == state::ATTACK);
    EXPECT_EQ(unit_enum::is_skill_use_state(s), s == state::USE_SKILL);
    // USE_SKILL satisfies both this predicate and the one before it; the three SKILL_ states
    // satisfy only this one.
    EXPECT_EQ(unit_enum::is_skill_ing_state(s), s == state::USE_SKILL || s == state::SKILL_TORNADO ||
                                                    s == state::SKILL_RUSH || s == state::SKILL_FLAT_MOVE);
    EXPECT_EQ(unit_enum::is_dead_state(s), s == state::DEAD);
    EXPECT_EQ(unit_enum::is_dead_ani_state(s), s == state::DEAD_ANI);
    EXPECT_EQ(unit_enum::is_hurt_state(s), s == state::HURT);
  }
}

TEST(unit_enum_test, a_unit_is_alive_from_one_hit_point_on) {
  using lib_infinity_number::infinity_number;
  using lib_infinity_number::infinity_number_enum;
  const auto& util = lib_infinity_number::util_infinity_number::instance();
  // The cast only yields a mutable pointer for compare. The object is shared between callers, as
  // the next line checks by address, so nothing may be assigned through hp_min.
  infinity_number& hp_min = const_cast<infinity_number&>(unit_enum::HP_MIN());
  EXPECT_EQ(&unit_enum::HP_MIN(), &unit_enum::HP_MIN());
  infinity_number one(1.0f);
  infinity_number half(0.5f);
  infinity_number zero;
  // The result describes the first argument against the second: 1 equals the minimum, while 0.5
  // and 0 lie below it, so a fraction of a hit point does not count as living.
  EXPECT_EQ(util.compare(&one, &hp_min), infinity_number_enum::SAME);
  EXPECT_EQ(util.compare(&half, &hp_min), infinity_number_enum::SMALL);
  EXPECT_EQ(util.compare(&zero, &hp_min), infinity_number_enum::SMALL);
}

TEST(unit_enum_test, fixed_values) {
  EXPECT_EQ(static_cast<int>(unit_enum::dir::NONE), 0);
  // Value initialisation gives zero, which is NONE only as long as NONE stays 0.
  EXPECT_EQ(unit_enum::dir{}, unit_enum::dir::NONE);
  EXPECT_EQ(static_cast<int>(unit_enum::state_type::APPEAR), 16);
  EXPECT_EQ(static_cast<int>(unit_enum::damage_type::HEAL), 27);
  EXPECT_EQ(static_cast<int>(unit_enum::make_type::TRANSFORM), 6);
  EXPECT_EQ(unit_enum::ITEM_DEFAULT_ID_GAME_OBJ_LIST_OTHER_TEAM, 11000);
  // The contents are compared, so the two constants may be separate pointers.
  EXPECT_STREQ(unit_enum::STR_COLOR_GOLD_AWAKENING, unit_enum::STR_COLOR_AWAKENING);
  EXPECT_FLOAT_EQ(unit_enum::HP_DEFAULT, 200.0f);
}

}  // namespace
