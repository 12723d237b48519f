// Game objects: with no table loaded every lookup and summon finds nothing (a summon still takes
// the list id a record would); with a row laid over the table a ghost is made from its own
// template when the copied unit has no ghost template, faces as the copied unit's row and hits
// with its share of the record's attack.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/resources/resources.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/game_obj/game_obj_ghost.h"
#include "src/model/battle/unit/game_obj/game_obj_list.h"
#include "src/model/battle/unit/game_obj/game_obj_mgr.h"
#include "src/model/battle/unit/game_obj/local_data.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "tests/model/battle/objects/equipment_sub/add_on_rows.h"
#include "tests/model/battle/unit/unit_fixture.h"
#include "tests/model/battle/unit/unit_templates.h"

namespace {

using ns_unit::game_obj::game_obj_enum;
using make_type = ns_unit::unit_enum::make_type;
using number = lib_infinity_number::infinity_number;

// Gives the tests the game object manager and a list on my side, and clears the pooled units and
// the table text that they leave behind.
class game_obj_test : public unit_fixture {
 protected:
  // The pool and the resource texts are shared by the whole process, so both are cleared here. The
  // base fixture's TearDown comes last, after this fixture's own clean-up.
  void TearDown() override {
    ns_unit::unit_pool::instance().dispose();
    engine::resources::remove_text("data/game_obj");
    unit_fixture::TearDown();
  }
  static ns_unit::game_obj::game_obj_mgr& objects() { return ns_unit::game_obj::game_obj_mgr::instance(); }
  // Installs the list under my side's default game object list id. The tests only borrow the
  // returned pointer and never delete it.
  static ns_unit::game_obj::game_obj_list* install() {
    return install_unit_list<ns_unit::game_obj::game_obj_list>(team::MY_TEAM,
                                                               ns_unit::unit_enum::ITEM_DEFAULT_ID_GAME_OBJ_LIST_MY_TEAM);
  }
};

TEST_F(game_obj_test, without_the_table_nothing_is_found_and_no_summon_builds_a_record) {
  enter_battle();
  EXPECT_EQ(objects().get_data(game_obj_enum::index::GHOST), nullptr);
  // Asked by index, the path depends on the table row and is empty without one. Asked by name, as
  // on the next line, it is put together from the name alone and needs no table.
  EXPECT_EQ(objects().get_ui_path(game_obj_enum::index::GHOST), "");
  EXPECT_EQ(ns_unit::game_obj::game_obj_mgr::get_ui_path("drum"), "prefab/unit/game_obj/ui/drum");
  EXPECT_EQ(ns_unit::unit_mgr::instance().get_unit_local_data(kind::GAME_OBJ, 0), nullptr);
  EXPECT_FALSE(objects().show_overview(game_obj_enum::index::NONE, 1));

  test_unit* soldier = make_ready(team::MY_TEAM, 3001, kind::SOLDIER);
  EXPECT_FALSE(ns_unit::game_obj::game_obj_mgr::is_exact_type(soldier, game_obj_enum::index::GHOST));
  EXPECT_FALSE(ns_unit::game_obj::game_obj_mgr::is_exact_type(nullptr, game_obj_enum::index::GHOST));
  // This form compares only the kind and the index, and GHOST is index 0, so it answers true even
  // with no row loaded.
  EXPECT_TRUE(ns_unit::game_obj::game_obj_mgr::is_exact_type(kind::GAME_OBJ, 0, game_obj_enum::index::GHOST));

  auto* list = install();
  // The summon fails for want of a row, yet the list's last id has moved to 9000. Ids can
  // therefore have gaps, and a used id does not prove that a record exists.
  EXPECT_EQ(objects().make_data_using_summon(game_obj_enum::index::GHOST, soldier, list, true, 0, 0, 0.2f, 0, 0, 10,
                                             nullptr, 0, make_type::SUMMON_USING_SKILL),
            nullptr);
  EXPECT_EQ(list->item_last_id(), 9000);
  // The ability's form takes one id for make types 1 to 4, none for 0 or 5.
  const auto ability_summon = [&](make_type in_type) {
    // Only the make type differs between the calls, so a change in the last id can come from
    // nothing else.
    return objects().make_data_using_summon(game_obj_enum::index::GHOST, list, soldier->stat(), nullptr, 3001, 1, 0,
                                            0, 1, true, 0, 0, 0, 0, 0, 10, nullptr, 0, in_type);
  };
  EXPECT_EQ(ability_summon(make_type::SUMMON_USING_ABILITY), nullptr);
  EXPECT_EQ(list->item_last_id(), 9001);
  EXPECT_EQ(ability_summon(make_type::NORMAL), nullptr);
  EXPECT_EQ(ability_summon(make_type::MONSTER_CARD), nullptr);
  EXPECT_EQ(list->item_last_id(), 9001);
  // The list's own make_data also uses up an id before it returns null: 9001 becomes 9002.
  EXPECT_EQ(list->make_data(game_obj_enum::index::GHOST, 1), nullptr);
  EXPECT_EQ(list->item_last_id(), 9002);
  EXPECT_FALSE(list->revival(nullptr));
}

TEST_F(game_obj_test, a_ghost_without_a_ghost_template_of_its_unit_takes_its_own_and_copies_the_facing) {
  // The text must be laid before load_data, which reads it. The ratios a_r 2 and h_r 3 differ, so
  // the results below show which of them reaches the ghost.
  engine::resources::add_text("data/game_obj", R"({"infos": [{"i": 0, "n": "GAME_OBJ_NAME_GHOST",
    "f": "sample_monster", "a_r": 2, "h_r": 3, "b_h": 100, "l_h": 10, "m": 2, "a_s": 1, "r": 0, "p_t": 0, "d_d": 1}]})");
  ASSERT_TRUE(ns_unit::game_obj::local_data::instance().load_data());
  ASSERT_NE(objects().get_data(game_obj_enum::index::GHOST), nullptr);
  // The row's d_d of 1 reads as LEFT. That is the object's own facing, which the ghost is later
  // expected to give up for the copied unit's.
  EXPECT_EQ(objects().get_data(game_obj_enum::index::GHOST)->default_dir(), ns_unit::unit_enum::dir::LEFT);
  // Only the object's own file gets a template and none is added for a ghost of the soldier, which
  // forces the fallback.
  add_unit_template<ns_unit::game_obj::game_obj_ghost>("prefab/unit/game_obj/normal/sample_monster", false);
  enter_battle();
  auto* list = install();
  // Soldier row 0 is the unit being copied; the ghost data below names it by kind and index, and
  // its row supplies the expected facing.
  const auto lena = ns_unit::soldier::soldier_mgr::instance().get_data(0);
  ASSERT_NE(lena, nullptr);
  // std::any gives a value back only as the exact type stored, so the element has to be a
  // game_obj_ghost_data. Its 0.5 is the share of the attack.
  auto infos = std::make_shared<std::vector<std::any>>(std::vector<std::any>{
      ns_unit::game_obj::game_obj_ghost_data(kind::SOLDIER, 0, 0.5f)});
  // Built by hand so that the attack of 1000 and the 400 hit points are known. As make_data is
  // bypassed, the id has to be drawn from the list here.
  auto record = std::make_shared<ns_unit::game_obj::game_obj_make_data>(
      list->add_item_id(), 0, 3001, 1, 0, true, 1000, 400, 0.0f, 0.0f, team::MY_TEAM, -1.0f, infos, 0.0f,
      make_type::SUMMON_USING_SKILL);
  auto* ghost = dynamic_cast<ns_unit::game_obj::game_obj_ghost*>(
      list->make_item(record, true, true, make_type::SUMMON_USING_SKILL));
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->data()->default_dir(), lena->default_dir());
  // The row's a_r of 2 plays no part, or the result would be 1000. The hit points below do take
  // the row's ratio.
  EXPECT_EQ(ghost->stat()->attack()->real_value(), decimal(500));  // 1000 x the ghost's 0.5
  EXPECT_EQ(ghost->hp()->real_value(), decimal(1200));              // 400 x h_r 3
  const engine::color black = ghost->default_color();
  EXPECT_EQ(black.r + black.g + black.b, 0.0f);
  // A record of another kind is not a game object's.
  auto* bare = make_unit_object<ns_unit::game_obj::game_obj_ghost>("bare", kind::GAME_OBJ);
  // The kind is GAME_OBJ, but the record is a plain unit_make_data and not a game_obj_make_data. A
  // matching kind is not enough: init returns false and make_data stays null.
  EXPECT_FALSE(bare->init(std::make_shared<ns_unit::unit_make_data>(kind::GAME_OBJ, 9050, 0, 1, 0, team::MY_TEAM,
                                                                    make_type::NORMAL, -1, -1.0f),
                          false));
  EXPECT_EQ(bare->make_data(), nullptr);
}

// Every stat reset rebuilds the object's add-ons: the one it carried goes back to the pool and,
// with no ability linked to an add-on, none comes back.
TEST_F(game_obj_test, a_stat_reset_pools_the_objects_add_ons) {
  // Declared first, so it lives until the end of the test body. Its loading is checked through
  // loaded(), since a constructor returns no result.
  const tw_test::sample_add_ons add_ons;
  ASSERT_TRUE(add_ons.loaded());
  engine::resources::add_text("data/game_obj", R"({"infos": [{"i": 0, "n": "GAME_OBJ_NAME_GHOST",
    "f": "sample_monster", "a_r": 1, "h_r": 1, "b_h": 100, "l_h": 10, "m": 2, "a_s": 1, "r": 0, "p_t": 0}]})");
  ASSERT_TRUE(ns_unit::game_obj::local_data::instance().load_data());
  // The template carries the base game_obj class although the row is GHOST's, so the record below
  // can pass null where the ghost test passes its ghost data.
  add_unit_template<ns_unit::game_obj::game_obj>("prefab/unit/game_obj/normal/sample_monster", false);
  enter_battle();
  auto* list = install();
  auto record = std::make_shared<ns_unit::game_obj::game_obj_make_data>(
      list->add_item_id(), 0, -1, 1, 0, true, 1000, 400, 0.0f, 0.0f, team::MY_TEAM, -1.0f, nullptr, 0.0f,
      make_type::SUMMON_USING_SKILL);
  ns_unit::unit* object = list->make_item(record, true, true, make_type::SUMMON_USING_SKILL);
  // The helper is handed the finished object, since the add-ons it checks are rebuilt by a stat
  // reset on a living unit.
  add_ons.expect_stat_reset_pools_ironball(object);
}

}  // namespace
