// The awakening abilities in a headless main-stage battle: a slot's option joins the team-wide
// part AWAKENING_ABILITY and raises the hero's attack in the running campaign.
#include <gtest/gtest.h>

#include <string>

#include "src/model/battle/rules/stat/stat_item_infinity_abstract.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"
#include "tests/model/battle/main_stage_fixture.h"

namespace {

using team = ns_team::team_enum::team_type;
using stat = ns_unit::stat_enum::index;

class awakening_ability_battle_test : public tw_battle::main_stage_fixture {
 protected:
  // Yields -1.0 while the hero, its stat block or the attack value is missing, so a wait for a
  // value above 0.0 also waits for the hero to exist.
  static double hero_attack() {
    const ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM);
    const auto* item = hero && hero->stat() ? hero->stat()->get_infinity_stat(stat::ATTACK) : nullptr;
    return item && item->value() ? std::stod(item->value()->ToString(false)) : -1.0;
  }
  // A missing hero or stat reads as 0.0 here, the same as no buff, so read it only once
  // hero_attack() has returned a positive value.
  static double hero_attack_ratio() {
    const ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM);
    const auto* item = hero && hero->stat() ? hero->stat()->get_infinity_stat(stat::ATTACK) : nullptr;
    return item ? item->total_buff_ratio() : 0.0;
  }
};

TEST_F(awakening_ability_battle_test, a_slots_option_raises_the_heros_attack_in_the_campaign) {
  tw_battle::headless_battle& battle = start(11);
  ASSERT_TRUE(battle.run_until([] { return hero_attack() > 0.0; }, 30 * 10));
  const double attack = hero_attack();
  // Both readings must be taken before the option is set, because the checks at the end compare
  // against them.
  const double ratio_before = hero_attack_ratio();

  // An awakening opened a slot; its option is a team-wide attack of a half.
  auto& slots = ns_awakening_ability::awakening_ability_info_mgr_my::instance();
  ASSERT_TRUE(slots.add_item());
  slots.get_item(0)->set_option(
      ns_awakening_ability::awakening_ability_enum::grade::S,
      ns_ability::ability_stat_data(ns_ability::ability_enum::index::ATK_PERCENT_ADD_GLOBAL, 0.5f, 1.0f, 0.0f, 0.0f,
                                    ns_skill::skill_enum::target_type::ALL, ns_unit::stat_enum::index::NONE));
  ASSERT_TRUE(ns_awakening_ability::awakening_ability_mgr::instance().refresh_global_buff(true));
  ASSERT_TRUE(battle.run_until([&] { return hero_attack() > attack; }, 30 * 60));
  // Compares the difference, since the hero may already carry other attack buffs.
  EXPECT_NEAR(hero_attack_ratio() - ratio_before, 0.5, 1e-4);
  // Buff ratios add up before they multiply the base. With attack 120 and ratio_before 0.2 the
  // base is 100, so the result is 120 * 1.7 / 1.2 = 170, not 120 * 1.5 = 180.
  EXPECT_NEAR(hero_attack(), attack * (1.0 + ratio_before + 0.5) / (1.0 + ratio_before), 1.0);
}

}  // namespace
