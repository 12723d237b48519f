// Team-wide buffs as each kind of unit takes them when its list makes it: a buff published for a
// side reaches that side's monsters, game objects and soldiers (the opponent's from the store,
// the player's through their roster entries), not the other side's, and leaves with the store's
// reset at the next making.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/unit/game_obj/game_obj.h"
#include "src/model/battle/unit/game_obj/game_obj_list.h"
#include "src/model/battle/unit/game_obj/local_data.h"
#include "src/model/battle/unit/monster/enemy_monster_list.h"
#include "src/model/battle/unit/monster/local_data.h"
#include "src/model/battle/unit/monster/monster.h"
#include "src/model/battle/unit/monster/my_monster_list.h"
#include "src/model/battle/unit/soldier/enemy_soldier_list.h"
#include "src/model/battle/unit/soldier/my_soldier_list.h"
#include "src/model/battle/unit/soldier/soldier.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "tests/model/battle/unit/unit_fixture.h"
#include "tests/model/battle/unit/unit_templates.h"

namespace {

using make_type = ns_unit::unit_enum::make_type;
using ability = ns_ability::ability_enum::index;
using midx = ns_unit::monster::monster_enum::index;
using sidx = ns_unit::soldier::soldier_enum::index;
using part = ns_global_buff::global_buff_enum::part;
using scene = ns_scene::scene_enum::index;

decimal hp_of(const ns_unit::unit* in_unit) { return in_unit && in_unit->hp() ? in_unit->hp()->real_value() : -1; }

class unit_team_buff_test : public unit_fixture {
 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    ASSERT_TRUE(ns_unit::monster::local_data::instance().load_data());
    engine::resources::add_text("data/game_obj", R"({"infos": [{"i": 0, "n": "GAME_OBJ_NAME_GHOST",
      "f": "sample_monster", "a_r": 2, "h_r": 3, "b_h": 100, "l_h": 10, "m": 2, "a_s": 1, "r": 0, "p_t": 0}]})");
    ASSERT_TRUE(ns_unit::game_obj::local_data::instance().load_data());
    add_unit_template<ns_unit::monster::monster>("prefab/unit/monster/normal/sample_monster", true);
    add_unit_template<ns_unit::game_obj::game_obj>("prefab/unit/game_obj/normal/sample_monster", false);
    add_unit_template<ns_unit::soldier::soldier>("prefab/unit/soldier/normal/sample_hero", false);
  }
  void TearDown() override {
    ns_unit::unit_pool::instance().dispose();
    engine::resources::remove_text("data/game_obj");
    unit_fixture::TearDown();
  }
  // The side's units get HP x (1 + ratio), everything on that side being reached.
  static bool publish(team in_maker, float in_ratio) {
    const ns_ability::ability_stat_data buff(ability::HP_PERCENT_ADD_GLOBAL, in_ratio, 1.0f, 0.0f, 0.0f,
                                             ns_skill::skill_enum::target_type::ALL, ns_unit::stat_enum::index::NONE);
    return ns_global_buff::global_buff_mgr::instance().add(scene::GAME, part::TROPHY, &buff, in_maker, -1);
  }
  template <class List>
  static ns_unit::unit* monster(List* in_list) {
    auto record = in_list->make_normal_data(midx::SKELETON, 2, -1);
    return record ? in_list->make_item(record, true, true, make_type::NORMAL) : nullptr;
  }
  template <class List>
  static ns_unit::unit* soldier(List* in_list) {
    auto record = in_list->make_normal_data(sidx::LENA, 20, 0, make_type::NORMAL, -1);
    return record ? in_list->make_item(record, true, true, make_type::NORMAL) : nullptr;
  }
  // An object nobody made, built from 400 HP (x the row's h_r 3).
  static ns_unit::unit* game_object(ns_unit::game_obj::game_obj_list* in_list) {
    auto record = std::make_shared<ns_unit::game_obj::game_obj_make_data>(in_list->add_item_id(), 0, -1, 1, 0, true,
                                                                          1000, 400, 0.0f, 0.0f, in_list->team(), -1.0f,
                                                                          nullptr, 0.0f, make_type::NORMAL);
    return in_list->make_item(record, true, true, make_type::NORMAL);
  }
};

TEST_F(unit_team_buff_test, a_sides_buff_reaches_each_kind_on_that_side_and_leaves_with_the_reset) {
  enter_battle();
  auto& store = ns_global_buff::global_buff_mgr::instance();
  auto* roster = &ns_unit::soldier::soldier_info_mgr_my::instance();
  ASSERT_NE(roster->add_item(sidx::LENA), nullptr);
  auto* my_monsters = install_unit_list<ns_unit::monster::my_monster_list>();
  auto* enemy_monsters = install_unit_list<ns_unit::monster::enemy_monster_list>();
  auto* my_soldiers = install_unit_list<ns_unit::soldier::my_soldier_list>();
  auto* enemy_soldiers = install_unit_list<ns_unit::soldier::enemy_soldier_list>();
  auto* objects = install_unit_list<ns_unit::game_obj::game_obj_list>(
      team::MY_TEAM, ns_unit::unit_enum::ITEM_DEFAULT_ID_GAME_OBJ_LIST_MY_TEAM);
  auto* enemy_objects = install_unit_list<ns_unit::game_obj::game_obj_list>(
      team::ENEMY_TEAM, ns_unit::unit_enum::ITEM_DEFAULT_ID_GAME_OBJ_LIST_ENEMY_TEAM);

  // Base HP: a level-2 normal monster 800, an object 1200, an opponent's level-20 soldier
  // b_h + 19 x l_h = 580, the player's soldier (its roster entry's stats) 200.
  struct row {
    const char* name;
    std::function<ns_unit::unit*()> make;
    long long base;
  };
  const std::vector<row> mine = {
      {"my monster", [&] { return monster(my_monsters); }, 800},
      {"my object", [&] { return game_object(objects); }, 1200},
      {"my soldier", [&] { return soldier(my_soldiers); }, 200},
  };
  const std::vector<row> theirs = {
      {"enemy monster", [&] { return monster(enemy_monsters); }, 800},
      {"enemy object", [&] { return game_object(enemy_objects); }, 1200},
      {"enemy soldier", [&] { return soldier(enemy_soldiers); }, 580},
  };
  const auto check = [](const std::vector<row>& in_rows, double in_factor) {
    for (const row& r : in_rows) {
      ns_unit::unit* u = r.make();
      ASSERT_NE(u, nullptr) << r.name;
      EXPECT_EQ(hp_of(u), decimal(static_cast<long long>(r.base * in_factor))) << r.name;
      EXPECT_EQ(u->max_hp()->real_value(), hp_of(u)) << r.name;
      // Back to the pool: the next making reuses it and runs its stats again.
      EXPECT_TRUE(battle_mgr::instance().get_team(u->team())->remove_unit(u)) << r.name;
    }
  };
  const auto entry_hp = [&] {
    const auto info = roster->get_item(sidx::LENA);
    EXPECT_TRUE(info->refresh_stat(team::MY_TEAM, true));
    return info->stat()->hp()->real_value();
  };

  // The player's side: +50% on every kind there and on the roster entry; the opponent's none.
  ASSERT_TRUE(publish(team::MY_TEAM, 0.5f));
  check(mine, 1.5);
  check(theirs, 1.0);
  EXPECT_EQ(entry_hp(), decimal(300));

  // The opponent's side (+25%) reaches only the opponent's units.
  ASSERT_TRUE(store.reset(team::MY_TEAM));
  ASSERT_TRUE(publish(team::ENEMY_TEAM, 0.25f));
  check(mine, 1.0);
  check(theirs, 1.25);
  EXPECT_EQ(entry_hp(), decimal(200));

  // After the reset the next making has none of it.
  ASSERT_TRUE(store.reset(team::ENEMY_TEAM));
  check(theirs, 1.0);
}

}  // namespace
