// Ability questions and withdrawal by maker on units in battle, and the reflection of a blow.
#include "src/model/battle/rules/ability/util_ability.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/rules/ability/util_ability_after_attack.h"
#include "src/model/battle/rules/ability/util_ability_after_hurt.h"
#include "src/model/battle/rules/ability/util_ability_after_revival.h"
#include "src/model/battle/rules/ability/util_ability_after_skill_sub.h"
#include "src/model/battle/rules/ability/util_ability_refresh.h"
#include "src/model/battle/rules/ability/util_ability_src.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/framework/core/infinity_number.h"
#include "tests/model/battle/unit/unit_fixture.h"

namespace {

using ability = ns_ability::ability_enum::index;
using buff_type = ns_unit::stat_enum::buff_type;
using stat_index = ns_unit::stat_enum::index;
using target = ns_skill::skill_enum::target_type;
using record = ns_ability::ability_stat_data;
using number = lib_infinity_number::infinity_number;

// A numbers ability, two stat abilities (one lasting) and a flag.
constexpr ability PROB = ability::BLEEDING;
// Its row isn't marked as lasting, so a maker's withdrawal takes that maker's share away.
constexpr ability STAT = ability::ATK_PERCENT_ADD;
// Has the same effect type as STAT, but its row also carries "i_i":1. That mark is the difference
// the withdrawal test relies on.
constexpr ability LASTING = ability::ATK_SPEED_ADD;
// A flag is asked for with has_ability_bool, which answers false for a numbers ability even when
// the unit has it.
constexpr ability FLAG = ability::LOAD_ATK_FROM_HERO_DEVO;
// The buff id given to the stat buffs below, which remove_stat then has to find by their maker.
constexpr int INFINITY_ID = ns_buff::buff_enum::ID_TYPE_INFINITY;

// Writes its own ability table in place of the shipped one, so the effect types and the lasting
// mark are fixed by the test and don't move with the game data.
class util_ability_test : public unit_fixture {
 protected:
  // The rows have to be in place before the battle is entered. If loading fails, the ASSERT leaves
  // SetUp early, the battle isn't entered and the test body doesn't run.
  void SetUp() override {
    unit_fixture::SetUp();
    std::string rows;
    // Every index up to END gets a row, in order, because rows are found by their position in the
    // file. Leaving one out would shift all the later ones.
    for (int i = 0; i < static_cast<int>(ability::END); ++i) {
      const auto a = static_cast<ability>(i);
      // Gives 1 for PROB, 2 for STAT and LASTING, 3 for FLAG and -1 for the others.
      const int effect = a == PROB ? 1 : a == STAT || a == LASTING ? 2 : a == FLAG ? 3 : -1;
      // The comma goes before every row but the first, so the list has no trailing one, which JSON
      // forbids. The std::string is needed because two plain character pointers can't be added.
      // The row of LASTING ends in "e_t":2,"i_i":1}.
      rows += (i ? "," : "") + std::string(R"({"i":)") + std::to_string(i) + R"(,"t":3,"e_t":)" +
              std::to_string(effect) + (a == LASTING ? R"(,"i_i":1})" : "}");
    }
    engine::resources::add_text("data/ability", R"({"infos":[)" + rows + "]}");
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    enter_battle();
  }
  // The table is a shared instance and would outlive this test, so its rows are dropped here,
  // before the base class takes down its own part.
  void TearDown() override {
    ns_ability::local_data::instance().dispose();
    unit_fixture::TearDown();
  }
  // A probability of 1 and no times, so chance and cooldown play no part in the tests that use it.
  static record of(ability in_index, float in_ratio) {
    return record(in_index, in_ratio, 1.0f, 0.0f, 0.0f, target::ALL, stat_index::NONE);
  }
  static ns_unit::util_ability& util() { return ns_unit::util_ability::instance(); }
};

// Two makers give abilities to one unit: a gives PROB, LASTING and 0.1 of STAT, b gives FLAG and
// 0.05 of STAT. Withdrawing a must split the shared STAT and leave b's share alone.
TEST_F(util_ability_test, a_maker_takes_back_only_what_it_made_and_lasting_abilities_stay) {
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  test_unit* a = make_ready(team::MY_TEAM, 3002);
  test_unit* b = make_ready(team::MY_TEAM, 3003);
  ns_ability::ability_container* c = u->ability_data();
  ASSERT_NE(c, nullptr);
  // The two STAT ratios differ so that the sum left over tells whose share went: 0.05 means a's
  // was taken, 0.1 would mean b's.
  const record prob = of(PROB, 0.5f), stat_a = of(STAT, 0.1f), stat_b = of(STAT, 0.05f), lasting = of(LASTING, 0.2f),
               flag = of(FLAG, 1.0f);
  ASSERT_TRUE(c->refresh_ability(&prob, false, buff_type::HERO, a));
  ASSERT_TRUE(c->refresh_ability(&stat_a, false, buff_type::HERO, a));
  ASSERT_TRUE(c->refresh_ability(&stat_b, false, buff_type::EQUIPMENT, b));
  ASSERT_TRUE(c->refresh_ability(&lasting, false, buff_type::HERO, a));
  ASSERT_TRUE(c->refresh_ability(&flag, false, buff_type::HERO, b));
  EXPECT_TRUE(util().has_ability(u, PROB));
  EXPECT_FALSE(util().has_ability(u, ability::NONE));
  EXPECT_FALSE(util().has_ability(static_cast<const ns_unit::unit*>(nullptr), PROB));
  EXPECT_TRUE(util().has_ability_bool(u, FLAG));
  EXPECT_FALSE(util().has_ability_bool(u, PROB));

  // Takes PROB and a's 0.1 of STAT. LASTING was also made by a and stays, so being the maker isn't
  // enough to take a lasting ability back.
  EXPECT_TRUE(util().remove_ability(u, a));
  EXPECT_FALSE(util().has_ability(u, PROB));
  EXPECT_FLOAT_EQ(c->get_stat_value(STAT), 0.05f);  // b's part stays
  EXPECT_TRUE(util().has_ability(u, LASTING));
  EXPECT_TRUE(util().has_ability_bool(u, FLAG));
  EXPECT_FALSE(util().remove_ability(u, nullptr));
  EXPECT_FALSE(util().remove_ability(static_cast<ns_ability::ability_container*>(nullptr), a));

  // A list in which nothing could be removed answers false. On the next line NONE fails again but
  // doesn't stop FLAG from being removed, and one removal is enough for true.
  EXPECT_FALSE(util().remove_ability_using_list(c, {ability::NONE}, b));
  EXPECT_TRUE(util().remove_ability_using_list(c, {ability::NONE, FLAG}, b));
  EXPECT_FALSE(util().has_ability(u, FLAG));
  EXPECT_FALSE(util().remove_ability_internal(c, ability::NONE, b));
  // b's 0.05 was the last share of STAT, and with it gone the unit no longer has the ability at
  // all.
  EXPECT_TRUE(util().remove_ability_internal(c, STAT, b));
  EXPECT_FALSE(util().has_ability(u, STAT));
}

// Buffs are matched to their maker by the number given last, so 3002 has to equal the number the
// maker unit was made with. The buff from 9 belongs to no unit of this test and stands for another
// maker.
TEST_F(util_ability_test, a_makers_lasting_stat_buffs_leave_the_float_stats_and_attack_keeps_its_own) {
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  test_unit* maker = make_ready(team::MY_TEAM, 3002);
  ns_unit::unit_stat* stat = u->stat();
  // Read before any buff is added. The final speed must still differ from it, because the 0.25
  // that stays has to count.
  const float speed = stat->attack_speed();
  ASSERT_TRUE(stat->buff_stat(stat_index::ATTACK_SPEED, 0.5f, INFINITY_ID, buff_type::HERO, team::MY_TEAM, 3002));
  ASSERT_TRUE(stat->buff_stat(stat_index::ATTACK_SPEED, 0.25f, INFINITY_ID, buff_type::HERO, team::MY_TEAM, 9));
  // Comes from the same maker as the 0.5 on attack speed, yet survives the withdrawal. Attack is
  // read through get_infinity_stat, and remove_stat leaves its buff in place.
  ASSERT_TRUE(stat->buff_stat(stat_index::ATTACK, 0.5f, INFINITY_ID, buff_type::HERO, team::MY_TEAM, 3002));
  EXPECT_FALSE(util().remove_stat(u, nullptr));
  EXPECT_TRUE(util().remove_stat(u, maker));
  EXPECT_FLOAT_EQ(stat->get_stat(stat_index::ATTACK_SPEED)->total_buff_ratio(), 0.25f);
  EXPECT_NE(stat->attack_speed(), speed);  // recalculated with the other maker's part only
  EXPECT_FLOAT_EQ(stat->get_infinity_stat(stat_index::ATTACK)->total_buff_ratio(), 0.5f);
}

// A reflected blow has no attacking unit, and a direct blow without attacker is always dodged, so
// no reflection lands.
TEST_F(util_ability_test, a_reflected_blow_goes_back_at_the_attacker_without_an_attacking_unit_and_misses) {
  test_unit* hurt = make_ready(team::MY_TEAM, 3001, kind::SOLDIER, 0.0f);
  test_unit* attacker = make_ready(team::ENEMY_TEAM, 4001, kind::SOLDIER, 1.0f);
  const number damage(40.0f);
  // The chance is 1, so the last call below can't fail on the roll. The record with chance 0
  // covers that case separately.
  const record reflect = of(ability::NONE, 0.5f);
  auto& hook = ns_unit::util_ability_after_hurt::instance();
  // All four calls answer false, so the return value alone doesn't tell a refused argument from a
  // blow that missed. The hit points at the end show that nothing landed.
  EXPECT_FALSE(hook.use_reflect_internal(hurt, nullptr, &damage, &reflect));
  EXPECT_FALSE(hook.use_reflect_internal(hurt, attacker, &damage, nullptr));
  const record never = record(ability::NONE, 0.5f, 0.0f, 0.0f, 0.0f, target::ALL, stat_index::NONE);
  EXPECT_FALSE(hook.use_reflect_internal(hurt, attacker, &damage, &never));
  EXPECT_FALSE(hook.use_reflect_internal(hurt, attacker, &damage, &reflect));
  EXPECT_FLOAT_EQ(static_cast<float>(attacker->hp()->real_value().to_double()), 100.0f);
  // The hurt unit is also still at 100: the hook takes the damage of 40 as a number to reflect and
  // doesn't apply it to this unit.
  EXPECT_FLOAT_EQ(static_cast<float>(hurt->hp()->real_value().to_double()), 100.0f);
}

// With valid arguments use_ability answers true and with a missing unit false, so true doesn't
// mean that anything happened to the unit. use_invincible and use_self_destruct answer false even
// for valid units.
TEST_F(util_ability_test, the_moment_hooks_only_check_their_arguments) {
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  test_unit* other = make_ready(team::ENEMY_TEAM, 4001);
  EXPECT_TRUE(ns_unit::util_ability_after_revival::instance().use_ability(u, 1.0f));
  EXPECT_FALSE(ns_unit::util_ability_after_revival::instance().use_ability(nullptr, 1.0f));
  EXPECT_FALSE(ns_unit::util_ability_after_revival::instance().use_invincible(u, 1.0f));
  EXPECT_TRUE(ns_unit::util_ability_after_skill_sub::instance().use_ability(u, other));
  EXPECT_FALSE(ns_unit::util_ability_after_skill_sub::instance().use_ability(u, nullptr));
  // Answers true even though both pointers are null, so its result can't be used to tell whether a
  // skill was given.
  EXPECT_TRUE(
      ns_unit::util_ability_refresh::instance().refresh_ability_using_skill(nullptr, nullptr, team::MY_TEAM, 1));
  EXPECT_EQ(ns_unit::util_ability_src::instance().find_src(team::MY_TEAM, stat_index::ATTACK), nullptr);
  auto& after_attack = ns_unit::util_ability_after_attack::instance();
  const record prob = of(PROB, 0.5f);
  // The unit is given PROB first, so the refusals of use_buff and use_skill below can't be put
  // down to it not having the ability.
  ASSERT_TRUE(u->ability_data()->refresh_ability(&prob, false, buff_type::HERO, u));
  // No buff or skill is linked to any ability.
  EXPECT_FALSE(after_attack.use_buff(PROB, u->ability_data(), u, other, false));
  EXPECT_FALSE(after_attack.use_buff(ability::NONE, u->ability_data(), u, other, false));
  EXPECT_FALSE(after_attack.use_skill(PROB, u->ability_data(), u, other));
  EXPECT_TRUE(after_attack.use_make_obj_from_bullet(u, other));
  EXPECT_FALSE(after_attack.use_self_destruct(u, other));
}

}  // namespace
