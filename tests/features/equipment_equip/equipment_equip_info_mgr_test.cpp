// Equip sets per battle scene: every battle scene has its sets (two in PvP), a negative set means
// the current one, a slot takes only an owned item of its own type; the player's equip rule with
// its notices, quest count and collapsed refresh; the EQUIPMENT_EQUIP record written and read
// back, a record with missing sets or scenes made whole and saved again.
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/application.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"
#include "src/features/quest/local_data.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/features/equipment/equipment_fixture.h"

namespace {

namespace fs = std::filesystem;
using ns_equipment_equip::equipment_equip_info_mgr;

struct set_spy {
  struct heard_t {
    ns_scene::scene_enum::index scene;
    int set;
    ns_equipment::equipment_enum::type type;
    bool operator==(const heard_t&) const = default;
  };
  std::vector<heard_t> heard;
  void onRefresh(ns_scene::scene_enum::index s, int set, ns_equipment::equipment_enum::type t) {
    heard.push_back({s, set, t});
  }
};

class equipment_equip_test : public equipment_fixture {
 protected:
  void SetUp() override {
    equipment_fixture::SetUp();
    owned(0);
    owned(1);
    owned(4);
    owned(6);
    rules().event_refresh.add(&spy_, &set_spy::onRefresh);
    game_info_mgr::instance().set_need_change_ingame(false);
  }
  void TearDown() override {
    rules().event_refresh.remove(&spy_, &set_spy::onRefresh);
    equipment_fixture::TearDown();
  }
  static ns_equipment_equip::equipment_equip_mgr& rules() { return ns_equipment_equip::equipment_equip_mgr::instance(); }
  set_spy spy_;
};

TEST_F(equipment_equip_test, every_battle_scene_has_its_sets_and_a_slot_takes_only_its_own_type) {
  auto& sets = my_sets();
  for (scene s : {scene::GAME, scene::DUNGEON_DWARF, scene::DUNGEON_FLAME, scene::DUNGEON_GATE, scene::PVP_BASIC,
                  scene::DUNGEON_VORUN, scene::RAID_NIGHTCAT}) {
    ASSERT_NE(sets.get_equip_info(s, 0), nullptr) << static_cast<int>(s);
    EXPECT_EQ(sets.get_equip_info(s, 1) != nullptr, s == scene::PVP_BASIC) << static_cast<int>(s);
  }
  EXPECT_EQ(sets.get_equip_info(scene::LOGIN, 0), nullptr);
  EXPECT_EQ(sets.get_equip_info(scene::NONE, 0), nullptr);
  EXPECT_EQ(equipment_equip_info_mgr::get_info_mgr(team::OTHER_TEAM), nullptr);

  // An accessory never lands in the weapon slot, nor an armour in the accessory slot.
  EXPECT_FALSE(sets.equip_set(scene::PVP_BASIC, 1, type::WEAPON, 4));
  EXPECT_FALSE(sets.equip_set(scene::PVP_BASIC, 1, type::ACCESSORY, 6));
  EXPECT_FALSE(rules().equip_set(scene::GAME, 0, type::WEAPON, 4, true, true));
  EXPECT_EQ(sets.get_equipment_index(scene::GAME, 0, type::WEAPON), -1);
  EXPECT_FALSE(sets.equip_set(scene::PVP_BASIC, 1, type::WEAPON, 2));  // not owned
  EXPECT_FALSE(sets.equip_set(scene::PVP_BASIC, 1, type::NONE, 0));
  EXPECT_TRUE(sets.equip_set(scene::PVP_BASIC, 1, type::WEAPON, 0));
  EXPECT_TRUE(game_info_mgr::instance().need_change_ingame());

  // A negative set is the current one.
  EXPECT_FALSE(equipment_equip_info_mgr::is_equipped(team::MY_TEAM, scene::PVP_BASIC, -1, 0));
  EXPECT_TRUE(equipment_equip_info_mgr::set_current_set_index(team::MY_TEAM, scene::PVP_BASIC, 1));
  EXPECT_TRUE(sets.set_current_set_index(scene::PVP_BASIC, 5));  // no such set: the current one stays
  EXPECT_TRUE(equipment_equip_info_mgr::is_equipped(team::MY_TEAM, scene::PVP_BASIC, -1, 0));
  EXPECT_EQ(sets.get_equip_info(scene::PVP_BASIC, -1)->get_type(0), type::WEAPON);
  EXPECT_FALSE(equipment_equip_info_mgr::is_equipped(team::ENEMY_TEAM, scene::PVP_BASIC, 1, 0));
  EXPECT_FALSE(sets.set_current_set_index(scene::LOGIN, 0));
  EXPECT_TRUE(sets.equip_set(scene::PVP_BASIC, 1, type::WEAPON, -1));  // unequip
  EXPECT_FALSE(sets.is_equipped(scene::PVP_BASIC, 1, 0));

  // A copy carries the slots and belongs to no scene; a clone takes another set's slots.
  sets.equip_set(scene::GAME, 0, type::ARMOR, 6);
  const ns_equipment_equip::equipment_equip_info copy(*sets.get_equip_info(scene::GAME, 0));
  EXPECT_EQ(copy.scene_index(), scene::NONE);
  EXPECT_EQ(copy.get_equipment_index(type::ARMOR), 6);
  auto* dwarf = sets.get_equip_info(scene::DUNGEON_DWARF, 0);
  dwarf->equip_set(type::WEAPON, 1);
  EXPECT_TRUE(dwarf->clone(&copy));
  EXPECT_EQ(dwarf->get_equipment_index(type::WEAPON), -1);
  EXPECT_EQ(dwarf->get_equipment_index(type::ARMOR), 6);
  EXPECT_FALSE(dwarf->clone(nullptr));
}

TEST_F(equipment_equip_test, the_player_equips_with_notices_and_one_refresh_per_frame) {
  ASSERT_TRUE(rules().equip_set(scene::GAME, -1, type::WEAPON, 1, true, true));
  EXPECT_EQ(toast(), "Keen Wooden Axe equipped.");
  // A negative set is announced as the set it meant.
  EXPECT_EQ(spy_.heard, (std::vector<set_spy::heard_t>{{scene::GAME, 0, type::WEAPON}}));

  // The same item again, or worn in another slot of the set: already equipped.
  EXPECT_FALSE(rules().equip_set(scene::GAME, 0, type::WEAPON, 1, true, true));
  EXPECT_EQ(toast(), text("EQUIP_RESULT_ALREADY_EQUIPPED"));
  EXPECT_FALSE(rules().equip_set(scene::GAME, 0, type::WEAPON, 2, true, true));
  EXPECT_EQ(toast(), text("EQUIP_RESULT_NOT_EXIST"));
  // A set the scene does not have: refused without a notice.
  EXPECT_FALSE(rules().equip_set(scene::GAME, 1, type::WEAPON, 0, true, true));
  EXPECT_EQ(toast(), "");
  EXPECT_TRUE(rules().equip_set(scene::PVP_BASIC, 1, type::WEAPON, 0, true, false));
  EXPECT_EQ(toast(), "Worn Wooden Sword equipped.");

  // Unequipping an empty slot succeeds quietly and is still announced.
  spy_.heard.clear();
  EXPECT_TRUE(rules().equip_set(scene::GAME, 0, type::ACCESSORY, -1, true, true));
  EXPECT_EQ(toast(), "");
  EXPECT_EQ(spy_.heard.size(), 1u);
  EXPECT_TRUE(rules().equip_set(scene::GAME, 0, type::WEAPON, -1, true, true));
  EXPECT_EQ(toast(), "Keen Wooden Axe unequipped.");

  // Two equips in different scenes within one frame: one refresh with the second one's values.
  spy_.heard.clear();
  ASSERT_TRUE(rules().equip_set(scene::GAME, 0, type::WEAPON, 0, false, true));
  ASSERT_TRUE(rules().equip_set(scene::DUNGEON_FLAME, 0, type::ACCESSORY, 4, false, true));
  EXPECT_TRUE(spy_.heard.empty());
  frames(2);
  EXPECT_EQ(spy_.heard, (std::vector<set_spy::heard_t>{{scene::DUNGEON_FLAME, 0, type::ACCESSORY}}));

  // Outside a battle scene there is no equipped element.
  mine().get_info(0)->set_property(ns_property::property_enum::index::FIRE);
  EXPECT_EQ(rules().get_property(team::MY_TEAM, type::WEAPON), ns_property::property_enum::index::NONE);
}

TEST_F(equipment_equip_test, a_weapon_equip_counts_for_the_quest) {
  ns_quest::quest_info_mgr::saved_data quest;
  quest.current_index = ns_quest::quest_enum::index::WEAPON_EQUIP;
  quest.did_start = true;
  auto& chain = ns_quest::quest_info_mgr::instance();
  ASSERT_TRUE(ns_quest::local_data::instance().load_data());  // the quests' goals
  ASSERT_TRUE(chain.load_from_data(serializer::ObjectToByteArraySerialize(quest)));
  rules().equip_set(scene::GAME, 0, type::ACCESSORY, 4, false, false);
  rules().equip_set(scene::GAME, 0, type::WEAPON, -1, false, false);
  EXPECT_EQ(chain.current_count(), 0);
  rules().equip_set(scene::GAME, 0, type::WEAPON, 0, false, false);
  EXPECT_EQ(chain.current_count(), 1);
}

TEST_F(equipment_equip_test, the_record_is_read_back_and_a_short_one_made_whole) {
  const fs::path dir = fs::temp_directory_path() / ("tw_equip_sets_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  engine::application::set_persistent_data_path(dir.string());
  tenthwave::composition_root::build_player_data();

  auto& sets = my_sets();
  sets.equip_set(scene::GAME, 0, type::WEAPON, 1);
  sets.equip_set(scene::PVP_BASIC, 0, type::ACCESSORY, 4);
  sets.equip_set(scene::PVP_BASIC, 1, type::ARMOR, 6);
  sets.set_current_set_index(scene::PVP_BASIC, 1);
  auto& theirs = ns_equipment_equip::equipment_equip_info_mgr_enemy::instance();
  ASSERT_TRUE(theirs.load_from_data(sets.save_to_data(), false));
  EXPECT_EQ(theirs.get_equipment_index(scene::GAME, 0, type::WEAPON), 1);
  EXPECT_EQ(theirs.get_equipment_index(scene::PVP_BASIC, 0, type::ACCESSORY), 4);
  EXPECT_EQ(theirs.get_equip_dungeon_info(scene::PVP_BASIC)->current_set_index, 1);
  EXPECT_EQ(theirs.index_list(), sets.index_list());

  // A record whose PvP scene lost its defending set, with a set GAME does not have, an accessory
  // in a weapon slot, a current set out of range and no raid scene at all.
  equipment_equip_info_mgr::saved_data short_record;
  for (scene s : {scene::GAME, scene::PVP_BASIC}) {
    auto record = std::make_shared<ns_equipment_equip::equipment_equip_dungeon_info_record>();
    for (int set : {0, 3}) {
      auto saved = std::make_shared<ns_equipment_equip::equipment_equip_info_record>();
      saved->scene_index = s;
      saved->set_index = set;
      saved->items.add(type::WEAPON, s == scene::GAME ? 4 : 0);
      saved->items.add(type::ARMOR, 6);
      record->items.add(set, saved);
    }
    record->current_set_index = 3;
    short_record.items.add(s, record);
  }
  ASSERT_TRUE(sets.load_from_data(serializer::ObjectToByteArraySerialize(short_record), false));
  EXPECT_EQ(sets.get_equip_dungeon_info(scene::PVP_BASIC)->items.count(), 2);
  EXPECT_EQ(sets.get_equipment_index(scene::PVP_BASIC, 0, type::WEAPON), 0);
  EXPECT_EQ(sets.get_equipment_index(scene::PVP_BASIC, 1, type::ARMOR), -1);  // the new defending set
  EXPECT_EQ(sets.get_equip_dungeon_info(scene::PVP_BASIC)->current_set_index, 0);
  EXPECT_EQ(sets.get_equip_info(scene::GAME, 3), nullptr);
  EXPECT_EQ(sets.get_equipment_index(scene::GAME, 0, type::WEAPON), -1);
  EXPECT_EQ(sets.get_equipment_index(scene::GAME, 0, type::ARMOR), 6);
  ASSERT_NE(sets.get_equip_info(scene::RAID_NIGHTCAT, 0), nullptr);
  // ... and saved again: the file reads back whole.
  frames(45);
  const auto payload = ns_save_data::util_save::read_payload((dir / "save_data_equipment_equip.dat").string());
  ASSERT_TRUE(theirs.load_from_data(payload, false));
  EXPECT_EQ(theirs.get_equip_dungeon_info(scene::PVP_BASIC)->items.count(), 2);
  EXPECT_NE(theirs.get_equip_info(scene::RAID_NIGHTCAT, 0), nullptr);

  fs::remove_all(dir);
}

}  // namespace
