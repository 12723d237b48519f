// Team-wide buff part EQUIPMENT: the have abilities of every owned item and the equip abilities
// of the current set, rebuilt once per scene unless forced, on each new item and equip change,
// and one frame after an item's level, awakening, element or lock changed.
#include "src/features/equipment/util_global_buff.h"

#include <gtest/gtest.h>

#include "src/features/blacksmith/blacksmith_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"
#include "tests/features/equipment/equipment_fixture.h"

namespace {

using ability = ns_ability::ability_enum::index;

class equipment_global_buff_test : public equipment_fixture {};

TEST_F(equipment_global_buff_test, owned_and_worn_items_make_the_part) {
  // Weapons and accessories act on their wearer only: nothing team-wide.
  owned(1);
  EXPECT_EQ(part_count(scene::GAME), 0);
  // A new armour rebuilds the part for the battle scene being played (GAME outside one).
  owned(6);
  EXPECT_EQ(part_count(scene::GAME), 2);
  EXPECT_FLOAT_EQ(team_ratio(ability::ATK_PERCENT_ADD, scene::GAME), 0.05f);
  // Worn, it adds its team-wide equip ability too.
  ASSERT_TRUE(my_sets().equip_set(scene::GAME, 0, type::ARMOR, 6));
  EXPECT_FLOAT_EQ(team_ratio(ability::ATK_PERCENT_ADD, scene::GAME), 0.08f);
  // Worn in another scene's set only: not in this scene's part.
  EXPECT_TRUE(mgr().refresh_global_buff(scene::DUNGEON_DWARF, team::MY_TEAM, false, true));
  EXPECT_FLOAT_EQ(team_ratio(ability::ATK_PERCENT_ADD, scene::DUNGEON_DWARF), 0.05f);

  // Once built, unforced it is not built again, whichever side asks.
  EXPECT_TRUE(mgr().refresh_global_buff(scene::DUNGEON_FLAME, team::MY_TEAM, false, true));
  ASSERT_TRUE(my_sets().equip_set(scene::DUNGEON_FLAME, 0, type::ARMOR, 6));  // rebuilds GAME only
  EXPECT_FALSE(mgr().refresh_global_buff(scene::DUNGEON_FLAME, team::MY_TEAM, false, false));
  EXPECT_FALSE(mgr().refresh_global_buff(scene::DUNGEON_FLAME, team::ENEMY_TEAM, false, false));
  EXPECT_FLOAT_EQ(team_ratio(ability::ATK_PERCENT_ADD, scene::DUNGEON_FLAME), 0.05f);
  EXPECT_FALSE(mgr().refresh_global_buff(scene::NONE, team::MY_TEAM, false, true));
  EXPECT_FALSE(mgr().refresh_global_buff(scene::GAME, team::NONE, false, true));
}

TEST_F(equipment_global_buff_test, an_item_change_reaches_the_part_one_frame_later) {
  auto bear = owned(6);
  ASSERT_TRUE(my_sets().equip_set(scene::GAME, 0, type::ARMOR, 6));
  give(goods::BERSERKER_STONE, 10000);
  // A level-up grows both of its team-wide attack abilities.
  ASSERT_TRUE(mgr().do_armor_levelup(bear.get()));
  EXPECT_FLOAT_EQ(team_ratio(ability::ATK_PERCENT_ADD, scene::GAME), 0.08f);
  frames(2);
  EXPECT_FLOAT_EQ(team_ratio(ability::ATK_PERCENT_ADD, scene::GAME), 0.08f + 0.01f + 0.005f);

  // The same for a weapon's reinforcement and awakening, and for the lock and the element.
  owned(1, 3, 49);
  give(goods::EQUIPMENT_STONE, 100000);
  auto& timers = *ns_timer::timer::instance();
  const auto kind = ns_timer::timer_enum::type::DELAY_REFRESH_EQUIPMENT_GLOBAL_BUFF;
  ASSERT_TRUE(ns_blacksmith::blacksmith_mgr::instance().reinforcement(1));
  EXPECT_TRUE(timers.is_exist(kind));
  frames(2);
  EXPECT_FALSE(timers.is_exist(kind));
  ASSERT_TRUE(ns_blacksmith::blacksmith_mgr::instance().awakening(1));
  EXPECT_TRUE(timers.is_exist(kind));
  frames(2);
  ASSERT_TRUE(mine().lock_set(1, true));
  EXPECT_TRUE(timers.is_exist(kind));
  frames(2);
  give(goods::STAR_STONE, 100);
  const auto other = mine().get_info(1)->property() == ns_property::property_enum::index::WATER
                         ? ns_property::property_enum::index::FIRE
                         : ns_property::property_enum::index::WATER;
  ASSERT_TRUE(mgr().change_property(mine().get_info(1).get(), other));
  EXPECT_TRUE(timers.is_exist(kind));
}

}  // namespace
