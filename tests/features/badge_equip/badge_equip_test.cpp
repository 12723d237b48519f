// The worn badge: one choice kept in the main stage's sets whatever scene is named, only badges
// the side owns, the opponent's copy that never saves nor announces, the refresh one frame late,
// and save kind BADGE_EQUIP read back and made fit when the saved record lacks scenes or sets.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "src/framework/core/serializer.h"
#include "src/features/badge/badge_info_mgr_enemy.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/features/badge_equip/badge_equip_mgr.h"
#include "src/features/badge_equip/badge_equip_record.h"
#include "src/services/save/util_save.h"
#include "tests/model/player/player_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using badge = ns_badge::badge_enum::index;
using scene = ns_scene::scene_enum::index;
using team = ns_team::team_enum::team_type;
using kind = ns_save_data::save_data_enum::type;
using ns_badge_equip::badge_equip_info_mgr;

struct refresh_spy {
  std::vector<std::pair<scene, int>> heard;
  void onRefresh(scene in_scene, int in_set) { heard.emplace_back(in_scene, in_set); }
};

class badge_equip_test : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    ns_badge_equip::badge_equip_mgr::instance().event_refresh.add(&spy_, &refresh_spy::onRefresh);
  }
  void TearDown() override {
    ns_badge_equip::badge_equip_mgr::instance().event_refresh.remove(&spy_, &refresh_spy::onRefresh);
    player_fixture::TearDown();
  }
  static badge_equip_info_mgr& mine() { return ns_badge_equip::badge_equip_info_mgr_my::instance(); }
  static badge_equip_info_mgr& theirs() { return ns_badge_equip::badge_equip_info_mgr_enemy::instance(); }
  static bool file_exists() { return std::filesystem::exists(ns_save_data::util_save::get_path(kind::BADGE_EQUIP)); }
  // Owned badges are gained quietly: the take popup has no screen here.
  static void own(badge in_badge) {
    ns_badge::badge_info_mgr_my::instance().add_item(in_badge);
  }

  refresh_spy spy_;
};

TEST_F(badge_equip_test, every_scene_reads_and_writes_the_main_stage_set_and_only_owned_badges_are_worn) {
  own(badge::DUNGEON_DWARF_PLAY);
  own(badge::CLEAR_LV_1);
  struct step {
    const char* what;
    scene in_scene;
    int set;
    badge worn;
    bool accepted;
    int game_set_0;  // the GAME record's set 0 afterwards
  };
  const step steps[] = {
      {"not owned", scene::GAME, -1, badge::PVP_BASIC_WIN, false, -1},
      {"PvP set 1 is looked up in GAME, which has one set", scene::PVP_BASIC, 1, badge::DUNGEON_DWARF_PLAY, false, -1},
      {"PvP current set is GAME's set 0", scene::PVP_BASIC, -1, badge::DUNGEON_DWARF_PLAY, true, 4},
      {"a dungeon names GAME too", scene::DUNGEON_DWARF, 0, badge::CLEAR_LV_1, true, 1},
      {"re-equipping the same badge", scene::GAME, 0, badge::CLEAR_LV_1, true, 1},
      {"unequip whatever is worn", scene::RAID_NIGHTCAT, -1, badge::NONE, true, -1},
      {"a badge index past the list is not owned", scene::GAME, -1, badge::END, false, -1},
  };
  for (const step& s : steps) {
    EXPECT_EQ(mine().equip_set(s.in_scene, s.set, s.worn, true, true), s.accepted) << s.what;
    EXPECT_EQ(mine().get_badge_index(scene::GAME, 0), s.game_set_0) << s.what;
  }
  ASSERT_TRUE(mine().equip_set(scene::GAME, -1, badge::DUNGEON_DWARF_PLAY, false, false));
  EXPECT_EQ(mine().get_badge_index(scene::DUNGEON_DWARF, -1), 4);
  EXPECT_EQ(mine().get_badge_index(scene::PVP_BASIC, 1), -1);
  EXPECT_EQ(badge_equip_info_mgr::get_badge_index(team::MY_TEAM, scene::NONE, -1), 4);
  EXPECT_TRUE(badge_equip_info_mgr::is_equipped(team::NONE, scene::DUNGEON_FLAME, -1, badge::DUNGEON_DWARF_PLAY));
  EXPECT_FALSE(mine().is_equipped(scene::GAME, -1, badge::NONE));
  EXPECT_FALSE(mine().is_equipped(scene::GAME, 1, badge::DUNGEON_DWARF_PLAY));
  // The other scenes' own records stay empty and are saved as they are.
  for (scene other : mine().index_list()) {
    if (other == scene::GAME) continue;
    for (int set : mine().get_scene(other)->items.index_list()) {
      EXPECT_EQ(mine().get_set(other, set)->badge_index(), badge::NONE) << static_cast<int>(other);
    }
  }
  // A set index that does not exist changes nothing but still asks for a save.
  EXPECT_TRUE(mine().set_current_set_index(scene::PVP_BASIC, 5));
  EXPECT_EQ(mine().get_scene(scene::GAME)->current_set_index, 0);
}

TEST_F(badge_equip_test, the_refresh_comes_a_frame_late_once_per_burst_and_the_opponent_neither_saves_nor_announces) {
  own(badge::CROWDFUND);
  own(badge::VORUN_SLIME);
  ASSERT_TRUE(mine().equip_set(scene::GAME, 0, badge::CROWDFUND, true, false));
  ASSERT_TRUE(mine().equip_set(scene::PVP_BASIC, -1, badge::VORUN_SLIME, true, false));
  ASSERT_TRUE(mine().equip_set(scene::GAME, 0, badge::VORUN_SLIME, false, false));  // no after-process: silent
  EXPECT_TRUE(spy_.heard.empty());
  frames(2);
  ASSERT_EQ(spy_.heard.size(), 1u);
  EXPECT_EQ(spy_.heard.front(), std::make_pair(scene::PVP_BASIC, -1));  // as passed, the last of the burst
  frames(40);
  EXPECT_TRUE(file_exists());

  // The opponent wears what the opponent owns, not what the player owns.
  std::filesystem::remove(ns_save_data::util_save::get_path(kind::BADGE_EQUIP));
  spy_.heard.clear();
  EXPECT_FALSE(theirs().equip_set(scene::PVP_BASIC, -1, badge::CROWDFUND, true, false));
  ns_badge::badge_info_mgr_enemy::instance().add_item(badge::PVP_BASIC_WIN);
  EXPECT_TRUE(theirs().equip_set(scene::PVP_BASIC, -1, badge::PVP_BASIC_WIN, true, false));
  EXPECT_EQ(badge_equip_info_mgr::get_badge_index(team::ENEMY_TEAM, scene::PVP_BASIC, -1), 7);
  EXPECT_EQ(mine().get_badge_index(scene::GAME, -1), 3);
  EXPECT_FALSE(theirs().save(true));
  frames(40);
  EXPECT_TRUE(spy_.heard.empty());
  EXPECT_FALSE(file_exists());
}

TEST_F(badge_equip_test, a_loaded_record_without_the_main_stage_or_with_wrong_set_counts_is_made_fit_and_saved_again) {
  using ns_badge_equip::badge_equip_dungeon_info_record;
  using ns_badge_equip::badge_equip_info_record;
  const auto sets = [](scene in_scene, std::vector<int> in_badges, int in_current) {
    auto record = std::make_shared<badge_equip_dungeon_info_record>();
    for (int i = 0; i < static_cast<int>(in_badges.size()); ++i) {
      record->items.add(i, std::make_shared<badge_equip_info_record>(
                               badge_equip_info_record{in_scene, i, static_cast<badge>(in_badges[i])}));
    }
    record->current_set_index = in_current;
    return record;
  };

  // Another player's record with the PvP scene alone, holding one set: GAME is missing.
  ns_badge_equip::badge_equip_info_mgr_saved_data without_game;
  without_game.items.add(scene::PVP_BASIC, sets(scene::PVP_BASIC, {2}, 0));
  ns_badge::badge_info_mgr_enemy::instance().add_item(badge::VORUN_MOLOCH);
  ASSERT_TRUE(theirs().load_from_data(serializer::ObjectToByteArraySerialize(without_game), false));
  for (scene s : badge_equip_info_mgr::battle_scene_list()) {
    ASSERT_NE(theirs().get_scene(s), nullptr) << static_cast<int>(s);
    EXPECT_EQ(theirs().get_scene(s)->items.count(), badge_equip_info_mgr::get_set_count(s)) << static_cast<int>(s);
  }
  EXPECT_EQ(theirs().get_badge_index(scene::PVP_BASIC, -1), -1);
  EXPECT_NE(theirs().get_equip_dungeon_info(scene::PVP_BASIC), nullptr);
  EXPECT_TRUE(theirs().equip_set(scene::PVP_BASIC, -1, badge::VORUN_MOLOCH, false, false));
  EXPECT_TRUE(theirs().set_current_set_index(scene::PVP_BASIC, 0));

  // The player's own file: GAME saved with two sets and a current set that does not exist.
  own(badge::VORUN_NIGHT_CAT);
  ns_badge_equip::badge_equip_info_mgr_saved_data bent;
  bent.items.add(scene::GAME, sets(scene::GAME, {6, 1}, 3));
  ASSERT_TRUE(mine().load_from_data(serializer::ObjectToByteArraySerialize(bent), true));
  EXPECT_EQ(mine().get_scene(scene::GAME)->items.count(), 1);
  EXPECT_EQ(mine().get_scene(scene::GAME)->current_set_index, 0);
  EXPECT_EQ(mine().get_badge_index(scene::GAME, -1), 6);
  EXPECT_FALSE(file_exists());
  frames(40);
  ASSERT_TRUE(file_exists());  // the repaired record replaces the bent one

  // What was written reads back as it stands; bytes of another kind are refused.
  mine().init();
  ASSERT_TRUE(mgr_->load(kind::BADGE_EQUIP));
  EXPECT_EQ(mine().get_badge_index(scene::DUNGEON_GATE, -1), 6);
  EXPECT_EQ(mine().index_list().size(), badge_equip_info_mgr::battle_scene_list().size());
  {
    tw_test::expect_error e("Deserialize error");
    EXPECT_FALSE(mine().load_from_data(ns_badge::badge_info_mgr_my::instance().save_to_data(), false));
  }
  EXPECT_EQ(mine().get_badge_index(scene::GAME, -1), 6);
}

}  // namespace
