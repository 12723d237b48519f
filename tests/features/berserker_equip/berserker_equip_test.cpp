// Berserker equip sets per battle scene: every battle scene has its sets (two in PvP) holding
// DEFAULT, a negative set means the current one; the player's equip rule with its notices, team
// buff and collapsed refresh; the BERSERKER_EQUIP record read back, a record with missing or
// surplus sets or scenes made whole and saved again.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "src/framework/core/serializer.h"
#include "src/features/berserker_equip/berserker_equip_info_record.h"
#include "tests/features/berserker/berserker_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using ns_berserker_equip::berserker_equip_info_mgr;

// Exercises the two layers of equipping: the sets themselves, which hold one form per scene and
// set, and the equip rule above them, which adds notices, the in-game change flag and the refresh
// event. Ownership links them to the berserker forms, so tests own a form before equipping it. The
// opponent's manager is used both as a separate owner with its own forms and as a second reader of
// the player's record. Saves and refresh events come after some frames, so the tests run frames
// before checking them.
class berserker_equip_test : public berserker_fixture {
 protected:
  static ns_berserker_equip::berserker_equip_mgr& equips() { return ns_berserker_equip::berserker_equip_mgr::instance(); }
  static form form_of(scene in_scene, int in_set) { return my_sets().get_berserker_index(in_scene, in_set); }
};

TEST_F(berserker_equip_test, every_battle_scene_has_its_sets_and_each_new_set_holds_default) {
  const std::vector<scene> battle = {scene::GAME, scene::DUNGEON_DWARF, scene::DUNGEON_FLAME, scene::DUNGEON_GATE,
                                     scene::PVP_BASIC, scene::DUNGEON_VORUN, scene::RAID_NIGHTCAT};
  // Compares the order as well as the members.
  EXPECT_EQ(my_sets().index_list(), battle);
  for (scene s : battle) {
    SCOPED_TRACE(static_cast<int>(s));
    EXPECT_EQ(my_sets().get_equip_dungeon_info(s)->items.count(), s == scene::PVP_BASIC ? 2 : 1);
    EXPECT_EQ(my_sets().get_equip_dungeon_info(s)->current_set_index, 0);
    EXPECT_EQ(form_of(s, 0), form::DEFAULT);
  }
  // A scene without sets gives null or NONE, not DEFAULT, so callers can tell it from a set that
  // was never changed.
  EXPECT_EQ(my_sets().get_equip_info(scene::LOGIN, 0), nullptr);
  EXPECT_EQ(form_of(scene::NONE, 0), form::NONE);
  EXPECT_FALSE(my_sets().is_equipped(scene::GAME, 0, form::NONE));
}

TEST_F(berserker_equip_test, the_equip_rule_checks_ownership_and_the_set_then_writes_and_tells) {
  // Owned from the start, so that the second refusal below comes from DEFAULT being equipped
  // already and not from missing ownership.
  own(form::DEFAULT, 1);
  EXPECT_FALSE(equips().equip_set(scene::GAME, -1, form::SLIME, true, true));
  EXPECT_EQ(toast(), text("EQUIP_RESULT_NOT_EXIST"));
  // A refused equip must not flag the running battle for a change.
  EXPECT_FALSE(game_info_mgr::instance().need_change_ingame());
  clear_toast();
  EXPECT_FALSE(equips().equip_set(scene::GAME, -1, form::DEFAULT, true, true));
  EXPECT_EQ(toast(), text("EQUIP_RESULT_ALREADY_EQUIPPED"));
  clear_toast();

  own(form::SLIME, 1);
  ASSERT_TRUE(equips().equip_set(scene::GAME, -1, form::SLIME, true, false));
  EXPECT_EQ(form_of(scene::GAME, 0), form::SLIME);
  EXPECT_TRUE(game_info_mgr::instance().need_change_ingame());
  // The notice has two places to fill: the form's name and a second one that is empty here.
  EXPECT_EQ(toast(), lang_mgr::fill_placeholders(text("EQUIP_NOTICE"), {"Slime Berserker", ""}));
  clear_toast();

  // A negative set is the scene's current one; a set that does not exist is refused everywhere.
  ASSERT_TRUE(my_sets().set_current_set_index(scene::PVP_BASIC, 1));
  ASSERT_TRUE(equips().equip_set(scene::PVP_BASIC, -1, form::SLIME, false, false));
  EXPECT_EQ(form_of(scene::PVP_BASIC, 1), form::SLIME);
  EXPECT_EQ(form_of(scene::PVP_BASIC, 0), form::DEFAULT);
  // Choosing the current set has no "negative means current" rule: -1 is refused like 5, and the
  // index stays at 1.
  EXPECT_FALSE(my_sets().set_current_set_index(scene::PVP_BASIC, 5));
  EXPECT_FALSE(my_sets().set_current_set_index(scene::PVP_BASIC, -1));
  EXPECT_EQ(my_sets().get_equip_dungeon_info(scene::PVP_BASIC)->current_set_index, 1);
  EXPECT_FALSE(equips().equip_set(scene::PVP_BASIC, 5, form::DEFAULT, true, true));
  // A missing set is refused without a notice, even with notices asked for. The toast was cleared
  // above, so the empty text is this call's result.
  EXPECT_EQ(toast(), "");
  EXPECT_FALSE(equips().equip_set(scene::GAME, 0, form::NONE, true, true));
  EXPECT_FALSE(my_sets().equip_set(scene::GAME, 0, form::MELISA));  // not owned

  // The opponent's sets read their own forms and never save.
  auto& theirs = ns_berserker_equip::berserker_equip_info_mgr_enemy::instance();
  // The player does not own MELISA, as the refusal just above shows, so the equip below can
  // succeed only through the opponent's own list.
  ASSERT_TRUE(ns_berserker::berserker_info_mgr_enemy::instance().add_item(form::MELISA));
  EXPECT_TRUE(theirs.equip_set(scene::PVP_BASIC, 1, form::MELISA));
  EXPECT_EQ(berserker_equip_info_mgr::get_berserker_index(team::ENEMY_TEAM, scene::PVP_BASIC, 1), form::MELISA);
  EXPECT_FALSE(theirs.save(true));
  EXPECT_FALSE(theirs.refresh_global_buff(true, scene::PVP_BASIC, 1));
}

// The two equips concern different scenes, yet only the later pair arrives. A listener therefore
// cannot count on hearing about each scene that changed.
TEST_F(berserker_equip_test, two_equips_in_a_frame_are_heard_once_with_the_later_set) {
  struct spy {
    std::vector<std::pair<scene, int>> heard;
    void onRefresh(scene in_scene, int in_set) { heard.emplace_back(in_scene, in_set); }
  } listener;
  own(form::SLIME, 1);
  own(form::MELISA, 1);
  equips().event_refresh.add(&listener, &spy::onRefresh);
  ASSERT_TRUE(equips().equip_set(scene::GAME, 0, form::SLIME, false, true));
  ASSERT_TRUE(equips().equip_set(scene::PVP_BASIC, 1, form::MELISA, false, true));
  frames(2);
  EXPECT_EQ(listener.heard, (std::vector<std::pair<scene, int>>{{scene::PVP_BASIC, 1}}));
  // Taken off the event before the local listener goes out of scope.
  equips().event_refresh.remove(&listener, &spy::onRefresh);
}

TEST_F(berserker_equip_test, the_record_is_read_back_and_a_misshapen_one_made_whole_and_saved) {
  own(form::SLIME, 1);
  // Set 1 and SLIME both differ from what a new record holds (set 0 and DEFAULT), so a load that
  // skipped either field would show.
  ASSERT_TRUE(my_sets().equip_set(scene::PVP_BASIC, 1, form::SLIME));
  ASSERT_TRUE(my_sets().set_current_set_index(scene::PVP_BASIC, 1));
  auto& theirs = ns_berserker_equip::berserker_equip_info_mgr_enemy::instance();
  ASSERT_TRUE(theirs.load_from_data(my_sets().save_to_data(), false));
  EXPECT_EQ(theirs.get_berserker_index(scene::PVP_BASIC, 1), form::SLIME);
  EXPECT_EQ(theirs.get_equip_dungeon_info(scene::PVP_BASIC)->current_set_index, 1);
  EXPECT_EQ(theirs.index_list(), my_sets().index_list());
  // Lets the save caused by the equip above finish before its file is removed. Otherwise it could
  // land later and look like a save made by the load.
  frames(45);
  std::filesystem::remove(file("berserker_equip"));

  // A whole record is taken as it is, and not saved again.
  ASSERT_TRUE(my_sets().load_from_data(theirs.save_to_data(), false));
  // The same wait as for a real save, so a missing file means that none was asked for.
  frames(45);
  EXPECT_FALSE(std::filesystem::exists(file("berserker_equip")));

  // PvP without its defending set, GAME with a set it does not have as its current one and a form
  // outside the table's indices, and no raid scene at all.
  ns_berserker_equip::berserker_equip_info_mgr_saved_data misshapen;
  for (scene s : {scene::GAME, scene::PVP_BASIC, scene::DUNGEON_DWARF, scene::DUNGEON_FLAME, scene::DUNGEON_GATE,
                  scene::DUNGEON_VORUN}) {
    auto record = std::make_shared<ns_berserker_equip::berserker_equip_dungeon_info_record>();
    // GAME gets sets 0 and 3 although it has only set 0; the other scenes, PvP included, get set 0
    // alone.
    for (int set : s == scene::GAME ? std::vector<int>{0, 3} : std::vector<int>{0}) {
      auto saved = std::make_shared<ns_berserker_equip::berserker_equip_info_record>();
      saved->scene_index = s;
      saved->set_index = set;
      // 99 is cast straight into the enum, as a damaged record could hold it.
      saved->berserker_index = s == scene::GAME ? static_cast<form>(99) : form::SLIME;
      record->items.add(set, saved);
    }
    // Points GAME at its surplus set, so dropping that set must also move the current index back
    // to 0.
    record->current_set_index = s == scene::GAME ? 3 : 0;
    misshapen.items.add(s, record);
  }
  // A misshapen record still loads with true; it is mended and not rejected.
  ASSERT_TRUE(my_sets().load_from_data(serializer::ObjectToByteArraySerialize(misshapen), false));
  EXPECT_EQ(my_sets().get_equip_dungeon_info(scene::PVP_BASIC)->items.count(), 2);
  // Mending keeps what is valid: the set that was present stays SLIME, and only the added one gets
  // DEFAULT.
  EXPECT_EQ(form_of(scene::PVP_BASIC, 0), form::SLIME);
  EXPECT_EQ(form_of(scene::PVP_BASIC, 1), form::DEFAULT);
  EXPECT_EQ(my_sets().get_equip_info(scene::GAME, 3), nullptr);
  EXPECT_EQ(my_sets().get_equip_dungeon_info(scene::GAME)->current_set_index, 0);
  // Set 0 itself is kept, but its unknown form is replaced by DEFAULT.
  EXPECT_EQ(form_of(scene::GAME, 0), form::DEFAULT);
  EXPECT_EQ(form_of(scene::RAID_NIGHTCAT, 0), form::DEFAULT);
  frames(45);
  // The file was removed above and nothing has been equipped since, so it can only come from the
  // mended load.
  ASSERT_TRUE(std::filesystem::exists(file("berserker_equip")));
  ASSERT_TRUE(theirs.load_from_data(ns_save_data::util_save::read_payload(file("berserker_equip").string()), false));
  EXPECT_EQ(theirs.get_equip_dungeon_info(scene::PVP_BASIC)->items.count(), 2);
  EXPECT_NE(theirs.get_equip_info(scene::RAID_NIGHTCAT, 0), nullptr);
  const std::vector<std::uint8_t> junk = {7, 7, 7};
  // Must exist before the load that reports the error.
  tw_test::expect_error e("Deserialize error");
  EXPECT_FALSE(theirs.load_from_data(junk, false));
}

}  // namespace
