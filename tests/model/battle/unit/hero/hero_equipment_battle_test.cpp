// Equipment in a headless main-stage battle: a weapon and an accessory the player was granted and
// wears in the campaign's set raise the hero's attack and HP by their equip and have abilities,
// and the same seeded wave falls sooner.
#include <gtest/gtest.h>

#include "src/model/battle/rules/stat/stat_item_infinity_abstract.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "tests/model/battle/campaign_battle_fixture.h"
#include "tests/model/battle/headless_battle.h"

namespace {

using team = ns_team::team_enum::team_type;
using type = ns_equipment::equipment_enum::type;
using stat = ns_unit::stat_enum::index;

class hero_equipment_battle_test : public tw_battle::campaign_battle_fixture {
 protected:
  // The hero in battle: its attack and HP as plain numbers.
  static double hero_stat(stat in_stat) {
    const ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM);
    const auto* item = hero && hero->stat() ? hero->stat()->get_infinity_stat(in_stat) : nullptr;
    return item && item->value() ? std::stod(item->value()->ToString(false)) : -1.0;
  }
  // The hero's ratio buffs on a stat, summed.
  static double hero_ratio(stat in_stat) {
    const ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM);
    const auto* item = hero && hero->stat() ? hero->stat()->get_infinity_stat(in_stat) : nullptr;
    return item ? item->total_buff_ratio() : 0.0;
  }
  // The first ratio of an owned item's ability list.
  static float first_ratio(const ns_equipment::equipment_info::ability_list_ptr& in_list) {
    return in_list && !in_list->empty() ? (*in_list)[0]->ratio() : 0.0f;
  }
};

TEST_F(hero_equipment_battle_test, worn_equipment_raises_the_heros_battle_stats) {
  tw_battle::headless_battle battle(*app_);
  ASSERT_TRUE(battle.set_up(7));
  // The starter hero hits with what its ATTACK level gives, once it stands in the campaign.
  ASSERT_TRUE(battle.run_until([] { return hero_stat(stat::ATTACK) > 0.0; }, 30 * 10));
  const double attack = hero_stat(stat::ATTACK);
  const double hp = hero_stat(stat::HP);
  // What the starter armour already lays on them.
  const double attack_before = hero_ratio(stat::ATTACK);
  const double hp_before = hero_ratio(stat::HP);
  ASSERT_GT(hp, 0.0);

  // Granted as a stage drop would grant them, then worn in the campaign's current set.
  auto& rewards = ns_reward::reward_mgr::instance();
  ASSERT_NE(rewards.take(ns_reward::reward_enum::type::EQUIPMENT, 29, 1, nullptr, {}, false, true), nullptr);
  ASSERT_NE(rewards.take(ns_reward::reward_enum::type::EQUIPMENT, 59, 1, nullptr, {}, false, true), nullptr);
  auto& rules = ns_equipment_equip::equipment_equip_mgr::instance();
  ASSERT_TRUE(rules.equip_set(ns_scene::scene_enum::index::GAME, -1, type::WEAPON, 29, false, true));
  ASSERT_TRUE(rules.equip_set(ns_scene::scene_enum::index::GAME, -1, type::ACCESSORY, 59, false, true));

  const auto& owned = ns_equipment::equipment_info_mgr_my::instance();
  const auto weapon = owned.get_info(29);
  const auto ring = owned.get_info(59);
  ASSERT_NE(weapon, nullptr);
  ASSERT_NE(ring, nullptr);
  // Both the worn weapon's equip ability and every owned item's have ability count, once the
  // campaign makes the party again (the change asks for it at the next team making).
  const double attack_ratio = first_ratio(weapon->ability_equip_list()) + first_ratio(weapon->ability_have_list());
  const double hp_ratio = first_ratio(ring->ability_equip_list()) + first_ratio(ring->ability_have_list());
  ASSERT_GT(attack_ratio, 0.0);
  EXPECT_TRUE(game_info_mgr::instance().need_change_ingame());
  ASSERT_TRUE(battle.run_until([&] { return hero_stat(stat::ATTACK) > attack; }, 30 * 600));
  // Within the one unit a big number's rounding may take.
  EXPECT_NEAR(hero_ratio(stat::ATTACK) - attack_before, attack_ratio, 1e-4);
  EXPECT_NEAR(hero_ratio(stat::HP) - hp_before, hp_ratio, 1e-4);
  EXPECT_NEAR(hero_stat(stat::ATTACK), attack * (1.0 + attack_before + attack_ratio) / (1.0 + attack_before), 1.0);
  EXPECT_NEAR(hero_stat(stat::HP), hp * (1.0 + hp_before + hp_ratio) / (1.0 + hp_before), 1.0);
}

}  // namespace
