// The ability container: merges by container kind, withdrawal by maker, and the deep copy and the
// merge of one container into another.
#include <gtest/gtest.h>

#include <vector>

#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/ability_container_data_stat.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/framework/core/game_random.h"
#include "tests/model/battle/battle_fixture.h"

namespace {

using ability = ns_ability::ability_enum::index;
using team = ns_team::team_enum::team_type;
using target = ns_skill::skill_enum::target_type;
using buff_type = ns_unit::stat_enum::buff_type;
using record = ns_ability::ability_stat_data;

// The abilities of these tests: a PROB, a STAT_CHANGE, an ETC, a ONCE, and a team-wide twin.
constexpr ability PROB = ability::BLEEDING;
constexpr ability STAT = ability::ATK_PERCENT_ADD;
constexpr ability FLAG = ability::LOAD_ATK_FROM_HERO_DEVO;
constexpr ability ONCE = ability::TIME_TRAP;
constexpr ability TWIN = ability::ATK_PERCENT_ADD_GLOBAL;

// Gives each test a freshly loaded ability table and two makers on the same team. How a container
// merges a record depends on the ability's row, so the table has to be in place before the first
// refresh_ability.
class ability_container_test : public battle_fixture {
 protected:
  void SetUp() override {
    battle_fixture::SetUp();
    std::string rows;
    for (int i = 0; i < static_cast<int>(ability::END); ++i) {
      const auto a = static_cast<ability>(i);
      // The effect type written to the row decides the kind: 1 for PROB, 2 for STAT and TWIN, 3
      // for FLAG, 0 for ONCE and -1 for the rest. It is worked out from the constants above, so
      // pointing one at another ability needs no change here.
      const int effect = a == PROB ? 1 : a == STAT || a == TWIN ? 2 : a == FLAG ? 3 : a == ONCE ? 0 : -1;
      // One row is written for each index from 0 up to END, with a comma before all but the first
      // to keep the array valid JSON. TWIN alone also carries b_i.
      rows += (i ? "," : "") + std::string(R"({"i":)") + std::to_string(i) + R"(,"t":3,"e_t":)" +
              std::to_string(effect) + (a == TWIN ? R"(,"b_i":0})" : "}");
    }
    // The text must be registered before load_data reads the table.
    engine::resources::add_text("data/ability", R"({"infos":[)" + rows + "]}");
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    a_ = make_unit(team::MY_TEAM, 3001);
    b_ = make_unit(team::MY_TEAM, 3002);
  }
  // The ability table is a shared instance, so its rows are dropped here rather than left for
  // whichever test runs next.
  void TearDown() override {
    ns_ability::local_data::instance().dispose();
    battle_fixture::TearDown();
  }
  static record prob(float in_ratio, float in_probability, float in_cooltime, float in_duration,
                     target in_target = target::ONE) {
    return record(PROB, in_ratio, in_probability, in_cooltime, in_duration, in_target, ns_unit::stat_enum::index::NONE);
  }
  // For kinds where only the ratio matters: the chance is 1, both times are 0 and the target is
  // ALL.
  static record of(ability in_index, float in_ratio) {
    return record(in_index, in_ratio, 1.0f, 0.0f, 0.0f, target::ALL, ns_unit::stat_enum::index::NONE);
  }

  // Makers with unit ids 3001 and 3002, the numbers the tests expect from maker_unit_id.
  ns_unit::unit* a_ = nullptr;
  ns_unit::unit* b_ = nullptr;
};

TEST_F(ability_container_test, numbers_keep_the_best_of_each_and_the_maker_of_the_last_change) {
  ns_ability::ability_container c;
  const record from_a = prob(0.1f, 0.5f, 10.0f, 3.0f);
  const record from_b = prob(0.2f, 0.3f, 12.0f, 3.0f);
  ASSERT_TRUE(c.refresh_ability(&from_a, false, buff_type::SOLDIER, a_));
  ASSERT_TRUE(c.refresh_ability(&from_b, false, buff_type::SOLDIER, b_));
  const auto held = c.get_ability_stat_data(PROB);
  ASSERT_NE(held, nullptr);
  // Each number is merged by itself: the ratio 0.2 comes from b_, while the chance 0.5 and the
  // cooltime 10 stay from a_, since a shorter cooltime is the better one.
  EXPECT_EQ(held->ratio(), 0.2f);
  EXPECT_EQ(held->probability(), 0.5f);
  EXPECT_EQ(held->cooltime(), 10.0f);
  EXPECT_EQ(held->duration(), 3.0f);
  EXPECT_EQ(c.get_item(PROB)->maker_unit_id(), 3002);
  EXPECT_EQ(c.get_prob(PROB), 0.5f);
  EXPECT_EQ(c.get_duration(PROB, false), 3.0f);
  // The entry holds its own copy.
  EXPECT_EQ(from_a.ratio(), 0.1f);

  // A record that improves nothing keeps the maker.
  const record weaker = prob(0.05f, 0.1f, 20.0f, 1.0f);
  // The call reports success even though none of the four numbers changes.
  EXPECT_TRUE(c.refresh_ability(&weaker, false, buff_type::SOLDIER, a_));
  EXPECT_EQ(c.get_item(PROB)->maker_unit_id(), 3002);

  // Only the last recorded maker can withdraw the entry. a_ is refused although its chance and
  // cooltime are still in it, and b_ then takes the whole entry away.
  EXPECT_FALSE(c.remove_item(PROB, a_, false));
  EXPECT_TRUE(c.remove_item(PROB, b_, false));
  EXPECT_EQ(c.get_item(PROB), nullptr);
  EXPECT_FALSE(c.remove_item(PROB, b_, false));
}

TEST_F(ability_container_test, stat_values_sum_per_maker_and_leave_with_their_maker) {
  ns_ability::ability_container c;
  const record a1 = of(STAT, 0.1f), b1 = of(STAT, 0.2f), a2 = of(STAT, 0.05f);
  ASSERT_TRUE(c.refresh_ability(&a1, false, buff_type::HERO, a_));
  ASSERT_TRUE(c.refresh_ability(&b1, false, buff_type::EQUIPMENT, b_));
  ASSERT_TRUE(c.refresh_ability(&a2, false, buff_type::HERO, a_));
  // 0.1 and 0.05 from a_ plus 0.2 from b_ make 0.35.
  EXPECT_FLOAT_EQ(c.get_stat_value(STAT), 0.35f);
  EXPECT_FLOAT_EQ(c.get_ratio(STAT, true), 0.35f);
  EXPECT_EQ(c.get_prob(STAT), 0.0f);  // not a PROB ability
  auto entry = std::dynamic_pointer_cast<ns_ability::ability_container_data_stat>(c.get_item(STAT));
  ASSERT_NE(entry, nullptr);
  // Two makers, not three records: the second record of a_ was added to its existing item, giving
  // 0.15.
  EXPECT_EQ(entry->count(), 2);
  EXPECT_FLOAT_EQ(entry->get_value_using_maker(team::MY_TEAM, 3001), 0.15f);
  EXPECT_FLOAT_EQ(entry->get_item(0)->get_buff_value(buff_type::HERO), 0.15f);

  // Both records of a_ leave together, 0.35 - 0.15 = 0.2, and the entry stays for b_. When b_
  // leaves too, the entry itself goes.
  EXPECT_TRUE(c.remove_item(STAT, a_, false));
  EXPECT_FLOAT_EQ(c.get_stat_value(STAT), 0.2f);
  EXPECT_FALSE(c.remove_item(STAT, a_, true));  // forced, but a_ has nothing left here
  EXPECT_TRUE(c.remove_item(STAT, b_, false));
  EXPECT_EQ(c.get_item(STAT), nullptr);

  // A value of 0 still makes the entry and its maker's empty item.
  const record zero = of(STAT, 0.0f);
  EXPECT_TRUE(c.refresh_ability(&zero, false, buff_type::HERO, a_));
  // An entry's presence therefore does not mean its value is above 0.
  ASSERT_NE(c.get_item(STAT), nullptr);
  EXPECT_EQ(c.get_stat_value(STAT), 0.0f);
}

TEST_F(ability_container_test, a_flag_keeps_its_first_maker_and_other_kinds_are_refused) {
  ns_ability::ability_container c;
  const record flag = of(FLAG, 1.0f);
  EXPECT_TRUE(c.refresh_ability(&flag, false, buff_type::ETC, a_));
  // Unlike the numbers of a PROB ability, a flag already held refuses a second maker, so 3001
  // remains the one who can withdraw it unforced.
  EXPECT_FALSE(c.refresh_ability(&flag, false, buff_type::ETC, b_));
  EXPECT_EQ(c.get_item(FLAG)->maker_unit_id(), 3001);
  EXPECT_TRUE(c.has_ability_bool(FLAG));
  EXPECT_FALSE(c.remove_item(FLAG, b_, false));
  EXPECT_TRUE(c.remove_item(FLAG, b_, true));  // forced
  EXPECT_FALSE(c.has_ability_bool(FLAG));

  const record once = of(ONCE, 1.0f), twin = of(TWIN, 0.1f), unknown = of(ability::NONE, 1.0f);
  EXPECT_FALSE(c.refresh_ability(&once, false, buff_type::ETC, a_));
  EXPECT_FALSE(c.refresh_ability(&unknown, false, buff_type::ETC, a_));
  EXPECT_FALSE(c.refresh_ability(nullptr, false, buff_type::ETC, a_));
  EXPECT_FALSE(c.refresh_ability(&flag, false, buff_type::ETC, nullptr));
  // A team-wide twin only where team-wide buffs are allowed.
  EXPECT_FALSE(c.refresh_ability(&twin, false, buff_type::HERO, a_));
  EXPECT_EQ(c.get_item(TWIN), nullptr);
  // This overload takes a team and a unit id in place of the unit; the id here is -1.
  EXPECT_TRUE(c.refresh_ability(&twin, true, buff_type::HERO, team::MY_TEAM, -1));
  EXPECT_FLOAT_EQ(c.get_stat_value(TWIN), 0.1f);
  // The list holds TWIN alone, so the refused abilities left no entry behind and the forced
  // removal took FLAG out of the list as well.
  EXPECT_EQ(*c.index_list(), (std::vector<ability>{TWIN}));
}

TEST_F(ability_container_test, a_checked_ratio_rolls_the_chance_on_every_read) {
  // A fixed seed makes the rolls repeatable. With a chance of 0.5, 400 reads should give about 200
  // zeros, and the bounds leave 50 on either side.
  game_random::instance().seed(11);
  ns_ability::ability_container c;
  const record half = prob(0.3f, 0.5f, 5.0f, 2.0f);
  ASSERT_TRUE(c.refresh_ability(&half, false, buff_type::SOLDIER, a_));
  int zeros = 0;
  for (int i = 0; i < 400; ++i) zeros += c.get_ratio(PROB, true) == 0.0f ? 1 : 0;
  EXPECT_GT(zeros, 150);
  EXPECT_LT(zeros, 250);
  EXPECT_EQ(c.get_ratio(PROB, false), 0.3f);

  ns_ability::ability_container untargeted;
  // The chance is 1 here, so the zeros below come from the target NONE and not from a failed roll.
  const record nobody = prob(0.3f, 1.0f, 5.0f, 2.0f, target::NONE);
  ASSERT_TRUE(untargeted.refresh_ability(&nobody, false, buff_type::SOLDIER, a_));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(untargeted.get_ratio(PROB, true), 0.0f);
  EXPECT_EQ(untargeted.get_duration(PROB, true), 0.0f);
}

TEST_F(ability_container_test, a_clone_is_deep_and_a_copy_merges_by_maker) {
  ns_ability::ability_container source;
  const record stat = of(STAT, 0.1f), flag = of(FLAG, 1.0f), numbers = prob(0.2f, 0.5f, 5.0f, 2.0f);
  source.refresh_ability(&stat, false, buff_type::HERO, a_);
  source.refresh_ability(&flag, false, buff_type::ETC, b_);
  source.refresh_ability(&numbers, false, buff_type::SOLDIER, b_);

  ns_ability::ability_container clone;
  // An entry made beforehand shows that clone replaces and does not merge: had it survived, PROB
  // would come first in the list instead of last.
  clone.refresh_ability(&numbers, false, buff_type::SOLDIER, a_);
  ASSERT_TRUE(clone.clone(&source));
  EXPECT_EQ(*clone.index_list(), (std::vector<ability>{STAT, FLAG, PROB}));
  // The source's STAT value is now 0.2, which the merges below build on.
  source.refresh_ability(&stat, false, buff_type::HERO, a_);
  EXPECT_FLOAT_EQ(clone.get_stat_value(STAT), 0.1f);  // the source's later change stays there
  EXPECT_NE(clone.get_ability_stat_data(PROB), source.get_ability_stat_data(PROB));
  // A null source still empties the container, so a failed clone does not keep the old contents.
  EXPECT_FALSE(clone.clone(nullptr));
  EXPECT_TRUE(clone.index_list()->empty());

  // Copying the same source twice adds its values twice, per maker.
  ns_ability::ability_container merged;
  ASSERT_TRUE(merged.copy(&source, nullptr));
  ASSERT_TRUE(merged.copy(&source, nullptr));
  // Two copies of 0.2 give 0.4, whereas the PROB ratio stays 0.2 because the better number is kept
  // rather than added.
  EXPECT_FLOAT_EQ(merged.get_stat_value(STAT), 0.4f);
  EXPECT_TRUE(merged.has_ability_bool(FLAG));
  EXPECT_EQ(merged.get_ability_stat_data(PROB)->ratio(), 0.2f);
  EXPECT_EQ(merged.get_item(PROB)->maker_unit_id(), 3002);

  // With a target list only what live units of it made.
  ns_ability::ability_container targeted;
  const ns_ability::ability_container::unit_list live = {engine::ref<ns_unit::unit>(a_),
                                                         engine::ref<ns_unit::unit>(b_)};
  // b_ is still in the list but no longer live, so the FLAG and PROB entries it made are skipped
  // and only the STAT of a_ is copied.
  b_->game_obj().destroy();
  ASSERT_TRUE(targeted.copy(&source, &live));
  EXPECT_EQ(*targeted.index_list(), (std::vector<ability>{STAT}));
  EXPECT_FALSE(targeted.copy(nullptr, nullptr));

  source.dispose();
  // After dispose the list is null, not empty as after the failed clone, and the container can be
  // neither reset nor used as a source.
  EXPECT_EQ(source.index_list(), nullptr);
  EXPECT_FALSE(source.reset());
  EXPECT_FALSE(targeted.copy(&source, nullptr));
}

}  // namespace
