// The deck panels' strip of a set's weapon and accessory: drawn from the bound set, redrawn only
// for its own set of the player's store once the refresh event arrives, a tap opening the
// equipment popup on that type; an opponent's strip only shows.
#include "src/features/equipment_equip/ui/equipment_equip_list.h"

#include <gtest/gtest.h>

#include "engine/ui/finger.h"
#include "src/features/equipment/ui/manage/equipment_manage.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"
#include "tests/features/equipment/equipment_fixture.h"

namespace {

using ns_equipment_equip::equipment_equip_list;

class EquipmentEquipListTest : public equipment_fixture {
 protected:
  void SetUp() override {
    equipment_fixture::SetUp();
    atlas(atlas_type::EQUIPMENT1_PIC, {"weapon-0", "weapon-1", "acc-0"});
  }
  equipment_equip_list* make_strip() {
    equipment_equip_list* strip = equipment_equip_list::build(layers_);
    frames(1);
    return strip;
  }
  // The row a picture shows: its picture's sprite, "-" for an empty one.
  static std::string shown(const ns_pic::pic_equipment* in_pic) {
    if (!in_pic || !in_pic->game_obj().active_in_hierarchy()) return "hidden";
    engine::transform* img = in_pic->game_obj().transform().find("img_pic");
    auto* image = img ? img->game_obj().get_component<engine::ui::image>() : nullptr;
    return image && image->game_obj().active_self() && image->get_sprite() ? sprite_name_of(image->get_sprite()) : "-";
  }
};

TEST_F(EquipmentEquipListTest, TheStripDrawsItsOwnSetAndOpensTheEquipmentPopupOnATap) {
  owned(0);
  owned(1);
  owned(4);
  ASSERT_TRUE(my_sets().equip_set(scene::PVP_BASIC, 1, type::WEAPON, 0));
  ASSERT_TRUE(my_sets().equip_set(scene::PVP_BASIC, 1, type::ACCESSORY, 4));
  equipment_equip_list* strip = make_strip();
  ASSERT_NE(strip->pic_weapon(), nullptr);
  ASSERT_NE(strip->pic_acc(), nullptr);
  EXPECT_FALSE(strip->set_info(team::MY_TEAM, scene::GAME, 1));  // GAME has one set only
  ASSERT_TRUE(strip->set_info(team::MY_TEAM, scene::PVP_BASIC, 1));
  frames(1);
  const std::string sword = shown(strip->pic_weapon());
  const std::string ring = shown(strip->pic_acc());
  EXPECT_EQ(sword, "weapon-0");
  EXPECT_EQ(ring, "acc-0");

  // Another set's change leaves the strip as drawn; its own set's change redraws it once the
  // deferred refresh arrives.
  auto& rules = ns_equipment_equip::equipment_equip_mgr::instance();
  ASSERT_TRUE(rules.equip_set(scene::PVP_BASIC, 0, type::WEAPON, 1, false, true));
  frames(2);
  EXPECT_EQ(shown(strip->pic_weapon()), sword);
  ASSERT_TRUE(rules.equip_set(scene::PVP_BASIC, 1, type::ACCESSORY, -1, false, true));
  EXPECT_EQ(shown(strip->pic_acc()), ring);  // not before the refresh
  frames(2);
  EXPECT_EQ(shown(strip->pic_acc()), "-");
  EXPECT_EQ(shown(strip->pic_weapon()), sword);

  // A tap on the weapon opens the equipment popup on the strip's scene and set.
  ASSERT_TRUE(engine::ui::click(&strip->pic_weapon()->game_obj()));
  frames(2);
  settle();
  auto* popup = held<ns_equipment::manage::equipment_manage>(index::EQUIPMENT_MANAGE);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popups().is_show(index::EQUIPMENT_MANAGE));
}

TEST_F(EquipmentEquipListTest, AnOpponentsStripOnlyShows) {
  auto& theirs = ns_equipment::equipment_info_mgr_enemy::instance();
  ASSERT_NE(theirs.add_item(0, false), nullptr);
  auto& their_sets = ns_equipment_equip::equipment_equip_info_mgr_enemy::instance();
  ASSERT_TRUE(their_sets.equip_set(scene::GAME, 0, type::WEAPON, 0));
  equipment_equip_list* strip = make_strip();
  ASSERT_TRUE(strip->set_info(team::ENEMY_TEAM, scene::GAME, 0));
  frames(1);
  const std::string sword = shown(strip->pic_weapon());
  EXPECT_EQ(sword, "weapon-0");
  EXPECT_EQ(shown(strip->pic_acc()), "-");
  ASSERT_TRUE(their_sets.equip_set(scene::GAME, 0, type::WEAPON, -1));
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.raise(scene::NONE, -1, type::WEAPON);
  EXPECT_EQ(shown(strip->pic_weapon()), sword);
  strip->onWeaponClick();
  settle();
  EXPECT_FALSE(popups().is_show(index::EQUIPMENT_MANAGE));
}

}  // namespace
