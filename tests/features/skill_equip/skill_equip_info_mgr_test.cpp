// The skill sets per battle scene: every battle scene has its sets (two in PvP) of three empty
// slots, a negative set means the current one, only owned skills go in, changes save after a
// short delay (never the opponent's) and a save reads back repaired.
#include "src/features/skill_equip/skill_equip_info_mgr.h"

#include <gtest/gtest.h>

#include "src/framework/core/serializer.h"
#include "tests/features/skill_hero/skill_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using ns_skill_equip::skill_equip_info_mgr;

class skill_equip_info_mgr_test : public skill_fixture {
 protected:
  static skill_equip_info_mgr& slots() { return ns_skill_equip::skill_equip_info_mgr_my::instance(); }
  std::filesystem::path file() const { return folder_.path() / "save_data_skill_equip.dat"; }
  // The slots of a set, in slot order.
  static std::vector<int> held(const ns_skill_equip::skill_equip_info* in_set) {
    std::vector<int> out;
    if (!in_set) return out;
    for (int slot : in_set->index_list()) out.push_back(static_cast<int>(in_set->get_skill_hero_index(slot)));
    return out;
  }
  static const std::vector<scene>& battle_scenes() {
    static const std::vector<scene> list = {scene::GAME,      scene::DUNGEON_DWARF, scene::DUNGEON_FLAME,
                                            scene::DUNGEON_GATE, scene::PVP_BASIC,  scene::DUNGEON_VORUN,
                                            scene::RAID_NIGHTCAT};
    return list;
  }
};

TEST_F(skill_equip_info_mgr_test, every_battle_scene_starts_with_its_empty_sets) {
  EXPECT_EQ(slots().index_list(), battle_scenes());
  for (scene s : battle_scenes()) {
    SCOPED_TRACE(static_cast<int>(s));
    EXPECT_EQ(held(slots().get_equip_info(s, 0)), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(slots().get_equip_info(s, 1) != nullptr, s == scene::PVP_BASIC);
  }
  EXPECT_EQ(slots().get_equip_info(scene::GAME, -1), slots().get_equip_info(scene::GAME, 0));
  EXPECT_EQ(slots().get_equip_info(scene::PVP_BASIC, 2), nullptr);
  EXPECT_EQ(slots().get_equip_info(scene::LOGIN, 0), nullptr);
  EXPECT_EQ(slots().get_equip_info(scene::NONE, 0), nullptr);
  EXPECT_EQ(skill_equip_info_mgr::get_info_mgr(team::OTHER_TEAM), nullptr);
}

TEST_F(skill_equip_info_mgr_test, only_an_existing_set_becomes_current_and_saves) {
  EXPECT_TRUE(slots().set_current_set_index(scene::PVP_BASIC, 1));
  EXPECT_EQ(slots().get_equip_info(scene::PVP_BASIC, -1)->set_index(), 1);
  frames(32);
  ASSERT_TRUE(std::filesystem::exists(file()));
  std::filesystem::remove(file());
  // A set the scene does not have is refused, and nothing is saved.
  for (int missing : {2, -1}) EXPECT_FALSE(slots().set_current_set_index(scene::PVP_BASIC, missing));
  EXPECT_FALSE(slots().set_current_set_index(scene::NONE, 0));
  EXPECT_FALSE(slots().set_current_set_index(scene::LOGIN, 0));
  EXPECT_FALSE(skill_equip_info_mgr::set_current_set_index(team::OTHER_TEAM, scene::GAME, 0));
  frames(32);
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_EQ(slots().get_equip_info(scene::PVP_BASIC, -1)->set_index(), 1);
}

TEST_F(skill_equip_info_mgr_test, only_owned_skills_go_in_and_a_change_remakes_the_battle_team) {
  own(hero_skill::FIREBALL, 1);
  own(hero_skill::SONATA, 1);
  EXPECT_FALSE(slots().equip_set(scene::GAME, 0, 3, hero_skill::FIREBALL));   // no slot 3
  EXPECT_FALSE(slots().equip_set(scene::GAME, 0, -1, hero_skill::FIREBALL));  // nor -1
  EXPECT_FALSE(slots().equip_set(scene::GAME, 1, 0, hero_skill::FIREBALL));   // no set 1
  EXPECT_FALSE(slots().equip_set(scene::GAME, 0, 0, hero_skill::DRAGON_FIRE));  // not owned
  EXPECT_FALSE(game_info_mgr::instance().need_change_ingame());
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 0, hero_skill::FIREBALL));
  ASSERT_TRUE(slots().equip_set(scene::GAME, -1, 2, hero_skill::FIREBALL));  // the store itself allows twins
  EXPECT_TRUE(game_info_mgr::instance().need_change_ingame());
  EXPECT_EQ(slots().get_slot(scene::GAME, -1, hero_skill::FIREBALL), 0);
  EXPECT_EQ(slots().get_slot(scene::GAME, -1, hero_skill::NONE), -1);
  EXPECT_EQ(slots().get_skill_hero_index(scene::GAME, 0, 2), hero_skill::FIREBALL);
  EXPECT_EQ(slots().get_skill_hero_index(scene::GAME, 0, -1), hero_skill::NONE);
  EXPECT_TRUE(skill_equip_info_mgr::is_equipped(team::MY_TEAM, scene::GAME, -1, hero_skill::FIREBALL));
  EXPECT_FALSE(skill_equip_info_mgr::is_equipped(team::ENEMY_TEAM, scene::GAME, -1, hero_skill::FIREBALL));
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 0, hero_skill::NONE));  // empties a filled slot
  EXPECT_EQ(held(slots().get_equip_info(scene::GAME, 0)), (std::vector<int>{-1, -1, 19}));
  // A skill whose general skill the skill table lacks does not go in.
  ns_skill::local_data::instance().dispose();
  EXPECT_FALSE(slots().equip_set(scene::GAME, 0, 1, hero_skill::SONATA));
}

TEST_F(skill_equip_info_mgr_test, a_clone_copies_the_slots_both_sets_have) {
  ns_skill_equip::skill_equip_info from(scene::GAME, 0);
  from.equip_set(0, hero_skill::FIREBALL_EACH);
  from.equip_set(2, hero_skill::FIREBALL);
  ns_skill_equip::skill_equip_info into(scene::DUNGEON_GATE, 0);
  into.equip_set(0, hero_skill::TIME_TRAP);
  into.equip_set(1, hero_skill::ATK_SPEED_ADD);
  into.equip_set(2, hero_skill::GOLD_ADD);
  EXPECT_TRUE(into.clone(&from));
  EXPECT_EQ(held(&into), (std::vector<int>{0, -1, 19}));
  EXPECT_FALSE(into.clone(nullptr));
  const ns_skill_equip::skill_equip_info copy(from);
  EXPECT_EQ(copy.scene_index(), scene::NONE);
  EXPECT_EQ(copy.set_index(), -1);
  EXPECT_EQ(held(&copy), held(&from));
  EXPECT_TRUE(into.reset());
  EXPECT_EQ(held(&into), (std::vector<int>{-1, -1, -1}));
}

TEST_F(skill_equip_info_mgr_test, a_save_reads_back_repaired) {
  own(hero_skill::FIREBALL, 1);
  ASSERT_TRUE(slots().equip_set(scene::DUNGEON_FLAME, 0, 1, hero_skill::FIREBALL));
  ASSERT_TRUE(slots().set_current_set_index(scene::PVP_BASIC, 1));
  ASSERT_TRUE(slots().equip_set(scene::PVP_BASIC, 1, 2, hero_skill::FIREBALL));
  const auto bytes = slots().save_to_data();
  // As saved: the sets, their slots and the current sets.
  slots().init_items();
  ASSERT_TRUE(slots().load_from_data(bytes, false));
  EXPECT_EQ(slots().index_list(), battle_scenes());
  EXPECT_EQ(held(slots().get_equip_info(scene::DUNGEON_FLAME, -1)), (std::vector<int>{-1, 19, -1}));
  EXPECT_EQ(held(slots().get_equip_info(scene::PVP_BASIC, -1)), (std::vector<int>{-1, -1, 19}));

  // Repaired: PvP with one set gets two fresh ones (its current set kept), a missing scene is
  // added and saved, a current set that names no set becomes 0, a scene that is no battle scene
  // stays as saved.
  auto record = serializer::Deserialize<skill_equip_info_mgr::saved_data>(bytes);
  ASSERT_NE(record, nullptr);
  record->get_item(scene::PVP_BASIC)->items.remove(1);
  record->items.remove(scene::DUNGEON_VORUN);
  record->get_item(scene::GAME)->current_set_index = 5;
  record->get_item(scene::DUNGEON_FLAME)->current_set_index = -3;
  auto login = std::make_shared<ns_skill_equip::skill_equip_scene_record>(*record->get_item(scene::GAME));
  record->items.add(scene::LOGIN, login);
  std::filesystem::remove(file());
  ASSERT_TRUE(slots().load_from_data(serializer::ObjectToByteArraySerialize(*record), false));
  const auto* pvp = slots().get_equip_dungeon_info(scene::PVP_BASIC);
  ASSERT_NE(pvp, nullptr);
  EXPECT_EQ(pvp->current_set_index, 1);
  EXPECT_EQ(held(slots().get_equip_info(scene::PVP_BASIC, 1)), (std::vector<int>{-1, -1, -1}));
  EXPECT_NE(slots().get_equip_info(scene::DUNGEON_VORUN, -1), nullptr);
  // The hero keeps its skills in a scene whose current set was out of range.
  EXPECT_EQ(slots().get_equip_dungeon_info(scene::GAME)->current_set_index, 0);
  EXPECT_NE(slots().get_equip_info(scene::GAME, -1), nullptr);
  EXPECT_EQ(held(slots().get_equip_info(scene::DUNGEON_FLAME, -1)), (std::vector<int>{-1, 19, -1}));
  EXPECT_NE(slots().get_equip_dungeon_info(scene::LOGIN), nullptr);
  frames(32);
  ASSERT_TRUE(std::filesystem::exists(file()));  // the added scene was saved
  const auto saved = serializer::Deserialize<skill_equip_info_mgr::saved_data>(
      ns_save_data::util_save::read_payload(file().string()));
  ASSERT_NE(saved, nullptr);
  EXPECT_NE(saved->get_item(scene::LOGIN), nullptr);
  EXPECT_NE(saved->get_item(scene::DUNGEON_VORUN), nullptr);
  // Bytes of no record change nothing.
  {
    tw_test::expect_error e("Deserialize error");
    EXPECT_FALSE(slots().load_from_data(std::vector<std::uint8_t>{7, 7}, false));
  }
  EXPECT_EQ(slots().get_equip_dungeon_info(scene::PVP_BASIC)->current_set_index, 1);
}

TEST_F(skill_equip_info_mgr_test, the_opponents_sets_never_save_nor_build_a_buff) {
  auto& theirs = ns_skill_equip::skill_equip_info_mgr_enemy::instance();
  ASSERT_NE(ns_skill_hero::skill_hero_info_mgr_enemy::instance().add_item(hero_skill::FIREBALL), nullptr);
  EXPECT_TRUE(theirs.equip_set(scene::PVP_BASIC, 1, 0, hero_skill::FIREBALL));
  EXPECT_FALSE(theirs.equip_set(scene::PVP_BASIC, 1, 1, hero_skill::SONATA));  // not theirs
  EXPECT_TRUE(skill_equip_info_mgr::set_current_set_index(team::ENEMY_TEAM, scene::PVP_BASIC, 1));
  EXPECT_FALSE(theirs.save(true));
  EXPECT_FALSE(theirs.refresh_global_buff(true, scene::PVP_BASIC, 1));
  EXPECT_TRUE(theirs.reset());
  frames(40);
  EXPECT_FALSE(std::filesystem::exists(file()));
}

}  // namespace
