// Deck copy: the main stage's set 0 (party, equipment, skill slots, berserker form) written into a
// set of another battle scene, each part on its own, with the saves of the stores it wrote and the
// notice of the whole: complete only when every part copied.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "src/framework/core/serializer.h"
#include "src/features/deck/deck_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "tests/features/berserker/berserker_fixture.h"

namespace {

using etype = ns_equipment::equipment_enum::type;
using soldier = ns_unit::soldier::soldier_enum::index;
using hero_skill = ns_skill_hero::skill_hero_enum::index;

class deck_copy_test : public berserker_fixture {
 protected:
  void SetUp() override {
    berserker_fixture::SetUp();
    ns_save_data::util_save::trace_hook = [this](std::string_view in_step, const std::string& in_path) {
      // A file is written as its temporary file, then renamed over it.
      if (in_step == "rename") ++writes_[std::filesystem::path(in_path).stem().string()];
    };
    // The campaign's deck in its set 0; the first saves it asks for are written before the cases.
    parties().get_party_info(scene::GAME, 0)->party_set(0, soldier::ALICE, false, false);
    parties().get_party_info(scene::GAME, 0)->party_set(2, soldier::PORONG, false, false);
    gear().get_equip_info(scene::GAME, 0)->equip_set(etype::WEAPON, 1);
    gear().get_equip_info(scene::GAME, 0)->equip_set(etype::ARMOR, 6);
    skills().get_equip_info(scene::GAME, 0)->equip_set(1, hero_skill::FIREBALL);
    my_sets().get_equip_info(scene::GAME, 0)->set_berserker_index(form::SLIME);
    frames(45);
    writes_.clear();
  }
  void TearDown() override {
    ns_save_data::util_save::trace_hook = nullptr;
    berserker_fixture::TearDown();
  }
  static ns_deck::deck_mgr& decks() { return ns_deck::deck_mgr::instance(); }
  static ns_party::party_info_mgr& parties() { return ns_party::party_info_mgr_my::instance(); }
  static ns_equipment_equip::equipment_equip_info_mgr& gear() {
    return ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  }
  static ns_skill_equip::skill_equip_info_mgr& skills() { return ns_skill_equip::skill_equip_info_mgr_my::instance(); }

  // Whether a set holds the campaign's deck as laid in above.
  static bool holds_the_deck(scene in_scene, int in_set) {
    const auto* party = parties().get_party_info(in_scene, in_set);
    const auto* worn = gear().get_equip_info(in_scene, in_set);
    const auto* slots = skills().get_equip_info(in_scene, in_set);
    return party && worn && slots && party->get_party_soldier_index(0) == soldier::ALICE &&
           party->get_party_soldier_index(1) == soldier::NONE && party->get_party_soldier_index(2) == soldier::PORONG &&
           worn->get_equipment_index(etype::WEAPON) == 1 && worn->get_equipment_index(etype::ARMOR) == 6 &&
           worn->get_equipment_index(etype::ACCESSORY) == -1 && slots->get_skill_hero_index(1) == hero_skill::FIREBALL &&
           slots->get_skill_hero_index(0) == hero_skill::NONE &&
           my_sets().get_berserker_index(in_scene, in_set) == form::SLIME;
  }
  static bool holds_nothing(scene in_scene, int in_set) {
    const auto* party = parties().get_party_info(in_scene, in_set);
    const auto* worn = gear().get_equip_info(in_scene, in_set);
    const auto* slots = skills().get_equip_info(in_scene, in_set);
    return party && worn && slots && party->party_count() == 0 && worn->get_equipment_index(etype::WEAPON) == -1 &&
           slots->get_skill_hero_index(1) == hero_skill::NONE &&
           my_sets().get_berserker_index(in_scene, in_set) == form::DEFAULT;
  }

  std::map<std::string, int> writes_;
};

TEST_F(deck_copy_test, the_campaign_deck_lands_in_the_named_set_and_each_store_saves_once) {
  ASSERT_TRUE(decks().deck_copy(scene::GAME, scene::PVP_BASIC, 1));
  EXPECT_TRUE(holds_the_deck(scene::PVP_BASIC, 1));
  EXPECT_TRUE(holds_nothing(scene::PVP_BASIC, 0));
  EXPECT_EQ(toast(), text("DECK_COPY_COMPLETE"));
  frames(45);
  for (const char* kind : {"save_data_equipment_equip.dat", "save_data_skill_equip.dat",
                           "save_data_berserker_equip.dat"}) {
    EXPECT_EQ(writes_[kind], 1) << kind;
  }
}

TEST_F(deck_copy_test, a_negative_set_is_each_stores_current_one_and_the_source_is_always_set_0) {
  // PvP's current set is its defending set 1 in every store.
  parties().set_current_set_index(scene::PVP_BASIC, 1);
  gear().set_current_set_index(scene::PVP_BASIC, 1);
  skills().set_current_set_index(scene::PVP_BASIC, 1);
  my_sets().set_current_set_index(scene::PVP_BASIC, 1);
  ASSERT_TRUE(decks().deck_copy(scene::GAME, scene::PVP_BASIC, -1));
  EXPECT_TRUE(holds_the_deck(scene::PVP_BASIC, 1));
  EXPECT_TRUE(holds_nothing(scene::PVP_BASIC, 0));
  // From PvP, the source is PvP's set 0 (empty), not its current set 1.
  ASSERT_TRUE(decks().deck_copy(scene::PVP_BASIC, scene::DUNGEON_DWARF, 0));
  EXPECT_TRUE(holds_nothing(scene::DUNGEON_DWARF, 0));
}

TEST_F(deck_copy_test, a_copy_with_nowhere_to_go_changes_nothing_and_one_with_a_failed_part_says_so) {
  // Same or no scene: nothing copied, saved or shown.
  for (const auto& [from, to] : {std::pair{scene::GAME, scene::GAME}, std::pair{scene::NONE, scene::PVP_BASIC},
                                 std::pair{scene::GAME, scene::NONE}}) {
    EXPECT_FALSE(decks().deck_copy(from, to, 0));
  }
  EXPECT_EQ(toast(), "");
  // A set the dungeon does not have: every part fails, and the copy is no success.
  EXPECT_FALSE(decks().deck_copy(scene::GAME, scene::DUNGEON_DWARF, 1));
  EXPECT_TRUE(holds_nothing(scene::DUNGEON_DWARF, 0));
  EXPECT_EQ(toast(), text("DECK_COPY_FAIL"));
  clear_toast();
  frames(45);
  for (const char* kind : {"save_data_equipment_equip.dat", "save_data_skill_equip.dat",
                           "save_data_berserker_equip.dat"}) {
    EXPECT_EQ(writes_[kind], 0) << kind;
  }

  // Only the equipment store has sets for the story scene (a loaded record keeps them): that part
  // still copies after the party's failed, and the copy as a whole reports the failure.
  ns_equipment_equip::equipment_equip_info_mgr::saved_data record;
  auto story = std::make_shared<ns_equipment_equip::equipment_equip_dungeon_info_record>();
  auto set = std::make_shared<ns_equipment_equip::equipment_equip_info_record>();
  set->scene_index = scene::STORY;
  set->set_index = 0;
  story->items.add(0, set);
  record.items.add(scene::STORY, story);
  ASSERT_TRUE(gear().load_from_data(serializer::ObjectToByteArraySerialize(record), false));
  gear().get_equip_info(scene::GAME, 0)->equip_set(etype::WEAPON, 1);
  EXPECT_FALSE(decks().deck_copy(scene::GAME, scene::STORY, 0));
  EXPECT_EQ(gear().get_equipment_index(scene::STORY, 0, etype::WEAPON), 1);
  EXPECT_EQ(toast(), text("DECK_COPY_FAIL"));
}

}  // namespace
