// The stat items: the three float formulas with their clamps, the big-number formula with the
// big number's refusals, buff ids and the lists' operations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/rules/stat/stat_item_attack_speed.h"
#include "src/model/battle/rules/stat/stat_item_critical_prob.h"
#include "src/model/battle/rules/stat/stat_item_critical_ratio.h"
#include "src/model/battle/rules/stat/stat_item_dodge.h"
#include "src/model/battle/rules/stat/stat_item_hit.h"
#include "src/model/battle/rules/stat/stat_item_infinity_attack.h"
#include "src/model/battle/rules/stat/stat_item_infinity_hp.h"
#include "src/model/battle/rules/stat/stat_item_move_speed.h"
#include "src/model/battle/rules/stat/stat_item_mp.h"
#include "src/model/battle/rules/stat/stat_item_resistance.h"

namespace {

using ns_unit::stat_enum;
using buff_type = stat_enum::buff_type;
using team = ns_team::team_enum::team_type;
using number = lib_infinity_number::infinity_number;

// Entries under this id may repeat in a list, where an ordinary id may not. infinity_buff_ratio
// sums them, and a reset that keeps global buffs leaves them in place. Comments below write this
// id as 9992.
constexpr int INF = ns_buff::buff_enum::ID_TYPE_INFINITY;
// Ratio entries under this id stay out of total_buff_ratio and have their own sum,
// infinity_revise_buff_ratio. Move speed and the big numbers count them; the interval and hit
// ignore them. Comments below write this id as 9993.
constexpr int REVISE = ns_buff::buff_enum::ID_TYPE_INFINITY_REVISE;

// One buff for lay to apply. is_value picks the flat-amount list instead of the ratio list, and a
// negative id asks lay for a fresh ordinary one.
struct entry {
  bool is_value;
  int id;
  float amount;
};

// An index without its own case becomes a resistance item, so a new float stat needs a case here
// or its rows run against the resistance formula. The big-number items are built directly in their
// tests.
std::unique_ptr<ns_unit::stat_item_abstract> make_item(stat_enum::index in_index) {
  switch (in_index) {
    case stat_enum::index::ATTACK_SPEED:
      return std::make_unique<ns_unit::stat_item_attack_speed>();
    case stat_enum::index::MOVE_SPEED:
      return std::make_unique<ns_unit::stat_item_move_speed>();
    case stat_enum::index::CRITICAL_RATIO:
      return std::make_unique<ns_unit::stat_item_critical_ratio>();
    case stat_enum::index::CRITICAL_PROB:
      return std::make_unique<ns_unit::stat_item_critical_prob>();
    case stat_enum::index::DODGE:
      return std::make_unique<ns_unit::stat_item_dodge>();
    case stat_enum::index::HIT:
      return std::make_unique<ns_unit::stat_item_hit>();
    case stat_enum::index::MP:
      return std::make_unique<ns_unit::stat_item_mp>();
    default:
      return std::make_unique<ns_unit::stat_item_resistance>(in_index);
  }
}

// Takes the buff base class so that float items and big-number items can share it. The assertion
// returns from this helper only: at the first refused buff the remaining entries are not laid, but
// the calling test goes on to its own checks.
void lay(ns_unit::stat_item_buff_abstract& io_item, const std::vector<entry>& in_entries) {
  int next_id = 1;
  for (const entry& e : in_entries) {
    // A repeated ordinary id is refused within a list, so generated ids count up and advance only
    // when used. Entries {REVISE, -1} get 9993 and 1; two entries of -1 get 1 and 2.
    const int id = e.id >= 0 ? e.id : next_id++;
    // These calls recompute the value and take the amount before the id, while push_buff and
    // push_buff_value take the id first. Swapped arguments would still compile, since int and
    // float convert to each other. The last argument is the maker's unit id.
    const bool laid = e.is_value ? io_item.buff_value(e.amount, id, buff_type::SKILL_HERO, team::MY_TEAM, 7)
                                 : io_item.buff(e.amount, id, buff_type::SKILL_HERO, team::MY_TEAM, 7);
    ASSERT_TRUE(laid) << e.amount;
  }
}

// The origin of a row has to lie within the stat's limits, because writing it clamps it and the
// test expects to read it back unchanged.
struct float_case {
  const char* name;
  stat_enum::index stat;
  float origin;
  std::vector<entry> buffs;
  float expected;
};

TEST(stat_item_test, each_float_stat_follows_its_formula_and_its_limits) {
  using i = stat_enum::index;
  // Some rows traced: 0.5 / (1 + 9) = 0.05 is raised to 0.1; 0.5 + 0.6 = 1.1 is cut to 0.9; 30 x
  // 1.5 = 45 is cut to 32; 10 x 0.05 = 0.5 is raised to 1, but 10 x -0.5 = -5 stays. The -95 % row
  // spells its result as a float expression because 1 - 0.9 in float is not exactly 0.1.
  const std::vector<float_case> cases = {
      // The attack interval divides: ratio and value buffs summed, the sum never below -0.9.
      {"interval +100 %", i::ATTACK_SPEED, 0.5f, {{false, -1, 1.0f}}, 0.25f},
      {"interval -50 %", i::ATTACK_SPEED, 0.5f, {{false, -1, -0.5f}}, 1.0f},
      {"interval -95 % stops at -90 %", i::ATTACK_SPEED, 0.5f, {{false, -1, -0.95f}}, 0.5f / (1.0f + -0.9f)},
      {"interval ratio and value together", i::ATTACK_SPEED, 0.5f, {{false, -1, 0.5f}, {true, -1, 0.5f}}, 0.25f},
      {"interval never below 0.1", i::ATTACK_SPEED, 0.5f, {{false, -1, 9.0f}}, 0.1f},
      {"interval ignores the revise ratio", i::ATTACK_SPEED, 0.5f, {{false, REVISE, 1.0f}}, 0.5f},
      // Additive stats.
      {"critical probability capped at 0.9", i::CRITICAL_PROB, 0.5f, {{false, -1, 0.6f}}, 0.9f},
      {"resistance capped at 1", i::RESISTANCE_POISON, 0.8f, {{false, -1, 0.5f}}, 1.0f},
      {"dodge adds ratio and value", i::DODGE, 0.1f, {{false, -1, 0.2f}, {true, -1, 0.05f}}, 0.1f + 0.2f + 0.05f},
      {"hit ignores the revise ratio", i::HIT, 100.0f, {{false, REVISE, 0.5f}, {false, -1, 5.0f}}, 105.0f},
      {"critical ratio has no limit", i::CRITICAL_RATIO, 1.5f, {{false, -1, 3.0f}}, 4.5f},
      {"a value entry with id 9993 counts nowhere", i::DODGE, 0.1f, {{true, REVISE, 0.5f}}, 0.1f},
      // Multiplicative stats count the revise ratio.
      {"move speed (2 + 1) x 1.5", i::MOVE_SPEED, 2.0f, {{true, -1, 1.0f}, {false, -1, 0.5f}}, 4.5f},
      {"move speed revise ratio", i::MOVE_SPEED, 2.0f, {{false, REVISE, 0.5f}}, 3.0f},
      {"move speed capped at 32", i::MOVE_SPEED, 30.0f, {{false, -1, 0.5f}}, 32.0f},
      {"mana below 0 stays as computed", i::MP, 10.0f, {{false, -1, -1.5f}}, -5.0f},
      {"mana raised to 1", i::MP, 10.0f, {{false, -1, -0.95f}}, 1.0f},
      {"move speed of exactly 0 stays", i::MOVE_SPEED, 2.0f, {{false, -1, -1.0f}}, 0.0f},
  };
  for (const float_case& c : cases) {
    // Each row needs a new item: lay starts its ids at 1 again, and buffs left from an earlier row
    // would both refuse those ids and change the sums.
    auto item = make_item(c.stat);
    item->set_origin_value(c.origin);
    lay(*item, c.buffs);
    EXPECT_FLOAT_EQ(item->value(), c.expected) << c.name;
    // Buffs move the current value only; the origin must still read as written.
    EXPECT_FLOAT_EQ(item->origin_value(), c.origin) << c.name;
  }
}

// A lower limit lifts only values above 0, so 0.05 becomes 0.1 for the interval while 0 and -3
// pass. A result of zero or less therefore reaches the reader unclamped.
TEST(stat_item_test, the_clamp_passes_values_of_zero_and_below_and_applies_only_positive_limits) {
  ns_unit::stat_item_attack_speed interval;  // min 0.1
  ns_unit::stat_item_mp mp;                  // min 1
  ns_unit::stat_item_move_speed move;        // max 32
  ns_unit::stat_item_hit hit;                // no limits
  // The pointers borrow the items declared above, which outlive the table. They are const because
  // check_exception only computes a result and leaves the item as it is.
  struct clamp_case {
    const ns_unit::stat_item_abstract* item;
    float in;
    float out;
  };
  const std::vector<clamp_case> cases = {
      {&interval, 0.05f, 0.1f}, {&interval, 0.0f, 0.0f}, {&interval, -3.0f, -3.0f},
      {&interval, 7.0f, 7.0f},  {&mp, 0.5f, 1.0f},       {&mp, -0.5f, -0.5f},
      {&move, 33.0f, 32.0f},    {&move, -40.0f, -40.0f}, {&hit, 1e9f, 1e9f},
  };
  for (const clamp_case& c : cases) EXPECT_FLOAT_EQ(c.item->check_exception(c.in), c.out) << c.in;
  // Writing the origin clamps it, and the current value follows.
  mp.set_origin_value(0.5f);
  EXPECT_FLOAT_EQ(mp.origin_value(), 1.0f);
  EXPECT_FLOAT_EQ(mp.value(), 1.0f);
}

// Amounts are whole numbers for an origin of 1000 and are compared exactly as decimals, without
// the tolerance the float rows get.
struct big_case {
  const char* name;
  std::vector<entry> buffs;
  long long expected;
};

// A skipped step leaves the number as it was rather than making it zero: -120 % would give the
// factor -0.2, and the result stays 1000. Flat amounts come before the ratio, so 500 and +100 %
// give (1000 + 500) x 2 = 3000, not 2500.
TEST(stat_item_test, big_stats_skip_what_the_big_number_refuses) {
  const std::vector<big_case> cases = {
      {"+50 %", {{false, -1, 0.5f}}, 1500},
      {"+50 % and -50 % sum to zero", {{false, -1, 0.5f}, {false, -1, -0.5f}}, 1000},
      {"a factor below 0 is skipped", {{false, -1, -1.2f}}, 1000},
      {"a factor of exactly 0 is skipped", {{false, -1, -1.0f}}, 1000},
      {"negative value buffs are never subtracted", {{true, -1, -50.0f}}, 1000},
      {"value first, then the ratio", {{true, -1, 500.0f}, {false, -1, 1.0f}}, 3000},
      {"the revise ratio multiplies", {{false, REVISE, 0.5f}}, 1500},
      {"a revise value counts nowhere", {{true, REVISE, 500.0f}}, 1000},
      {"lasting bonuses count", {{false, INF, 0.25f}, {false, INF, 0.25f}}, 1500},
  };
  for (const big_case& c : cases) {
    ns_unit::stat_item_infinity_attack attack;
    attack.set_origin_value(number(1000));
    lay(attack, c.buffs);
    EXPECT_EQ(attack.value()->real_value(), decimal(c.expected)) << c.name;
    // The origin is a number of its own, so multiplying the current value must not show here.
    EXPECT_EQ(attack.origin_value()->real_value(), decimal(1000)) << c.name;
  }
}

TEST(stat_item_test, big_stats_own_their_numbers) {
  number amount(700);
  ns_unit::stat_item_infinity_hp hp;
  hp.set_origin_value(amount);
  // Changes the caller's number after it was handed over; the origin still reads 700 because the
  // item took a copy.
  amount.add(5, true);
  EXPECT_EQ(hp.origin_value()->real_value(), decimal(700));
  // Two separate objects: sharing one would let a change to the current value reach the origin.
  EXPECT_NE(hp.value().get(), hp.origin_value().get());
  // A reader keeps the number it read; a recalculation makes a new one.
  const auto before = hp.value();
  // The recalculation gives 700 x (1 + 1) = 1400 in a new object, so the pointer read earlier
  // still leads to 700.
  ASSERT_TRUE(hp.buff(1.0f, 3, buff_type::HERO, team::MY_TEAM, 1));
  EXPECT_EQ(before->real_value(), decimal(700));
  EXPECT_EQ(hp.value()->real_value(), decimal(1400));
}

TEST(stat_item_test, a_push_is_refused_for_a_negative_id_a_zero_amount_or_a_repeated_ordinary_id) {
  ns_unit::stat_item_hit hit;
  // The smallest positive float. 7 of them count as zero and 9 do not, which pins the limit of the
  // zero test from both sides.
  const float denorm = std::numeric_limits<float>::denorm_min();
  EXPECT_FALSE(hit.push_buff(-1, 0.5f, buff_type::HERO, team::MY_TEAM, 1));
  EXPECT_FALSE(hit.push_buff(1, 0.0f, buff_type::HERO, team::MY_TEAM, 1));
  EXPECT_FALSE(hit.push_buff(1, 7.0f * denorm, buff_type::HERO, team::MY_TEAM, 1));  // within the zero test
  // NaN and infinity are refused as well; a single such entry would spoil the sums it is part of.
  EXPECT_FALSE(hit.push_buff(1, std::nanf(""), buff_type::HERO, team::MY_TEAM, 1));
  EXPECT_FALSE(hit.push_buff(1, std::numeric_limits<float>::infinity(), buff_type::HERO, team::MY_TEAM, 1));
  // Id 1 is still free here, so the refused pushes above left nothing behind that would block it.
  EXPECT_TRUE(hit.push_buff(1, 9.0f * denorm, buff_type::HERO, team::MY_TEAM, 1));
  EXPECT_TRUE(hit.push_buff(7, 0.5f, buff_type::HERO, team::MY_TEAM, 1));
  // The amount plays no part in this refusal: the first entry under id 7 keeps its 0.5.
  EXPECT_FALSE(hit.push_buff(7, 0.25f, buff_type::HERO, team::MY_TEAM, 1));
  // The value list checks its own ids.
  EXPECT_TRUE(hit.push_buff_value(7, 2.0f, buff_type::HERO, team::MY_TEAM, 1));
  EXPECT_FALSE(hit.push_buff_value(7, 3.0f, buff_type::HERO, team::MY_TEAM, 1));
  // Global ids repeat, and every entry counts.
  EXPECT_TRUE(hit.push_buff(INF, 0.5f, buff_type::AWAKENING, team::MY_TEAM, 1));
  EXPECT_TRUE(hit.push_buff(INF, 0.5f, buff_type::AWAKENING, team::MY_TEAM, 1));
  EXPECT_FLOAT_EQ(hit.infinity_buff_ratio(), 1.0f);
  // The lookup answers false for this id although two such entries are in the list, in keeping
  // with the rule that global ids may repeat.
  EXPECT_FALSE(hit.is_exist_buff(INF, &hit.buff_list()));
  // Ids 1 and 7 and the two global entries. Refused pushes and the entry in the value list are not
  // part of this count.
  EXPECT_EQ(hit.buff_list().size(), 4u);
  // A failed buff changes nothing, a push alone does not recompute.
  hit.set_origin_value(100.0f);
  EXPECT_FALSE(hit.buff(0.0f, 9, buff_type::HERO, team::MY_TEAM, 1));
  // Still the bare origin: the pushed ratios of 0.5 + 0.5 + 0.5 would have lifted it to at least
  // 101.5 had they been counted.
  EXPECT_FLOAT_EQ(hit.value(), 100.0f);
}

TEST(stat_item_test, totals_leave_the_revise_ratio_out) {
  ns_unit::stat_item_move_speed move;
  move.push_buff(1, 0.25f, buff_type::HERO, team::MY_TEAM, 1);
  move.push_buff(REVISE, 0.5f, buff_type::HERO, team::MY_TEAM, 1);
  move.push_buff(INF, 0.125f, buff_type::AWAKENING, team::MY_TEAM, 1);
  move.push_buff_value(2, 3.0f, buff_type::SOLDIER, team::MY_TEAM, 1);
  move.push_buff_value(REVISE, 5.0f, buff_type::SOLDIER, team::MY_TEAM, 1);
  // 0.25 + 0.125 under ids 1 and INF. The 0.5 under REVISE is left to the getter below, so a
  // formula that wants it must add it itself.
  EXPECT_FLOAT_EQ(move.total_buff_ratio(), 0.375f);
  EXPECT_FLOAT_EQ(move.infinity_revise_buff_ratio(), 0.5f);
  EXPECT_FLOAT_EQ(move.total_buff_value(), 3.0f);
  EXPECT_FLOAT_EQ(move.get_buff_ratio(1), 0.25f);
  // A negative id finds nothing and yields 0, not an error.
  EXPECT_FLOAT_EQ(move.get_buff_ratio(-1), 0.0f);
  // NONE returns the plain total, without the 9993 entry. A real type sums the value entries of
  // that type, here 3 + 5 = 8, and HERO gives 0 because its entries are in the ratio list.
  EXPECT_FLOAT_EQ(move.get_total_buff_using_value(buff_type::NONE), 3.0f);
  EXPECT_FLOAT_EQ(move.get_total_buff_using_value(buff_type::SOLDIER), 8.0f);  // 9993 included by type
  EXPECT_FLOAT_EQ(move.get_total_buff_using_value(buff_type::HERO), 0.0f);
}

// The first flag of reset_buff keeps the global entries, the second asks for a recalculation. The
// return value tells whether the reset counts as a change.
TEST(stat_item_test, a_buff_reset_that_keeps_global_buffs_drops_the_others_and_recomputes) {
  ns_unit::stat_item_hit hit;
  hit.set_origin_value(100.0f);
  hit.buff(10.0f, INF, buff_type::AWAKENING, team::MY_TEAM, 1);
  hit.buff(5.0f, 5, buff_type::HERO, team::MY_TEAM, 1);
  // 100 + 10 + 5; the rest of the test builds on this sum.
  ASSERT_FLOAT_EQ(hit.value(), 115.0f);
  EXPECT_TRUE(hit.reset_buff(true, true));
  EXPECT_FLOAT_EQ(hit.value(), 110.0f);
  ASSERT_EQ(hit.buff_list().size(), 1u);
  EXPECT_EQ(hit.buff_list()[0]->id(), INF);
  // Only global entries left: nothing to drop.
  EXPECT_FALSE(hit.reset_buff(true, true));
  // A full reset always counts as a change, but recomputes only when asked.
  EXPECT_TRUE(hit.reset_buff(false, false));
  // The list is already empty, yet the value still includes the 10 that was dropped. Whoever
  // passes false for the second flag has to recompute before reading.
  EXPECT_FLOAT_EQ(hit.value(), 110.0f);
  EXPECT_TRUE(hit.buff_list().empty());
  EXPECT_TRUE(hit.reset_buff(false, true));
  EXPECT_FLOAT_EQ(hit.value(), 100.0f);
}

TEST(stat_item_test, removals_by_id_ratio_and_maker) {
  ns_unit::stat_item_infinity_attack attack;
  attack.set_origin_value(number(100));
  // Pushes do not recompute, so the value stays at 100 until a later call does.
  attack.push_buff(INF, 0.5f, buff_type::AWAKENING, team::MY_TEAM, 1);
  attack.push_buff(INF, 0.25f, buff_type::AWAKENING, team::ENEMY_TEAM, 2);
  attack.push_buff_value(INF, 20.0f, buff_type::AWAKENING, team::MY_TEAM, 3);
  attack.push_buff(4, 1.0f, buff_type::HERO, team::MY_TEAM, 1);
  // The first 9992 ratio entry only; value entries are never removed by id.
  EXPECT_TRUE(attack.remove_buff(INF));
  // The 0.5 entry was pushed first and is gone; the second one remains.
  EXPECT_FLOAT_EQ(attack.infinity_buff_ratio(), 0.25f);
  EXPECT_FALSE(attack.remove_buff(-1));
  // Finds a ratio entry by its amount and returns its id, or -1 when nothing matches.
  EXPECT_EQ(attack.get_id_using_value(1.0f), 4);
  EXPECT_EQ(attack.get_id_using_value(0.0f), -1);
  // Drops the entry of ratio 1.0, id 4, and recomputes. With that entry still there the value
  // would be (100 + 20) x 2.25 = 270.
  EXPECT_TRUE(attack.restore_using_ratio(1.0f));
  EXPECT_FALSE(attack.restore_using_ratio(3.0f));
  EXPECT_EQ(attack.value()->real_value(), decimal(150));  // (100 + 20) x 1.25, recomputed
  // By maker: a team filter, then every 9992 entry of both lists.
  EXPECT_FALSE(attack.remove_buff_infinity(team::OTHER_TEAM, -1));
  // NONE with -1 matches makers of either team and any unit, so the entries of units 2 and 3 both
  // go.
  EXPECT_TRUE(attack.remove_buff_infinity(team::NONE, -1));
  EXPECT_TRUE(attack.buff_list().empty());
  EXPECT_TRUE(attack.buff_value_list().empty());
  EXPECT_EQ(attack.value()->real_value(), decimal(150));  // no recalculation
}

TEST(stat_item_test, the_remove_list_removes_the_same_entries_only) {
  ns_unit::stat_item_dodge dodge;
  dodge.push_buff(1, 0.1f, buff_type::HERO, team::MY_TEAM, 1);
  dodge.push_buff(2, 0.2f, buff_type::HERO, team::MY_TEAM, 1);
  // A copy of the list holding the same entries, so removals below shorten this copy and not the
  // item's own list.
  ns_unit::stat_item_buff_abstract::buff_list_type own = dodge.buff_list();
  ns_unit::stat_item_buff_abstract::buff_list_type remove = {own[1]};
  ns_unit::stat_item_buff_abstract::buff_list_type copy;
  // The clone has new entry objects with the same fields, which is what lets the next check tell
  // identity from equality.
  ASSERT_TRUE(ns_unit::stat_item_buff_abstract::clone_buff_list(&own, &copy));
  // Equal fields are not the same entry.
  EXPECT_FALSE(ns_unit::stat_item_buff_abstract::remove_buff_internal(&own, &copy));
  EXPECT_TRUE(ns_unit::stat_item_buff_abstract::remove_buff_internal(&own, &remove));
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0]->id(), 1);
  EXPECT_FALSE(ns_unit::stat_item_buff_abstract::remove_buff_internal(nullptr, &remove));
}

// Hit has no limits, so -2.5 and 0.5 reach the rounding unclamped. Both 2.5 and 0.5 go down to the
// even neighbour, 3.5 goes up to 4.
TEST(stat_item_test, whole_numbers_round_halves_to_even) {
  const std::vector<std::pair<float, float>> cases = {{2.5f, 2.0f}, {3.5f, 4.0f}, {-2.5f, -2.0f},
                                                      {2.4f, 2.0f}, {2.6f, 3.0f}, {0.5f, 0.0f}};
  for (const auto& [in, out] : cases) {
    ns_unit::stat_item_hit hit;
    hit.set_origin_value(in);
    EXPECT_FLOAT_EQ(hit.value_int(), out) << in;
    EXPECT_FLOAT_EQ(hit.origin_value_int(), out) << in;
  }
}

// Origin buffs add up in stored sums, and each call computes the origin again from the one last
// written. Applying a call to the already buffed origin would compound.
TEST(stat_item_test, origin_buffs_fold_into_the_origin_as_written_without_compounding) {
  // Move speed folds flat amounts: (O + BV) x (1 + BR).
  ns_unit::stat_item_move_speed move;
  move.set_origin_value(10.0f);
  EXPECT_FALSE(move.buff_origin_value(0.0f));
  EXPECT_TRUE(move.buff_origin_value(2.0f));
  EXPECT_FLOAT_EQ(move.origin_value(), 12.0f);
  // (10 + 2) x 1.5 = 18; the next call brings the ratio sum to 1.
  EXPECT_TRUE(move.buff_origin_ratio(0.5f));
  EXPECT_FLOAT_EQ(move.origin_value(), 18.0f);
  EXPECT_TRUE(move.buff_origin_ratio(0.5f));
  EXPECT_FLOAT_EQ(move.origin_value(), 24.0f);  // 12 x 2, not 18 x 2
  EXPECT_FLOAT_EQ(move.value(), 24.0f);
  // The interval folds its amounts into the ratio; a ratio of exactly -1 divides by nothing.
  ns_unit::stat_item_attack_speed interval;
  interval.set_origin_value(0.5f);
  EXPECT_TRUE(interval.buff_origin_value(1.0f));
  EXPECT_FLOAT_EQ(interval.origin_value(), 0.25f);
  // The flat 1.0 went into the same sum, so 1 - 2 = -1 and the divisor 1 + -1 is 0. The division
  // is left out and the written 0.5 comes back.
  EXPECT_TRUE(interval.buff_origin_ratio(-2.0f));
  EXPECT_FLOAT_EQ(interval.origin_buff_ratio(), -1.0f);
  EXPECT_FLOAT_EQ(interval.origin_value(), 0.5f);
  // The big numbers: a copy of the written origin times 1 + BR.
  ns_unit::stat_item_infinity_hp hp;
  hp.set_origin_value(number(200));
  EXPECT_TRUE(hp.buff_origin_ratio(0.5f));
  // The sum is now 1, giving 200 x 2 = 400; compounding would give 200 x 1.5 x 1.5 = 450.
  EXPECT_TRUE(hp.buff_origin_ratio(0.5f));
  EXPECT_EQ(hp.origin_value()->real_value(), decimal(400));
  EXPECT_EQ(hp.value()->real_value(), decimal(400));
  EXPECT_FALSE(hp.buff_origin_ratio(0.0f));
}

TEST(stat_item_test, a_clone_copies_values_and_buffs_but_not_origin_buffs) {
  ns_unit::stat_item_critical_prob source;
  source.set_origin_value(0.25f);
  source.buff(0.125f, 3, buff_type::TROPHY, team::ENEMY_TEAM, 5);
  // The cloned origin already contains this fold, while the copy's own ratio sum stays at 0.
  source.buff_origin_ratio(0.25f);
  ns_unit::stat_item_critical_prob copy;
  EXPECT_FALSE(copy.clone(nullptr));
  ASSERT_TRUE(copy.clone(&source));
  EXPECT_FLOAT_EQ(copy.value(), source.value());
  EXPECT_FLOAT_EQ(copy.origin_value(), source.origin_value());
  EXPECT_FLOAT_EQ(copy.origin_buff_ratio(), 0.0f);
  ASSERT_EQ(copy.buff_list().size(), 1u);
  // The copy has entry objects of its own, so a removal by identity in one item cannot match
  // entries of the other.
  EXPECT_NE(copy.buff_list()[0], source.buff_list()[0]);
  EXPECT_EQ(copy.buff_list()[0]->maker_team(), team::ENEMY_TEAM);
  EXPECT_EQ(copy.buff_list()[0]->maker_unit_id(), 5);

  ns_unit::stat_item_infinity_attack attack;
  attack.set_origin_value(number(50));
  attack.buff(1.0f, 1, buff_type::HERO, team::MY_TEAM, 1);
  ns_unit::stat_item_infinity_attack attack_copy;
  ASSERT_TRUE(attack_copy.clone(&attack));
  EXPECT_NE(attack_copy.value().get(), attack.value().get());
  EXPECT_EQ(attack_copy.value()->real_value(), decimal(100));
  // Emptying the source shows that the copy shares no number with it: 50 x 2 = 100 stays. The
  // source still returns a number object, an empty one, rather than null.
  EXPECT_TRUE(attack.reset());
  EXPECT_EQ(attack_copy.value()->real_value(), decimal(100));
  EXPECT_TRUE(attack.value()->is_empty());
}

}  // namespace
