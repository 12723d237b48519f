// The unit stat set: routing by stat, base stats, viewing values, clones and the refusals.
#include "src/model/battle/rules/stat/unit_stat.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/rules/stat/unit_base_stat.h"

namespace {

using ns_unit::stat_enum;
using index = stat_enum::index;
using buff_type = stat_enum::buff_type;
using team = ns_team::team_enum::team_type;
using number = lib_infinity_number::infinity_number;

// The set splits its stats into two families: plain floats and infinity numbers for ATTACK and HP.
// Asking one family for a stat of the other gives null from the object getters and 0 from the
// float value getter, so callers must pick the form that fits the stat.
TEST(unit_stat_test, each_stat_has_one_item_of_its_family) {
  ns_unit::unit_stat stat;
  // The comparison is between vectors, so the order matters as well as the members: a reordered
  // list fails here even with the same stats.
  const std::vector<index> floats = {
      index::ATTACK_SPEED, index::MOVE_SPEED, index::CRITICAL_RATIO,   index::CRITICAL_PROB, index::DODGE,
      index::HIT,          index::MP,         index::RESISTANCE_POISON};
  EXPECT_EQ(*stat.index_list(), floats);
  EXPECT_EQ(*stat.infinity_index_list(), (std::vector<index>{index::ATTACK, index::HP}));
  EXPECT_EQ(stat.get_stat(index::ATTACK), nullptr);
  EXPECT_EQ(stat.get_stat(index::NONE), nullptr);
  EXPECT_EQ(stat.get_infinity_stat(index::ATTACK_SPEED), nullptr);
  // DPS belongs to neither list and has no item of its own; it can only be read as a value worked
  // out from other stats.
  EXPECT_EQ(stat.get_infinity_stat(index::DPS), nullptr);
  EXPECT_EQ(stat.get_stat(index::MP)->min_value(), 1.0f);
  EXPECT_EQ(stat.get_stat(index::RESISTANCE_POISON)->stat_index(), index::RESISTANCE_POISON);
  EXPECT_FLOAT_EQ(stat.get_stat_value(index::HP), 0.0f);
  EXPECT_EQ(stat.get_stat_value_infinity(index::HIT), nullptr);
}

TEST(unit_stat_test, buffs_go_to_the_family_of_their_stat) {
  ns_unit::unit_stat stat;
  const number hp(1000);
  stat.set_origin_hp(&hp);
  stat.set_origin_mp(100.0f);
  // The ratio is added to 1 before multiplying: 1000 * (1 + 0.1) = 1100.
  EXPECT_TRUE(stat.buff_stat(index::HP, 0.1f, 5, buff_type::HERO, team::MY_TEAM, 1));
  EXPECT_EQ(stat.hp()->real_value(), decimal(1100));
  EXPECT_TRUE(stat.buff_stat(index::MP, 0.5f, 5, buff_type::HERO, team::MY_TEAM, 1));
  EXPECT_FLOAT_EQ(stat.get_stat_value(index::MP), 150.0f);
  EXPECT_EQ(stat.mp(), 150);
  // A refused buff reports false: no stat, a negative id, a zero ratio, and DPS, which has no item
  // to hold a buff.
  EXPECT_FALSE(stat.buff_stat(index::NONE, 0.1f, 5, buff_type::HERO, team::MY_TEAM, 1));
  EXPECT_FALSE(stat.buff_stat(index::ATTACK, 0.1f, -1, buff_type::HERO, team::MY_TEAM, 1));
  EXPECT_FALSE(stat.buff_stat(index::ATTACK, 0.0f, 1, buff_type::HERO, team::MY_TEAM, 1));
  EXPECT_FALSE(stat.buff_stat(index::DPS, 0.1f, 1, buff_type::HERO, team::MY_TEAM, 1));
  // The family forms refuse the other family's stats.
  EXPECT_FALSE(stat.buff_stat_normal(index::ATTACK, 0.1f, 1, buff_type::HERO, team::MY_TEAM, 1));
  EXPECT_FALSE(stat.buff_stat_infinity(index::HIT, 0.1f, 1, buff_type::HERO, team::MY_TEAM, 1));
  // Value buffs.
  EXPECT_TRUE(stat.buff_stat_value(index::HP, 100.0f, 6, buff_type::HERO, team::MY_TEAM, 1));
  // The value buff joins the origin before the ratio is applied: (1000 + 100) * 1.1 = 1210.
  // Applying the ratio first would give 1200.
  EXPECT_EQ(stat.hp()->real_value(), decimal(1210));
  EXPECT_TRUE(stat.buff_stat_value(index::HIT, 5.0f, 6, buff_type::SOLDIER, team::MY_TEAM, 1));
  EXPECT_FLOAT_EQ(stat.get_buff_value(index::HIT), 5.0f);
  EXPECT_FLOAT_EQ(stat.get_buff_value(index::HIT, buff_type::SOLDIER), 5.0f);
  // The flat 100 on HP is in place, yet this float getter answers 0 for an infinity stat. The
  // ratio total below does cover both families, while its normal form again gives 0 for HP.
  EXPECT_FLOAT_EQ(stat.get_buff_value(index::HP), 0.0f);
  EXPECT_FLOAT_EQ(stat.get_buff_ratio_total(index::HP), 0.1f);
  EXPECT_FLOAT_EQ(stat.get_buff_ratio(index::MP, 5), 0.5f);
  EXPECT_FLOAT_EQ(stat.get_buff_ratio_total_normal(index::HP), 0.0f);
}

TEST(unit_stat_test, a_restore_removes_only_that_id_and_recomputes) {
  ns_unit::unit_stat stat;
  stat.set_origin_attack_speed(0.5f);
  // Attack speed is an interval, so buffs divide it: 0.5 / (1 + 1.0 - 0.5) = 0.333. A positive
  // ratio makes the unit faster by making the number smaller.
  stat.buff_attack_speed(1.0f, 3, buff_type::DEFAULT, team::MY_TEAM, 1);
  stat.buff_attack_speed(-0.5f, 4, buff_type::DEFAULT, team::MY_TEAM, 1);
  ASSERT_FLOAT_EQ(stat.attack_speed(), 0.5f / 1.5f);
  // Only the -0.5 of id 4 is left, so the interval becomes 0.5 / (1 - 0.5) = 1.0. A second restore
  // of the same id finds nothing and returns false.
  EXPECT_TRUE(stat.restore_attack_speed(3));
  EXPECT_FLOAT_EQ(stat.attack_speed(), 1.0f);
  EXPECT_FALSE(stat.restore_attack_speed(3));
  EXPECT_FALSE(stat.restore_stat(index::NONE, 4));
  EXPECT_FALSE(stat.restore_stat(index::ATTACK_SPEED, -1));
  // Here the buff is found by its ratio instead of its id; with it gone the origin 0.5 is back. A
  // ratio of 0 is refused.
  EXPECT_TRUE(stat.restore_stat_using_ratio(index::ATTACK_SPEED, -0.5f));
  EXPECT_FLOAT_EQ(stat.attack_speed(), 0.5f);
  EXPECT_FALSE(stat.restore_stat_using_ratio(index::ATTACK_SPEED, 0.0f));
}

TEST(unit_stat_test, damage_per_second_is_attack_over_interval) {
  ns_unit::unit_stat stat;
  const number attack(1000);
  stat.set_origin_attack(&attack);
  stat.set_origin_attack_speed(0.5f);
  // 1000 damage every 0.5 seconds is 2000 per second.
  EXPECT_EQ(stat.get_stat_value_infinity(index::DPS)->real_value(), decimal(2000));
  stat.set_origin_attack_speed(1.0f);
  EXPECT_EQ(stat.get_stat_value_infinity(index::DPS)->real_value(), decimal(1000));
  stat.set_origin_attack_speed(0.0f);
  // An interval of 0 has no rate, so the answer is null and callers must check before they
  // dereference it.
  EXPECT_EQ(stat.get_stat_value_infinity(index::DPS), nullptr);
  // A new number each time: the attack itself is untouched.
  EXPECT_EQ(stat.attack()->real_value(), decimal(1000));
}

TEST(unit_stat_test, the_table_stats_set_the_origins_with_fixed_hp_dodge_hit_and_mana) {
  ns_unit::unit_base_stat base;
  base.set_base_hp(900);
  base.set_attack_speed(0.05f);  // clamped to 0.1
  base.set_move_speed(2.5f);
  base.set_critical_prob(0.2f);
  base.set_critical_ratio(1.5f);
  base.set_resistance_poison(0.3f);
  ns_unit::unit_stat stat;
  const number attack(77);
  // The table call leaves attack alone, so this 77 must still be there afterwards.
  stat.set_origin_attack(&attack);
  stat.buff_hit(10.0f, 1, buff_type::HERO, team::MY_TEAM, 1);
  EXPECT_FALSE(stat.set_using_base_stat(nullptr));
  ASSERT_TRUE(stat.set_using_base_stat(&base));
  // The 900 in the table is ignored: HP starts at a fixed 200, for the current value and the
  // origin alike.
  EXPECT_EQ(stat.hp()->real_value(), decimal(200));
  EXPECT_EQ(stat.origin_hp()->real_value(), decimal(200));
  EXPECT_EQ(stat.attack()->real_value(), decimal(77));
  EXPECT_FLOAT_EQ(stat.attack_speed(), 0.1f);
  EXPECT_FLOAT_EQ(stat.move_speed(), 2.5f);
  EXPECT_FLOAT_EQ(stat.critical_prob(), 0.2f);
  EXPECT_FLOAT_EQ(stat.critical_ratio(), 1.5f);
  EXPECT_FLOAT_EQ(stat.dodge(), 0.0f);
  EXPECT_FLOAT_EQ(stat.hit(), 100.0f);  // the buff is not applied
  EXPECT_FLOAT_EQ(stat.get_stat_value(index::MP), 100.0f);
  EXPECT_FLOAT_EQ(stat.resistance_poison(), 0.3f);
}

TEST(unit_stat_test, origin_writes_refuse_the_wrong_family) {
  ns_unit::unit_stat stat;
  const number value(5);
  // The overload decides the family: a float is refused for ATTACK, a number pointer for HIT, and
  // a null pointer even for HP.
  EXPECT_FALSE(stat.set_origin_value(index::ATTACK, 5.0f));
  EXPECT_FALSE(stat.set_origin_value(index::HIT, &value));
  EXPECT_FALSE(stat.set_origin_value(index::HP, nullptr));
  EXPECT_FALSE(stat.set_origin_value(index::NONE, 5.0f));
  EXPECT_TRUE(stat.set_origin_value(index::HP, &value));
  EXPECT_FLOAT_EQ(stat.get_stat_origin_value(index::HP), 0.0f);
  EXPECT_EQ(stat.get_stat_origin_value_infinity(index::HP)->real_value(), decimal(5));
}

TEST(unit_stat_test, resistance_all_buffs_poison_resistance_once) {
  ns_unit::unit_stat stat;
  stat.set_origin_resistance_poison(0.1f);
  EXPECT_TRUE(stat.buff_resistance_all(0.25f, 2, buff_type::ETC, team::MY_TEAM, 1));
  // Poison resistance adds its buff instead of scaling by it: 0.1 + 0.25 = 0.35, where a
  // multiplier would give 0.125.
  EXPECT_FLOAT_EQ(stat.resistance_poison(), 0.35f);
  // One entry shows that the call for all resistances does not stack the same buff twice on this
  // stat.
  EXPECT_EQ(stat.get_stat(index::RESISTANCE_POISON)->buff_list().size(), 1u);
  EXPECT_TRUE(stat.restore_resistance_all(2));
  EXPECT_FLOAT_EQ(stat.resistance_poison(), 0.1f);
}

// One row: the origin written to an unbuffed stat, then the expected viewing forms of its current
// value and of its origin.
struct viewing_case {
  index stat;
  float origin;
  float shown;
  float origin_shown;
};

TEST(unit_stat_test, viewing_values_round_per_stat_halves_to_even) {
  // Halves go to the even neighbour, so 102.5 shows 102 but 103.5 shows 104. Origins stay
  // unrounded except for MP, and the MOVE_SPEED origin is shown times 100 while its current value
  // is not.
  const std::vector<viewing_case> cases = {
      {index::CRITICAL_PROB, 0.12345f, 0.123f, 0.12345f},
      {index::HIT, 102.5f, 102.0f, 102.5f},
      {index::HIT, 103.5f, 104.0f, 103.5f},
      {index::DODGE, 4.5f, 4.0f, 4.5f},
      {index::CRITICAL_RATIO, 1.5f, 2.0f, 1.5f},
      {index::ATTACK_SPEED, 0.456f, 0.46f, 0.456f},
      {index::MOVE_SPEED, 2.346f, 2.35f, 234.6f},
      {index::RESISTANCE_POISON, 0.125f, 0.12f, 0.125f},
      {index::MP, 100.5f, 100.0f, 100.0f},
  };
  for (const viewing_case& c : cases) {
    // A fresh set for each row keeps one case from affecting the next.
    ns_unit::unit_stat stat;
    stat.set_origin_value(c.stat, c.origin);
    EXPECT_FLOAT_EQ(stat.get_stat_value_for_viewing(c.stat), c.shown) << static_cast<int>(c.stat);
    EXPECT_FLOAT_EQ(stat.get_stat_origin_value_for_viewing(c.stat), c.origin_shown) << static_cast<int>(c.stat);
  }
  ns_unit::unit_stat stat;
  const number attack(123);
  stat.set_origin_attack(&attack);
  // Attack holds 123, yet viewing gives 0: the float viewing forms do not serve infinity stats,
  // DPS or NONE.
  for (index i : {index::ATTACK, index::HP, index::DPS, index::NONE}) {
    EXPECT_FLOAT_EQ(stat.get_stat_value_for_viewing(i), 0.0f);
    EXPECT_FLOAT_EQ(stat.get_stat_origin_value_for_viewing(i), 0.0f);
  }
}

TEST(unit_stat_test, a_clone_copies_values_and_buffs_without_recomputing) {
  ns_unit::unit_stat source;
  const number attack(100);
  source.set_origin_attack(&attack);
  source.buff_attack(0.5f, 8, buff_type::EQUIPMENT, team::MY_TEAM, 2);
  source.set_origin_hit(90.0f);
  // Pushing straight onto the item stores the buff but leaves the value at 90 until a refresh,
  // which lets the test tell copying from recomputing.
  source.get_stat(index::HIT)->push_buff(3, 10.0f, buff_type::HERO, team::MY_TEAM, 2);  // not applied yet
  ns_unit::unit_stat copy;
  copy.set_origin_dodge(0.5f);
  EXPECT_FALSE(copy.clone(nullptr));
  ASSERT_TRUE(copy.clone(&source));
  EXPECT_EQ(copy.attack()->real_value(), decimal(150));
  EXPECT_FLOAT_EQ(copy.get_buff_ratio(index::ATTACK, 8), 0.5f);
  EXPECT_FLOAT_EQ(copy.hit(), 90.0f);
  EXPECT_FLOAT_EQ(copy.get_buff_ratio(index::HIT, 3), 10.0f);
  EXPECT_FLOAT_EQ(copy.dodge(), 0.0f);  // reset, then the source's zero
  // The refresh applies the copied buff, 90 + 10 = 100, and the source stays at 90, so the two
  // sets do not share state.
  copy.get_stat(index::HIT)->refresh();
  EXPECT_FLOAT_EQ(copy.hit(), 100.0f);
  EXPECT_FLOAT_EQ(source.hit(), 90.0f);
}

TEST(unit_stat_test, a_rebuild_keeps_lasting_bonuses_only_through_a_global_reset) {
  ns_unit::unit_stat stat;
  const number attack(100);
  stat.set_origin_attack(&attack);
  stat.buff_attack(0.5f, ns_buff::buff_enum::ID_TYPE_INFINITY, buff_type::AWAKENING, team::MY_TEAM, 1);
  stat.buff_attack(1.0f, 11, buff_type::DEFAULT, team::MY_TEAM, 1);
  // Both ratios add up: 100 * (1 + 0.5 + 1.0) = 250.
  ASSERT_EQ(stat.attack()->real_value(), decimal(250));
  // The buff with ID_TYPE_INFINITY survives and id 11 is dropped, leaving 100 * 1.5 = 150. The
  // plain reset below clears the value and the lasting buff too.
  EXPECT_TRUE(stat.reset_buff(true, true));
  EXPECT_EQ(stat.attack()->real_value(), decimal(150));
  EXPECT_TRUE(stat.reset());
  EXPECT_TRUE(stat.attack()->is_empty());
  EXPECT_TRUE(stat.get_infinity_stat(index::ATTACK)->buff_list().empty());
}

TEST(unit_stat_test, a_disposed_set_refuses_everything) {
  ns_unit::unit_stat stat;
  stat.set_unit_name("slime");
  // The name given to the set is handed on to its items.
  EXPECT_EQ(stat.get_stat(index::HIT)->unit_name(), "slime");
  // After disposal the getters return null or 0 and the writes return false instead of failing on
  // the missing items.
  stat.dispose();
  EXPECT_EQ(stat.index_list(), nullptr);
  EXPECT_EQ(stat.get_stat(index::HIT), nullptr);
  EXPECT_EQ(stat.attack(), nullptr);
  EXPECT_FALSE(stat.buff_stat(index::HIT, 1.0f, 1, buff_type::HERO, team::MY_TEAM, 1));
  EXPECT_FALSE(stat.reset_normal());
  EXPECT_FALSE(stat.reset_infinity());
  EXPECT_FALSE(stat.buff_resistance_all(0.1f, 1, buff_type::HERO, team::MY_TEAM, 1));
  EXPECT_FALSE(stat.clone(&stat));
  EXPECT_FLOAT_EQ(stat.get_stat_value_for_viewing(index::HIT), 0.0f);
  // init builds the items again, so a disposed set can be reused.
  EXPECT_TRUE(stat.init());
  EXPECT_NE(stat.get_stat(index::HIT), nullptr);
}

}  // namespace
