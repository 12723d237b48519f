// The unit rosters of both sides and the menu figures made from a unit's table row.
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/ui/unit_ui_templates.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_ui.h"
#include "src/main/composition_root.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/local_growth_data.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "src/model/battle/unit/soldier/local_ability_have_data.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/local_data.h"

namespace {

using team = ns_team::team_enum::team_type;
using soldier = ns_unit::soldier::soldier_enum::index;
using hero = ns_unit::hero::hero_enum::index;

// Works without a battle: each test starts with just two table rows, the soldier RACHAEL and the
// hero at index 0. Everything else counts as having no row, and the refusals below rely on that.
class unit_roster_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables and rosters are shared instances that outlive a test, so they are reset before
    // the rows go in as well as after the test.
    tenthwave::composition_root::reset_state();
    ns_unit::soldier::json_data record;
    record.i = static_cast<int>(soldier::RACHAEL);
    record.f = "sample_monster";
    auto row = std::make_shared<ns_unit::soldier::soldier_data>();
    // The star is set directly on the row, after set_base_info() has filled it, and it is the 4
    // that the granted soldier reports later.
    row->set_base_info(&record);
    row->star = 4;
    ns_unit::soldier::local_data::instance().add_data(row->index(), row);
    ns_unit::hero::json_data devo;
    // Row 0 is the one hero::DEVO is looked up by, so granting DEVO works only because of this
    // record.
    devo.i = 0;
    devo.f = "sample_hero";
    auto hero_row = std::make_shared<ns_unit::hero::hero_data>();
    hero_row->set_base_info(&devo);
    ns_unit::hero::local_data::instance().add_data(0, hero_row);
  }
  void TearDown() override {
    // The menu figure test registers templates in a registry shared by the whole program; without
    // this they would still be there for the next test.
    engine::templates::clear();
    tenthwave::composition_root::reset_state();
  }
};

TEST_F(unit_roster_test, the_first_grant_gives_the_soldier_and_each_later_one_a_card) {
  auto& mine = ns_unit::soldier::soldier_info_mgr_my::instance();
  auto first = mine.add_item(soldier::RACHAEL);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->lv(), 1);
  EXPECT_EQ(first->card(), 0);
  EXPECT_EQ(first->star(), 4);
  // A repeated grant returns the same object, not null and not a second soldier, and raises its
  // card count from 0 to 1.
  EXPECT_EQ(mine.add_item(soldier::RACHAEL), first);
  EXPECT_EQ(first->card(), 1);
  EXPECT_EQ(mine.add_item(soldier::LENA), nullptr);  // no row
  EXPECT_EQ(mine.add_item(soldier::NONE), nullptr);
  // Neither the card nor the two refused grants added an entry, so one soldier is all the roster
  // holds.
  EXPECT_EQ(mine.count(), 1);
  EXPECT_EQ(ns_unit::soldier::soldier_info_mgr::get_item(team::MY_TEAM, soldier::RACHAEL), first);
  // Each side has its own roster: the grant above is visible for MY_TEAM only.
  EXPECT_EQ(ns_unit::soldier::soldier_info_mgr::get_item(team::ENEMY_TEAM, soldier::RACHAEL), nullptr);
  // Only the two fighting sides are served here; another team gives null, so the result needs a
  // check before use.
  EXPECT_EQ(ns_unit::soldier::soldier_info_mgr::get_info_mgr(team::OTHER_TEAM), nullptr);
  first->set_lv(-3);  // ignored
  EXPECT_EQ(first->lv(), 1);
}

TEST_F(unit_roster_test, the_heroes_play_data_reset_needs_a_hero) {
  auto& theirs = ns_unit::hero::hero_info_mgr_enemy::instance();
  // With no hero in the roster there is nothing to reset, and the call says so by returning false.
  EXPECT_FALSE(theirs.reset_play_data());
  ASSERT_NE(theirs.add_item(hero::DEVO), nullptr);
  // Unlike a soldier's repeated grant, this returns null even though the hero is there, so null
  // does not mean that the hero is missing.
  EXPECT_EQ(theirs.add_item(hero::DEVO), nullptr);  // owned already
  EXPECT_TRUE(theirs.reset_play_data());
  EXPECT_EQ(theirs.get_lv(hero::DEVO), 1);
  // An index that is not owned gives level -1, which no owned hero at level 1 or above can have.
  EXPECT_EQ(theirs.get_lv(hero::NONE), -1);
  EXPECT_EQ(ns_unit::hero::hero_info_mgr::get_item(team::MY_TEAM, hero::DEVO), nullptr);
}

TEST_F(unit_roster_test, a_menu_figure_needs_a_parent_and_the_units_row_and_wears_its_dress) {
  // Declared first, so it is destroyed last in the test body, yet still before TearDown clears the
  // templates.
  engine::app app;
  unit_ui_templates::register_all();  // the figures of the sample rigs, as the game has them
  auto& units = ns_unit::unit_mgr::instance();
  auto* parent = engine::game_object::create("parent");
  using unit_type = ns_unit::unit_enum::unit_type;
  using anchor = logic::enums::ANCHOR_PRESET;
  const auto none = ns_berserker::berserker_enum::index::NONE;
  EXPECT_EQ(
      units.make_unit_ui(unit_type::SOLDIER, 3, nullptr, {}, {1, 1, 1}, anchor::CENTER_TOP, false, -1, -1, none, false),
      nullptr);
  EXPECT_EQ(
      units.make_unit_ui(unit_type::SOLDIER, 0, parent, {}, {1, 1, 1}, anchor::CENTER_TOP, false, -1, -1, none, false),
      nullptr);  // LENA has no row
  // SetUp adds no monster row, so a valid parent alone is not enough.
  EXPECT_EQ(
      units.make_unit_ui(unit_type::MONSTER, 0, parent, {}, {1, 1, 1}, anchor::CENTER_TOP, false, -1, -1, none, false),
      nullptr);
  // Hero 0 has its row from SetUp. The 5 and 60 are the weapon and armor it wears.
  ns_unit::unit_ui* figure =
      units.make_unit_ui(unit_type::HERO, 0, parent, {0, 0}, {0.6f, 0.6f, 0.6f}, anchor::CENTER_TOP, false, 5, 60,
                         ns_berserker::berserker_enum::index::SLIME, false);  // a form without a row: the hero's look
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(&figure->game_obj().transform().parent()->game_obj(), parent);
  // The scale is applied locally under the parent, so a scaled menu would scale the figure
  // further.
  EXPECT_FLOAT_EQ(figure->game_obj().transform().local_scale().x, 0.6f);
  EXPECT_EQ(figure->weapon_index(), 5);
  EXPECT_EQ(figure->armor_index(), 60);
  // The requested form is remembered although it has no row and the look stays the hero's.
  EXPECT_EQ(figure->berserker_index(), ns_berserker::berserker_enum::index::SLIME);
  ASSERT_NE(figure->model(), nullptr);
  // The clip changes within the call itself; no frame has to run before its name can be read.
  EXPECT_TRUE(figure->ani_attack());
  EXPECT_EQ(figure->model()->current_ani_name(), "attack");
  figure->set_color(engine::color(0, 0, 0, 1));
  EXPECT_EQ(figure->model()->color(), engine::color(0, 0, 0, 1));
}

}  // namespace
