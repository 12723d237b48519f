// Owned equipment and the equipment texts: a second copy is a card (armours are unique), and the
// grade, level and picture names the screens show.
#include "src/core/game/game_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

#include <gtest/gtest.h>

#include "src/core/game/lang_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/local_data.h"
#include "src/main/composition_root.h"

namespace {

using type = ns_equipment::equipment_enum::type;
using grade = ns_equipment::equipment_enum::grade;
using team = ns_team::team_enum::team_type;

class equipment_test : public ::testing::Test {
 protected:
  void SetUp() override {
    tenthwave::composition_root::reset_state();
    add(2, type::ACCESSORY);
    add(60, type::ARMOR);
  }
  void TearDown() override { tenthwave::composition_root::reset_state(); }
  static void add(int in_index, type in_type) {
    ns_equipment::local_data::instance().add_data(
        in_index, std::make_shared<ns_equipment::equipment_data>(
                      ns_equipment::equipment_data{in_index, "", "", in_type, grade::B, 2, 7}));
  }
};

TEST_F(equipment_test, a_second_copy_is_a_card_and_armours_are_unique) {
  auto& mine = ns_equipment::equipment_info_mgr_my::instance();
  auto first = mine.add_item(2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->lv(), 1);
  EXPECT_EQ(first->card(), 0);
  EXPECT_EQ(mine.add_item(2), first);
  EXPECT_EQ(first->card(), 1);
  ASSERT_NE(mine.add_item(60), nullptr);
  EXPECT_EQ(mine.add_item(60), nullptr);
  EXPECT_EQ(mine.add_item(99), nullptr);  // no row
  EXPECT_EQ(mine.count(), 2);
  EXPECT_EQ(ns_equipment::equipment_info_mgr::get_info(team::MY_TEAM, 2), first);
  EXPECT_EQ(ns_equipment::equipment_info_mgr::get_info(team::ENEMY_TEAM, 2), nullptr);
  EXPECT_EQ(ns_equipment::equipment_info_mgr::get_info(team::OTHER_TEAM, 2), nullptr);
  EXPECT_EQ(ns_equipment::equipment_info_mgr::get_info(team::MY_TEAM, -1), nullptr);
  first->set_lv(0);  // ignored
  EXPECT_EQ(first->lv(), 1);
}

TEST_F(equipment_test, grade_and_level_texts) {
  game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
  lang_mgr::instance().init(true);
  const auto& m = ns_equipment::equipment_mgr::instance();
  const struct {
    grade g;
    const char* letter;
    const char* color;
  } cases[] = {{grade::E, "E", "#FFFFFF"}, {grade::D, "D", "#FFCC00"}, {grade::C, "C", "#66FFFF"},
               {grade::B, "B", "#9900FF"}, {grade::A, "A", "#33FF66"}, {grade::S, "S", "#FF0000"},
               {grade::NONE, "", ""},      {grade::END, "", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(m.str_grade(c.g, false), c.letter);
    EXPECT_EQ(m.get_grade_color(c.g), c.color);
  }
  EXPECT_EQ(m.str_reinforcement_lv(1234), "Lv.1234");  // plain digits
  EXPECT_EQ(m.str_reinforcement_lv(-1), "");
  lang_mgr::instance().reset_for_test();
}

}  // namespace

namespace {

// The figure attachment of a weapon: its type order, bare hands without one.
TEST_F(equipment_test, a_weapon_dresses_the_figure_by_its_type_order) {
  auto& mgr = ns_equipment::equipment_mgr::instance();
  add(5, type::WEAPON);
  EXPECT_EQ(mgr.get_weapon_attachment_name(5), "weapon/7");
  EXPECT_EQ(mgr.get_weapon_attachment_name(-1), "weapon/0");
  EXPECT_EQ(mgr.get_weapon_attachment_name(40), "weapon/0");  // no row
  ns_equipment::local_data::instance().add_data(
      6, std::make_shared<ns_equipment::equipment_data>(ns_equipment::equipment_data{6, "", "", type::WEAPON, grade::B, 2, -1}));
  EXPECT_EQ(mgr.get_weapon_attachment_name(6), "");  // no type order
  EXPECT_EQ(mgr.get_armor_filename(60), "");          // armours keep the hero's look
}

}  // namespace
