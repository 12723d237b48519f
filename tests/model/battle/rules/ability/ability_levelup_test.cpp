// The ability level formula (float and big-number forms, one record or a list) and the checks of
// ability records and table rows.
#include <gtest/gtest.h>

#include <vector>

#include "src/model/battle/rules/ability/ability_mgr.h"
#include "tests/model/battle/tables_fixture.h"

namespace {

using ability = ns_ability::ability_enum::index;
using growth = ns_ability::ability_enum::levelup_type;
using target = ns_skill::skill_enum::target_type;
using record = ns_ability::ability_stat_data;
using stat = ns_unit::stat_enum::index;
// Passed as the skill wherever a check needs one but the record belongs to none. The case "a skill
// ability without its skill" depends on it: a row of kind 0 is invalid when this is the skill
// given.
constexpr auto no_skill = ns_skill::skill_enum::index::NONE;

// The manager is one shared instance. The two level formula tests and the list test use it without
// loading any rows, since they pass in every number they need. The check tests further down depend
// on the rows loaded by their fixture.
ns_ability::ability_mgr& mgr() { return ns_ability::ability_mgr::instance(); }

TEST(ability_levelup, numbers_grow_by_level_within_their_limits) {
  // All four wanted numbers are listed in each case, not just the growing one, so a growth kind
  // that also moves another number fails the test.
  const struct {
    const char* name;
    float ratio, probability, cooltime, duration;
    long long lv;
    growth type;
    float value;
    float want_ratio, want_probability, want_cooltime, want_duration;
  } cases[] = {
      {"ratio at level 10", 0.05f, 1.0f, 0.0f, 0.0f, 10, growth::RATIO, 0.01f, 0.14f, 1.0f, 0.0f, 0.0f},
      {"ratio at level 1", 0.05f, 1.0f, 0.0f, 0.0f, 1, growth::RATIO, 0.01f, 0.05f, 1.0f, 0.0f, 0.0f},
      {"cooldown stops at 1 s", 0.1f, 1.0f, 10.0f, 0.0f, 30, growth::COOLTIME, 0.5f, 0.1f, 1.0f, 1.0f, 0.0f},
      {"probability stops at 1", 0.1f, 0.5f, 0.0f, 0.0f, 20, growth::PROB, 0.05f, 0.1f, 1.0f, 0.0f, 0.0f},
      {"no duration to grow", 0.1f, 1.0f, 5.0f, 0.0f, 20, growth::DURATION, 0.5f, 0.1f, 1.0f, 5.0f, 0.0f},
      {"duration", 0.1f, 1.0f, 5.0f, 2.0f, 3, growth::DURATION, 0.5f, 0.1f, 1.0f, 5.0f, 3.0f},
      {"no growth kind", 0.1f, 1.0f, 5.0f, 2.0f, 9, growth::NONE, 0.5f, 0.1f, 1.0f, 5.0f, 2.0f},
  };
  for (const auto& c : cases) {
    const record table(ability::ATK_PERCENT_ADD, c.ratio, c.probability, c.cooltime, c.duration, target::ALL,
                       stat::NONE);
    // The first flag decides whether level 0 is refused, the second asks for the big-number ratio.
    // The second is off here, which is why the loop expects that ratio to be null.
    const auto got = mgr().calc_stat(&table, c.lv, c.type, c.value, true, false);
    ASSERT_NE(got, nullptr) << c.name;
    EXPECT_FLOAT_EQ(got->ratio(), c.want_ratio) << c.name;
    EXPECT_FLOAT_EQ(got->probability(), c.want_probability) << c.name;
    EXPECT_FLOAT_EQ(got->cooltime(), c.want_cooltime) << c.name;
    EXPECT_FLOAT_EQ(got->duration(), c.want_duration) << c.name;
    EXPECT_EQ(got->ratio_infinity(), nullptr) << c.name;
  }
  const record table(ability::ATK_PERCENT_ADD, 0.05f, 1.0f, 0.0f, 0.0f, target::ALL, stat::NONE);
  // Level 0 with the first flag on gives no record at all; the next line turns the flag off and
  // the same call returns one. Callers that pass true must therefore be ready for null.
  EXPECT_EQ(mgr().calc_stat(&table, 0, growth::RATIO, 0.01f, true, false), nullptr);
  EXPECT_NE(mgr().calc_stat(&table, 0, growth::RATIO, 0.01f, false, false), nullptr);
  EXPECT_EQ(mgr().calc_stat(static_cast<const record*>(nullptr), 3, growth::RATIO, 0.01f, true, false), nullptr);
}

// 10000000.5 lies above 2^23, where neighbouring floats are a whole 1 apart, so a float would lose
// the half. Comparing with a parsed decimal shows that the sum is made outside float arithmetic.
TEST(ability_levelup, the_big_number_form_grows_the_ratio_exactly) {
  const record table(ability::ATK_VALUE_ADD, 0.5f, 1.0f, 0.0f, 0.0f, target::ALL, stat::NONE);
  // Level 11 means ten steps: 0.5 + 10 * 1000000 = 10000000.5.
  const auto grown = mgr().calc_stat(&table, 11, growth::RATIO, 1000000.0f, true, true);
  ASSERT_NE(grown->ratio_infinity(), nullptr);
  EXPECT_EQ(grown->ratio_infinity()->real_value(), *decimal::parse("10000000.5"));
  EXPECT_EQ(grown->ratio(), 0.5f);  // the float keeps the table's ratio
  // With no step taken the big number is still filled in, with the table's 0.5. Null therefore
  // doesn't mean "level 1"; it appears below, where the growth kind isn't the ratio.
  const auto first = mgr().calc_stat(&table, 1, growth::RATIO, 1000000.0f, true, true);
  ASSERT_NE(first->ratio_infinity(), nullptr);
  EXPECT_EQ(first->ratio_infinity()->real_value(), *decimal::parse("0.5"));
  EXPECT_EQ(mgr().calc_stat(&table, 5, growth::NONE, 1.0f, true, true)->ratio_infinity(), nullptr);
  EXPECT_EQ(mgr().calc_stat(&table, 5, growth::COOLTIME, 1.0f, true, true)->ratio_infinity(), nullptr);
}

// Entries carry their own growth kind and value, so the call takes only a level. The null entry is
// skipped and the one without a growth kind is kept with its ratio unchanged.
TEST(ability_levelup, a_list_gives_each_entry_that_grows) {
  using entry = ns_ability::ability_stat_default_data;
  ns_ability::util_levelup::default_list list = {
      std::make_shared<entry>(ability::ATK_PERCENT_ADD, 0.1f, 1.0f, 0.0f, 0.0f, target::ALL, stat::NONE, growth::RATIO,
                              0.1f),
      nullptr,
      std::make_shared<entry>(ability::HP_PERCENT_ADD, 0.2f, 1.0f, 0.0f, 0.0f, target::ALL, stat::NONE, growth::NONE,
                              0.0f)};
  // The result closes the gap left by the null, so its position 1 is the third entry of the input.
  // Position 0 has grown two steps: 0.1 + 2 * 0.1 = 0.3. Positions in the two lists must not be
  // matched up.
  const auto got = mgr().calc_stat(&list, 3, true, false);
  ASSERT_NE(got, nullptr);
  ASSERT_EQ(got->size(), 2u);
  EXPECT_FLOAT_EQ((*got)[0]->ratio(), 0.3f);
  EXPECT_EQ((*got)[1]->index(), ability::HP_PERCENT_ADD);
  EXPECT_FLOAT_EQ((*got)[1]->ratio(), 0.2f);
  EXPECT_EQ(mgr().calc_stat(&list, 0, true, false), nullptr);  // no entry has a level 0
  // A negative level gives no list even with the flag off, unlike level 0 for a single record
  // above.
  EXPECT_EQ(mgr().calc_stat(&list, -1, false, false), nullptr);
  EXPECT_EQ(mgr().calc_stat(static_cast<const ns_ability::util_levelup::default_list*>(nullptr), 3, true, false),
            nullptr);
}

class ability_check_test : public tables_fixture {
 protected:
  void SetUp() override {
    tables_fixture::SetUp();
    // 0 BUFF, 1 BUFF only on the user, 2 BUFF rolled apart, 3 ATTACK, 4 DEBUFF, 5 TEAM without twin,
    // 6 STAT, 7 its twin, 8 a twin of the twin, 9 a twin of a missing row, 10 SKILL.
    load_abilities(R"({"i":0,"t":1},{"i":1,"t":1,"s_t":0},{"i":2,"t":1,"s_t":1},{"i":3,"t":4},{"i":4,"t":2},)"
                   R"({"i":5,"t":7,"i_g_w_b":1},{"i":6,"t":3},{"i":7,"t":3,"b_i":6},{"i":8,"t":3,"b_i":7},)"
                   R"({"i":9,"t":3,"b_i":40},{"i":10,"t":0})");
  }
  // The defaults pass the number checks, so a case changes only what it is about. The cast lets a
  // case name a row by its position in the table above, or a position without a row, such as 30.
  static record of(int in_index, target in_target, float in_ratio = 0.1f, float in_prob = 1.0f,
                   float in_cooltime = 0.0f, float in_duration = 0.0f) {
    return record(static_cast<ability>(in_index), in_ratio, in_prob, in_cooltime, in_duration, in_target, stat::NONE);
  }
};

// True means the record is invalid. The chance must be above 0 and at most 1. A duration of 5
// against a cooldown of 3 is refused, 3 against 3 is allowed, and a cooldown of -1 isn't compared
// at all. The remaining cases pair the row's kind and flags with the target.
TEST_F(ability_check_test, a_records_numbers_and_its_kind_against_its_target) {
  const struct {
    const char* name;
    record data;
    bool invalid;
  } cases[] = {
      {"a buff on all", of(0, target::ALL), false},
      {"no strength", of(0, target::ALL, 0.0f), true},
      {"a chance of exactly 1", of(0, target::ALL, 0.1f, 1.0f), false},
      {"a chance above 1", of(0, target::ALL, 0.1f, 1.01f), true},
      {"no chance", of(0, target::ALL, 0.1f, 0.0f), true},
      {"lasting longer than its cooldown", of(0, target::ALL, 0.1f, 1.0f, 3.0f, 5.0f), true},
      {"lasting as long as its cooldown", of(0, target::ALL, 0.1f, 1.0f, 3.0f, 3.0f), false},
      {"no cooldown to compare", of(0, target::ALL, 0.1f, 1.0f, -1.0f, 5.0f), false},
      {"no target", of(0, target::NONE), true},
      {"no row", of(30, target::ALL), true},
      {"a buff on the user", of(0, target::MYSELF), false},
      {"a user-only buff on the user", of(1, target::MYSELF), false},
      {"a user-only buff on all", of(1, target::ALL), true},
      {"a separately rolled buff on all", of(2, target::ALL), false},
      {"an attack on the user", of(3, target::MYSELF), true},
      {"a debuff on the user", of(4, target::MYSELF), true},
      {"a team ability on its team", of(5, target::TEAM_MY), false},
      {"a team ability on all", of(5, target::ALL), true},
      {"a team ability on one", of(5, target::ONE), true},
      {"a twin on all", of(7, target::ALL), false},
      {"a twin on one", of(7, target::ONE), true},
      {"a skill ability without its skill", of(10, target::ONE), true},
  };
  for (const auto& c : cases) EXPECT_EQ(mgr().check_exception(&c.data, no_skill), c.invalid) << c.name;
  // A missing record counts as invalid, the opposite of the row check in the next test, where null
  // is no error.
  EXPECT_TRUE(mgr().check_exception(nullptr, no_skill));

  // A table row's ability: a growth kind needs a positive value.
  using entry = ns_ability::ability_stat_default_data;
  EXPECT_FALSE(entry(static_cast<ability>(0), 0.1f, 1.0f, 0.0f, 0.0f, target::ALL, stat::NONE, growth::NONE, 0.0f)
                   .check_exception());
  EXPECT_TRUE(entry(static_cast<ability>(0), 0.1f, 1.0f, 0.0f, 0.0f, target::ALL, stat::NONE, growth::RATIO, 0.0f)
                  .check_exception());
  // The growth is valid here, so the failure comes from the missing target: an entry must pass the
  // target rule as well as the growth rule.
  EXPECT_TRUE(entry(static_cast<ability>(0), 0.1f, 1.0f, 0.0f, 0.0f, target::NONE, stat::NONE, growth::RATIO, 0.1f)
                  .check_exception());
}

TEST_F(ability_check_test, a_twin_must_name_a_plain_ability) {
  const ns_ability::util_exception* check = mgr().exception();
  ASSERT_NE(check, nullptr);
  // Row 0 is plain, 5 is team-wide but names no base, 6 is a base and 7 its twin. None of these is
  // an error.
  for (int i : {0, 5, 6, 7}) EXPECT_FALSE(check->check_exception(mgr().get_data(i).get())) << i;
  EXPECT_TRUE(check->check_exception(mgr().get_data(8).get()));  // its base is itself a twin
  EXPECT_TRUE(check->check_exception(mgr().get_data(9).get()));  // its base has no row
  EXPECT_FALSE(check->check_exception(static_cast<const ns_ability::ability_data*>(nullptr)));
  // The check of the whole table fails while rows 8 and 9 are in it. The reload below leaves just
  // a plain row and its twin, and the same check then passes.
  EXPECT_TRUE(mgr().check_exception_after_load());
  load_abilities(R"({"i":0,"t":3},{"i":1,"t":3,"b_i":0})");
  EXPECT_FALSE(mgr().check_exception_after_load());
}

}  // namespace
