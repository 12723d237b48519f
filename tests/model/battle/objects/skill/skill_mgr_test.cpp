// The skill rules: the level formula, the check of a unit's skill numbers against the table, the
// percent rule, and the refresh notice one frame after a change.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "src/model/battle/objects/skill/skill_mgr.h"
#include "tests/services/app/app_fixture.h"
#include "tests/model/battle/tables_fixture.h"

namespace {

using skill = ns_skill::skill_enum::index;
using target = ns_skill::skill_enum::target_type;
using growth = ns_ability::ability_enum::levelup_type;

// Checks the skill manager's number rules and its refresh notice through the one shared instance.
// The level formula works on records built in the test, while the number check and the percent
// rule read small JSON tables, whose rows are addressed by casting a row position to the skill
// enum. The refresh test instead registers itself as a listener and steps frames by hand, because
// delivery is deferred.
ns_skill::skill_mgr& mgr() { return ns_skill::skill_mgr::instance(); }

TEST(skill_levelup, numbers_grow_by_level_within_their_limits) {
  // ratio, probability, cooldown, duration
  const ns_skill::skill_stat_data table(skill::BLIZZARD, 1.5f, 0.95f, 10.0f, 0.0f, 2.0f, target::ALL);
  // Each case grows the same base record, so a field that the growth kind does not touch must come
  // back with its base value. The flag from_lv1 takes one step off: level 5 counted from 1 gives 4
  // steps, 1.5 + 4 * 0.1 = 1.9, the same as level 4 counted from 0. Cooldown growth is subtracted:
  // 10 - 5 * 2 = 0, which is raised to 1.
  const struct {
    const char* name;
    long long lv;
    bool from_lv1;
    growth type;
    float value;
    float ratio, probability, cooltime, duration;
  } cases[] = {
      {"first level of the tree", 1, true, growth::RATIO, 0.1f, 1.5f, 0.95f, 10.0f, 0.0f},
      {"no awakening", 0, false, growth::RATIO, 0.1f, 1.5f, 0.95f, 10.0f, 0.0f},
      {"ratio", 4, false, growth::RATIO, 0.1f, 1.9f, 0.95f, 10.0f, 0.0f},
      {"ratio, counted from 1", 5, true, growth::RATIO, 0.1f, 1.9f, 0.95f, 10.0f, 0.0f},
      {"cooldown stops at 1 s", 5, false, growth::COOLTIME, 2.0f, 1.5f, 0.95f, 1.0f, 0.0f},
      {"probability stops at 1", 1, false, growth::PROB, 0.1f, 1.5f, 1.0f, 10.0f, 0.0f},
      {"probability stops at 0.01", 1, false, growth::PROB, -2.0f, 1.5f, 0.01f, 10.0f, 0.0f},
      {"no duration to grow", 3, false, growth::DURATION, 1.0f, 1.5f, 0.95f, 10.0f, 0.0f},
      {"no growth kind", 9, false, growth::NONE, 1.0f, 1.5f, 0.95f, 10.0f, 0.0f},
      {"an unknown kind", 9, false, growth::END, 1.0f, 1.5f, 0.95f, 10.0f, 0.0f},
      {"no growth value", 9, false, growth::RATIO, 0.0f, 1.5f, 0.95f, 10.0f, 0.0f},
  };
  for (const auto& c : cases) {
    const auto got = mgr().calc_stat(&table, c.lv, c.type, c.value, c.from_lv1);
    // A null result ends the test here, before the lines below dereference it.
    ASSERT_NE(got, nullptr) << c.name;
    EXPECT_FLOAT_EQ(got->ratio(), c.ratio) << c.name;
    EXPECT_FLOAT_EQ(got->probability(), c.probability) << c.name;
    EXPECT_FLOAT_EQ(got->cooltime(), c.cooltime) << c.name;
    EXPECT_FLOAT_EQ(got->duration(), c.duration) << c.name;
    // Range and index are carried over whatever the growth kind.
    EXPECT_EQ(got->range_circle(), 2.0f) << c.name;
    EXPECT_EQ(got->index(), skill::BLIZZARD) << c.name;
  }
  // A duration that shrinks stops at 0.1 s.
  const ns_skill::skill_stat_data timed(skill::SLOW, 0.2f, 0.5f, 10.0f, 2.0f, 0.0f, target::ONE);
  // Five steps of -1 would take 2 s to -3 s, so the lower limit applies. A base duration of 0 is
  // different: it stays 0 and is not raised to 0.1, as the "no duration to grow" case shows.
  EXPECT_FLOAT_EQ(mgr().calc_stat(&timed, 5, growth::DURATION, -1.0f, false)->duration(), 0.1f);
  // Level 0 is refused only when counting starts at 1; counted from 0 it returns the base numbers,
  // as in "no awakening".
  EXPECT_EQ(mgr().calc_stat(&table, 0, growth::RATIO, 0.1f, true), nullptr);
  EXPECT_EQ(mgr().calc_stat(nullptr, 3, growth::RATIO, 0.1f, false), nullptr);
  // A copy of nothing.
  const ns_skill::skill_stat_data none(static_cast<const ns_skill::skill_stat_data*>(nullptr));
  EXPECT_EQ(none.index(), skill::NONE);
  // An unset probability is -1, which keeps it distinct from a real chance of 0.
  EXPECT_EQ(none.probability(), -1.0f);
  EXPECT_EQ(none.target_type(), target::NONE);
}

class skill_rules_test : public tables_fixture {};

// Rows 0 to 2 take the active parts 0 to 2. Row 3 takes passive part 0, whose a_i of 1 leads to
// the team-wide ability, and row 4 has a use type that yields no part.
TEST_F(skill_rules_test, a_units_skill_numbers_are_checked_against_the_table) {
  // Abilities: a plain stat ability and its team-wide twin.
  load_abilities(R"({"i":0,"t":3,"e_t":2,"i_p":1},{"i":1,"t":3,"b_i":0,"e_t":2,"i_p":1})");
  // Active parts: an attack on the enemy, a heal on the own side, a debuff on the enemy.
  load_skills(R"({"i":0,"a_t":0,"t_tm":1},{"i":1,"a_t":1,"t_tm":0},{"i":2,"a_t":3,"t_tm":1})",
              R"({"i":0,"a_i":1})",
              R"({"i":0,"u_t":0,"u_t_i":0},{"i":1,"u_t":0,"u_t_i":1},{"i":2,"u_t":0,"u_t_i":2},)"
              R"({"i":3,"u_t":1,"u_t_i":0},{"i":4,"u_t":5})");
  // These casts only pick table positions; what each skill does here comes from the rows loaded
  // above, not from the enumerator with that number.
  const skill attack = static_cast<skill>(0), heal = static_cast<skill>(1), debuff = static_cast<skill>(2);
  const skill passive = static_cast<skill>(3), bare = static_cast<skill>(4);
  // The bad attack cases mostly differ from the valid "an attack" in one value, so a failure
  // points at one rule. NaN needs its own case because each ordered comparison with it is false,
  // so a plain "not above 0" test written as <= would let it pass. The 1 s cooldown minimum does
  // not reach passives: row 3 passes with 0.
  const struct {
    const char* name;
    skill index;
    float ratio, probability, cooltime;
    target type;
    bool invalid;
  } cases[] = {
      {"no skill", skill::NONE, 0.0f, 0.0f, 0.0f, target::NONE, false},
      {"no target kind", attack, 1.0f, 1.0f, 5.0f, target::NONE, true},
      {"no chance", attack, 1.0f, 0.0f, 5.0f, target::ONE, true},
      {"no strength", attack, 0.0f, 1.0f, 5.0f, target::ONE, true},
      {"a strength that is no number", attack, std::nanf(""), 1.0f, 5.0f, target::ONE, true},
      {"no row", static_cast<skill>(9), 1.0f, 1.0f, 5.0f, target::ONE, true},
      {"an attack", attack, 1.0f, 1.0f, 5.0f, target::ONE, false},
      {"a cooldown under 1 s", attack, 1.0f, 1.0f, 0.5f, target::ONE, true},
      {"an attack on the user", attack, 1.0f, 1.0f, 5.0f, target::MYSELF, true},
      {"a heal on the user", heal, 1.0f, 1.0f, 5.0f, target::MYSELF, false},
      {"an enemy debuff on the user", debuff, 1.0f, 1.0f, 5.0f, target::MYSELF, true},
      {"a row without part", bare, 1.0f, 1.0f, 5.0f, target::MYSELF, false},
      {"a passive's team-wide ability on all", passive, 0.1f, 1.0f, 0.0f, target::ALL, false},
      {"a passive's team-wide ability on one", passive, 0.1f, 1.0f, 0.0f, target::ONE, true},
      {"a passive's chance above 1", passive, 0.1f, 1.5f, 0.0f, target::ALL, true},
  };
  for (const auto& c : cases) {
    // A true result means the numbers are invalid, so "no skill" with all zeros counts as
    // acceptable.
    EXPECT_EQ(mgr().check_exception(c.index, c.ratio, c.probability, c.cooltime, c.type), c.invalid) << c.name;
  }
}

// Rows 0 and 1 are passives that differ only in their ability: ability 1 has i_p set and ability 0
// does not.
TEST_F(skill_rules_test, ratios_are_percents_but_for_two_skills_and_as_a_passives_ability_says) {
  load_abilities(R"({"i":0,"t":3,"e_t":2},{"i":1,"t":3,"e_t":2,"i_p":1})");
  load_skills(R"({"i":0,"a_t":3})", R"({"i":0,"a_i":0},{"i":1,"a_i":1})",
              R"({"i":0,"u_t":1,"u_t_i":0},{"i":1,"u_t":1,"u_t_i":1})");
  // The rows at the skills' own positions (the table is keyed by position).
  for (skill s : {skill::WIND_PRESSURE, skill::CURSE, skill::BLIZZARD}) {
    // The three rows get identical content apart from their position, so the different answers
    // below can only come from the skill index itself.
    ns_skill::json_data j;
    j.i = static_cast<int>(s);
    j.u_t = 0;
    j.u_t_i = 0;
    // The key must equal j.i, since the manager finds a row by the skill's number.
    ASSERT_TRUE(ns_skill::local_data::instance().add_data(j.i, std::make_shared<ns_skill::skill_data>(j)));
  }
  EXPECT_FALSE(mgr().is_percent_ratio(skill::WIND_PRESSURE));
  EXPECT_FALSE(mgr().is_percent_ratio(skill::CURSE));
  EXPECT_TRUE(mgr().is_percent_ratio(skill::BLIZZARD));
  EXPECT_FALSE(mgr().is_percent_ratio(static_cast<skill>(0)));  // its ability is an absolute value
  EXPECT_TRUE(mgr().is_percent_ratio(static_cast<skill>(1)));
  EXPECT_FALSE(mgr().is_percent_ratio(skill::SONATA));  // no row
}

// The fixture object is itself the listener and records skills in order of arrival, so both order
// and repeats can be checked.
class skill_refresh_test : public app_fixture {
 public:
  void on_refresh(skill in_index) { got_.push_back(in_index); }

 protected:
  std::vector<skill> got_;
};

TEST_F(skill_refresh_test, each_skill_asked_for_in_a_frame_is_delivered_once_a_frame_later) {
  // With no listener the request is refused, and so is NONE below even with one registered.
  EXPECT_FALSE(mgr().dispatch_refresh(skill::BLIZZARD));  // nobody listens
  mgr().event_refresh.add(this, &skill_refresh_test::on_refresh);
  EXPECT_FALSE(mgr().dispatch_refresh(skill::NONE));
  EXPECT_TRUE(mgr().dispatch_refresh(skill::BLIZZARD));
  EXPECT_TRUE(mgr().dispatch_refresh(skill::THUNDER));
  // The repeated request still returns true, but it is merged with the first: three requests lead
  // to two deliveries, in the order of first asking.
  EXPECT_TRUE(mgr().dispatch_refresh(skill::BLIZZARD));
  EXPECT_TRUE(got_.empty());
  frames(1);
  EXPECT_EQ(got_, (std::vector<skill>{skill::BLIZZARD, skill::THUNDER}));
  // Further frames deliver nothing more, so the pending list is used up by one delivery.
  frames(2);
  EXPECT_EQ(got_.size(), 2u);

  // A later request carries only its own skill.
  got_.clear();
  EXPECT_TRUE(mgr().dispatch_refresh(skill::SHOCK));
  frames(1);
  EXPECT_EQ(got_, (std::vector<skill>{skill::SHOCK}));
  // The event was given this object's address, so the registration has to end before the fixture
  // is destroyed. The checks above are EXPECTs, which do not return early, so this line is reached
  // even when one fails.
  mgr().event_refresh.remove(this, &skill_refresh_test::on_refresh);
}

}  // namespace
