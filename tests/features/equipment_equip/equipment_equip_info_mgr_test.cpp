// Equip sets per battle scene: every battle scene has its sets (two in PvP), a negative set means
// the current one, and only owned items may be put in.
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"

#include <gtest/gtest.h>

#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/local_data.h"
#include "src/main/composition_root.h"

namespace {

using team = ns_team::team_enum::team_type;
using scene = ns_scene::scene_enum::index;
using type = ns_equipment::equipment_enum::type;
using ns_equipment_equip::equipment_equip_info_mgr;

class equipment_equip_test : public ::testing::Test {
 protected:
  void SetUp() override {
    tenthwave::composition_root::reset_state();
    for (int i : {3, 4}) {
      ns_equipment::local_data::instance().add_data(
          i, std::make_shared<ns_equipment::equipment_data>(
                 ns_equipment::equipment_data{i, "", "", type::WEAPON, ns_equipment::equipment_enum::grade::E, 1, i}));
    }
    ns_equipment::equipment_info_mgr_my::instance().add_item(3);
  }
  void TearDown() override { tenthwave::composition_root::reset_state(); }
};

TEST_F(equipment_equip_test, every_battle_scene_has_its_sets_and_only_owned_items_go_in) {
  auto& mine = *equipment_equip_info_mgr::get_info_mgr(team::MY_TEAM);
  for (scene s : {scene::GAME, scene::DUNGEON_DWARF, scene::DUNGEON_FLAME, scene::DUNGEON_GATE, scene::PVP_BASIC,
                  scene::DUNGEON_VORUN, scene::RAID_NIGHTCAT}) {
    ASSERT_NE(mine.get_equip_info(s, 0), nullptr) << static_cast<int>(s);
    EXPECT_EQ(mine.get_equip_info(s, 1) != nullptr, s == scene::PVP_BASIC) << static_cast<int>(s);
  }
  EXPECT_EQ(mine.get_equip_info(scene::LOGIN, 0), nullptr);
  EXPECT_EQ(mine.get_equip_info(scene::NONE, 0), nullptr);
  EXPECT_EQ(equipment_equip_info_mgr::get_info_mgr(team::OTHER_TEAM), nullptr);

  EXPECT_TRUE(mine.equip_set(scene::PVP_BASIC, 1, type::WEAPON, 3));
  EXPECT_FALSE(mine.equip_set(scene::PVP_BASIC, 1, type::ACCESSORY, 4));  // not owned
  EXPECT_FALSE(mine.equip_set(scene::PVP_BASIC, 1, type::NONE, 3));
  EXPECT_FALSE(equipment_equip_info_mgr::is_equipped(team::MY_TEAM, scene::PVP_BASIC, -1, 3));  // set 0 is current
  EXPECT_TRUE(mine.set_current_set_index(scene::PVP_BASIC, 1));
  EXPECT_TRUE(mine.set_current_set_index(scene::PVP_BASIC, 5));  // no such set: the current one stays
  EXPECT_TRUE(equipment_equip_info_mgr::is_equipped(team::MY_TEAM, scene::PVP_BASIC, -1, 3));
  EXPECT_FALSE(equipment_equip_info_mgr::is_equipped(team::ENEMY_TEAM, scene::PVP_BASIC, 1, 3));
  EXPECT_FALSE(equipment_equip_info_mgr::is_equipped(team::MY_TEAM, scene::PVP_BASIC, 1, -1));
  EXPECT_TRUE(mine.equip_set(scene::PVP_BASIC, 1, type::WEAPON, -1));  // unequip
  EXPECT_FALSE(mine.is_equipped(scene::PVP_BASIC, 1, 3));
}

}  // namespace
