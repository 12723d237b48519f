// The equipment tables as the game loads them (names, the abilities and costs weapons and
// accessories derive from their formula, the armours' ability records), their lookups, the
// abilities of an item at a level and awakening, and the texts and pictures that name equipment.
#include "src/features/equipment/equipment_mgr.h"

#include <gtest/gtest.h>

#include "src/features/equipment/local_data.h"
#include "src/features/equipment/util_ability.h"
#include "tests/support/expect_error.h"
#include "tests/features/equipment/equipment_fixture.h"

namespace {

using ability = ns_ability::ability_enum::index;

// Both helpers reduce lists of shared pointers to plain values in their original order, so one
// comparison checks content and order together.
class equipment_tables_test : public equipment_fixture {
 protected:
  // A null list and an empty one both come out as an empty vector; a test that must tell them
  // apart has to look at the pointer itself.
  static std::vector<int> indices(const std::shared_ptr<ns_equipment::local_data::data_list>& in_rows) {
    std::vector<int> out;
    if (in_rows) {
      for (const auto& r : *in_rows) out.push_back(r->index);
    }
    return out;
  }
  static std::vector<ability> abilities(const ns_equipment::equipment_data::ability_list& in_list) {
    std::vector<ability> out;
    for (const auto& a : in_list) out.push_back(a->index());
    return out;
  }
};

TEST_F(equipment_tables_test, rows_take_their_names_abilities_and_costs_at_load) {
  const auto row = [](int i) { return mgr().get_data(i); };
  // Weapons are swords unless they are axes; accessories are rings; armours keep their own name.
  EXPECT_EQ(row(0)->name, "Worn Wooden Sword");
  EXPECT_EQ(row(1)->name, "Keen Wooden Axe");
  // Row 2 has no sub type in the table, which is the case that falls back to a sword.
  EXPECT_EQ(row(2)->name, "Fine Wooden Sword");
  EXPECT_EQ(row(4)->name, "Worn Wooden Ring");
  EXPECT_EQ(row(6)->name, "Bear Armor");
  EXPECT_TRUE(row(0)->pick_enable);
  EXPECT_FALSE(row(1)->pick_enable);

  // Grade order 2 of the grade C weapon formula: one equip and one have ability, growing per level.
  const auto axe = row(1);
  ASSERT_EQ(axe->ability_equip_list.size(), 1u);
  ASSERT_EQ(axe->ability_have_list.size(), 1u);
  const auto& equip = *axe->ability_equip_list[0];
  EXPECT_EQ(equip.index(), ability::ATK_PERCENT_ADD);
  // Base plus step times grade order: 0.3 + 0.05 × 2 = 0.4. The per-level growth follows the same
  // pattern, 0.02 + 0.01 × 2 = 0.04.
  EXPECT_FLOAT_EQ(equip.ratio(), 0.3f + 0.05f * 2.0f);
  EXPECT_FLOAT_EQ(equip.level_up_value(), 0.02f + 0.01f * 2.0f);
  EXPECT_EQ(equip.level_up_type(), ns_ability::ability_enum::levelup_type::RATIO);
  EXPECT_FLOAT_EQ(equip.probability(), 1.0f);
  EXPECT_EQ(equip.target_type(), ns_skill::skill_enum::target_type::MYSELF);
  EXPECT_FLOAT_EQ(axe->ability_have_list[0]->ratio(), 0.06f + 0.01f * 2.0f);
  EXPECT_FLOAT_EQ(axe->ability_have_list[0]->level_up_value(), 0.004f + 0.001f * 2.0f);
  // Costs use the grade order too: 1000 + 100 × 2 = 1200 to begin with, and 50 + 10 × 2 = 70 as
  // the increase.
  EXPECT_EQ(axe->cost->ToString(false), "1200");
  EXPECT_EQ(axe->cost_inc->ToString(false), "70");
  EXPECT_EQ(row(4)->ability_equip_list[0]->index(), ability::HP_PERCENT_ADD);
  // A weapon without formula row has nothing to give and nothing to pay.
  EXPECT_TRUE(row(3)->ability_equip_list.empty());
  // The formula table has rows for grade C alone and this weapon is grade D, so its cost stays a
  // null pointer, not a zero. Code that reads a cost has to check for that.
  EXPECT_EQ(row(3)->cost, nullptr);

  // Armours take the accepted records of the ability tables, in table order.
  EXPECT_EQ(abilities(row(6)->ability_equip_list), (std::vector<ability>{ability::HP_PERCENT_ADD, ability::ATK_PERCENT_ADD_GLOBAL}));
  EXPECT_EQ(abilities(row(6)->ability_have_list),
            (std::vector<ability>{ability::ATK_PERCENT_ADD_GLOBAL, ability::HP_PERCENT_ADD_GLOBAL}));
  EXPECT_TRUE(row(7)->ability_have_list.empty());
  EXPECT_EQ(row(6)->cost, nullptr);
  EXPECT_TRUE(mgr().get_data(0)->ability_have_list.size() == 1);  // the weapon got none from the armour table
  // The ability tables keep no rows of their own.
  EXPECT_EQ(ns_equipment::local_ability_equip_data::instance().item_count(), 0);
}

TEST_F(equipment_tables_test, a_row_whose_index_is_not_its_place_is_dropped) {
  // This text takes the place of the fixture's table under the same key, and the second load
  // replaces the rows SetUp had read.
  engine::resources::add_text("data/equipment", R"({"infos": [{"i": 0, "t": 0, "t_o": 0}, {"i": 5, "t": 0, "t_o": 1}]})");
  // Has to be in place before load_data, which is the call that raises the message.
  tw_test::expect_error e("row 1 has index 5: dropped");
  ASSERT_TRUE(ns_equipment::local_data::instance().load_data());
  EXPECT_NE(mgr().get_data(0), nullptr);
  // Lookups treat the index as a position, so the bad row is neither kept at place 1 nor moved to
  // 5. The load as a whole still succeeds.
  EXPECT_EQ(mgr().get_data(1), nullptr);
  EXPECT_EQ(mgr().get_data(5), nullptr);
}

TEST_F(equipment_tables_test, lookups_by_type_order_star_type_and_grade) {
  const auto& rows = ns_equipment::local_data::instance();
  EXPECT_EQ(rows.get_data_using_type(type::WEAPON, 2)->index, 2);
  EXPECT_EQ(rows.get_data_using_type(type::ACCESSORY, 1)->index, 5);
  // Weapon orders run from 0 to 3. The row after them is accessory 4, so a lookup that merely
  // counted on from the first weapon would return the wrong type.
  EXPECT_EQ(rows.get_data_using_type(type::WEAPON, 4), nullptr);  // beyond the last weapon
  EXPECT_EQ(rows.get_data_using_type(type::NONE, 0), nullptr);
  EXPECT_EQ(rows.get_data_using_type(type::WEAPON, -1), nullptr);
  EXPECT_EQ(rows.get_data_using_star(type::WEAPON, grade::C, 2)->index, 1);
  // The armours are grade E with star 0 and would match, yet a star of 0 finds nothing.
  EXPECT_EQ(rows.get_data_using_star(type::ARMOR, grade::E, 0), nullptr);  // star 0 rows exist
  EXPECT_EQ(rows.get_data_using_star(type::WEAPON, grade::NONE, 1), nullptr);
  EXPECT_EQ(indices(rows.get_data_list_using_type(type::WEAPON)), (std::vector<int>{0, 1, 2, 3}));
  // For the list, NONE means no filter and returns all nine rows, whereas the single-row lookup
  // above answers NONE with null.
  EXPECT_EQ(indices(rows.get_data_list_using_type(type::NONE)).size(), 9u);
  EXPECT_EQ(indices(rows.get_data_list_using_grade(grade::C)), (std::vector<int>{0, 1, 2, 4, 5}));
  EXPECT_EQ(mgr().get_data(-1), nullptr);
  EXPECT_EQ(mgr().get_data(9), nullptr);
  // The draw is random, so it is repeated; the loop proves that no other type slips in, not that
  // both accessories turn up.
  for (int i = 0; i < 20; ++i) {
    const int drawn = mgr().random_index(type::ACCESSORY);
    EXPECT_TRUE(drawn == 4 || drawn == 5) << drawn;
  }
  EXPECT_EQ(mgr().random_index(type::NONE), -1);
  // Armour data for the hero.
  EXPECT_TRUE(mgr().is_armor(6));
  // Row 8 has the armour type but no armour record, and it is the record that counts. Its bullet
  // index is then -1.
  EXPECT_FALSE(mgr().is_armor(8));
  EXPECT_EQ(mgr().get_armor_filename(6), "sample_hero_bear");
  EXPECT_EQ(mgr().get_armor_bullet_index(8), -1);
  ns_equipment::local_data::instance().dispose();
  // The reference stays valid because dispose empties the singleton without destroying it. The
  // list is now null, which the indices helper would have hidden, so the pointer is compared
  // directly.
  EXPECT_EQ(rows.get_data_list_using_type(type::NONE), nullptr);
}

TEST_F(equipment_tables_test, names_follow_a_language_change) {
  game_info_mgr::instance().set_lang_type(lang_enum::lang_type::KR);
  // The language is set before the texts are read again, and both come before reset_str, so the
  // names are rebuilt from the new texts. The rows are not loaded a second time.
  lang_mgr::instance().init(true);
  game_mgr::instance().install_table(ns_equipment::local_data::instance());
  game_mgr::instance().reset_str();
  EXPECT_EQ(mgr().get_data(1)->name, "날카로운 나무 도끼");
  EXPECT_EQ(mgr().get_data(2)->name, "정교한 나무 검");
  EXPECT_EQ(mgr().get_data(4)->name, "낡은 나무 반지");
  EXPECT_EQ(mgr().get_data(6)->name, "곰 갑옷");
}

TEST_F(equipment_tables_test, abilities_grow_with_level_and_awakening) {
  const auto axe = mgr().get_data(1);
  // Returns -1 when there is no list or no ability in it, a value that none of the ratios here can
  // take.
  const auto ratio_at = [&](int lv, int awakening, bool equip) {
    auto list = mgr().make_ability_list(equip ? &axe->ability_equip_list : &axe->ability_have_list, axe->grade, lv,
                                        awakening, equip);
    return list && !list->empty() ? (*list)[0]->ratio() : -1.0f;
  };
  EXPECT_FLOAT_EQ(ratio_at(1, 0, true), 0.4f);
  EXPECT_FLOAT_EQ(ratio_at(1, 0, false), 0.08f);
  // Two levels up and two awakenings of grade C: +0.20 per awakening while equipped, +0.01 owned.
  EXPECT_NEAR(ratio_at(3, 2, true), 0.4f + 2 * 0.04f + 0.40f, 1e-6f);
  EXPECT_NEAR(ratio_at(3, 2, false), 0.08f + 2 * 0.006f + 0.02f, 1e-6f);
  EXPECT_FLOAT_EQ(ratio_at(0, 0, true), -1.0f);  // level 0 gives no ability
  EXPECT_EQ(mgr().make_ability_list(nullptr, grade::C, 1, 0, true), nullptr);
  const struct {
    grade g;
    float inc;
  } incs[] = {{grade::E, 0.10f}, {grade::D, 0.15f}, {grade::C, 0.20f}, {grade::B, 0.25f},
              {grade::A, 0.35f}, {grade::S, 0.50f}, {grade::NONE, 0.0f}};
  for (const auto& c : incs) EXPECT_FLOAT_EQ(ns_equipment::util_ability::get_awakening_equip_inc(c.g), c.inc);

  // An owned item keeps its abilities at its own level and awakening, rebuilt on each write.
  auto item = owned(1, 0, 3, 2);
  ASSERT_NE(item, nullptr);
  // The same level and awakening as in the direct call above, so the item and the manager must
  // agree on 0.88.
  EXPECT_NEAR((*item->ability_equip_list())[0]->ratio(), 0.88f, 1e-6f);
  item->set_lv(0);  // ignored
  EXPECT_EQ(item->lv(), 3);
  // Without awakening the level part remains: 0.4 + 2 × 0.04 = 0.48 equipped and 0.08 + 2 × 0.006
  // = 0.092 owned.
  item->set_awakening(0);
  EXPECT_NEAR((*item->ability_equip_list())[0]->ratio(), 0.48f, 1e-6f);
  EXPECT_NEAR((*item->ability_have_list())[0]->ratio(), 0.092f, 1e-6f);
}

// NONE and END are no real grades; both give empty strings, so a caller gets no letter and no
// colour for them.
TEST_F(equipment_tables_test, texts_and_pictures) {
  const struct {
    grade g;
    const char* letter;
    const char* color;
  } cases[] = {{grade::E, "E", "#FFFFFF"}, {grade::D, "D", "#FFCC00"}, {grade::C, "C", "#66FFFF"},
               {grade::B, "B", "#9900FF"}, {grade::A, "A", "#33FF66"}, {grade::S, "S", "#FF0000"},
               {grade::NONE, "", ""},      {grade::END, "", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(mgr().str_grade(c.g, false), c.letter);
    EXPECT_EQ(mgr().get_grade_color(c.g), c.color);
  }
  EXPECT_EQ(mgr().str_grade(grade::S, true), "Grade S");
  EXPECT_EQ(mgr().str_grade(grade::NONE, true), "");
  EXPECT_EQ(mgr().str_name_with_grade("Axe", grade::B), "Axe <Grade B>");
  EXPECT_EQ(mgr().str_reinforcement_lv(1234), "Lv.1234");  // plain digits
  EXPECT_EQ(mgr().str_reinforcement_lv(-1), "");
  EXPECT_EQ(mgr().str_name_with_reinforcement_lv("Axe", 0, false), "Axe");
  // The last argument decides whether level 0 is written out; a level above 0 is shown even when
  // it is false.
  EXPECT_EQ(mgr().str_name_with_reinforcement_lv("Axe", 0, true), "Axe Lv.0");
  EXPECT_EQ(mgr().str_name_with_reinforcement_lv("Axe", 7, false), "Axe Lv.7");
  EXPECT_EQ(mgr().str_count(0), "x0");
  // Counts take a thousands separator, unlike the level text above, and a negative count becomes
  // an empty string.
  EXPECT_EQ(mgr().str_count(1234), "x1,234");
  EXPECT_EQ(mgr().str_count(-1), "");
  EXPECT_EQ(mgr().str_grade_type(grade::A, type::ACCESSORY, false), "A Accessory");
  EXPECT_EQ(mgr().str_equipment(type::NONE), "Equipment");
  EXPECT_EQ(mgr().str_name(1), "Keen Wooden Axe");
  EXPECT_EQ(mgr().str_name(40), "");

  // Just these sprite names exist for the test. A picture's name is made from the type and the
  // type order, not the item's index: accessory 4 has order 0 and shows acc-0.
  atlas(atlas_type::EQUIPMENT1_PIC, {"weapon-1", "acc-0", "armor-2"});
  atlas(atlas_type::ARMOR_ICON, {"0"});
  EXPECT_EQ(sprite_name_of(mgr().get_pic(1)), "weapon-1");
  EXPECT_EQ(sprite_name_of(mgr().get_pic(4)), "acc-0");
  EXPECT_EQ(sprite_name_of(mgr().get_pic(8)), "armor-2");
  EXPECT_EQ(mgr().get_pic(-1), nullptr);
  EXPECT_EQ(sprite_name_of(mgr().get_armor_icon(6)), "0");
  EXPECT_EQ(mgr().get_armor_icon(40), nullptr);

  // A weapon dresses the hero figure by its type order; bare hands without one.
  EXPECT_EQ(mgr().get_weapon_attachment_name(2), "weapon/2");
  EXPECT_EQ(mgr().get_weapon_attachment_name(-1), "weapon/0");
  // An item index without a row falls back to weapon/0, while the type-order variant below answers
  // -1 with an empty string.
  EXPECT_EQ(mgr().get_weapon_attachment_name(40), "weapon/0");
  EXPECT_EQ(mgr().get_weapon_attachment_name_using_type_order(-1), "");
  EXPECT_EQ(mgr().get_weapon_attachment_name(team::OTHER_TEAM), "");
  // Only an armour has an overview.
  EXPECT_FALSE(mgr().show_overview(1, scene::GAME, 0));
  EXPECT_FALSE(mgr().show_property_change(nullptr));
  EXPECT_FALSE(mgr().show_armor_take_popup(-1));
}

TEST_F(equipment_tables_test, owned_lists_sort_by_level_or_grade) {
  const auto c3 = owned(0, 0, 3);
  const auto c9 = owned(1, 0, 9);
  const auto d9 = owned(3, 0, 9);
  const auto e1 = owned(6);
  // The input is out of order on purpose, with a null in the middle and d9 ahead of c9, so a sort
  // that left ties alone would fail.
  ns_equipment::util_sort::info_list items{c3, nullptr, d9, e1, c9};
  ASSERT_TRUE(mgr().sort_equipment(&items, scene::GAME, ns_sort::sort_enum::type::LV, team::MY_TEAM));
  // Higher levels come first and the better grade settles the tie at 9, putting C before D. The
  // null entry moves to the front instead of being dropped.
  EXPECT_EQ(items, (ns_equipment::util_sort::info_list{nullptr, c9, d9, c3, e1}));
  ASSERT_TRUE(mgr().sort_equipment(&items, scene::GAME, ns_sort::sort_enum::type::GRADE, team::MY_TEAM));
  // Now the grade leads and the level breaks the tie: both C items come first, level 9 before
  // level 3, although d9 has the higher level than c3.
  EXPECT_EQ(items, (ns_equipment::util_sort::info_list{nullptr, c9, c3, d9, e1}));
  const auto before = items;
  // Sorting by star reports success but leaves the order as it was, so true does not prove that
  // anything moved.
  EXPECT_TRUE(mgr().sort_equipment(&items, scene::GAME, ns_sort::sort_enum::type::STAR, team::MY_TEAM));
  EXPECT_EQ(items, before);
  ns_equipment::util_sort::info_list none;
  // An empty list is reported as false.
  EXPECT_FALSE(mgr().sort_equipment(&none, scene::GAME, ns_sort::sort_enum::type::LV, team::MY_TEAM));
}

}  // namespace
