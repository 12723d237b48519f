// The element overview popup opened as the game opens it: six rows per tab and sort choice in
// element order, coloured by outcome, the bonus line and the help text; tabs switch the rows.
#include "src/model/battle/rules/property/ui/overview/property_overview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/finger.h"
#include "src/model/battle/rules/property/local_data.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "tests/model/player/ui/view_fixture.h"

namespace {

using ns_property::overview::item;
using ns_property::overview::property_overview;
using element = ns_property::property_enum::index;
using result = ns_property::property_enum::result;
using sort = ns_sort::sort_enum::type;

// Both tests open the popup through property_mgr, then compare the list's data as a whole and,
// where texts and colours matter, the items that show it.
class PropertyOverviewTest : public view_fixture {
 protected:
  void SetUp() override {
    view_fixture::SetUp();
    // The rows and tab names are built from the element table, so it has to be loaded before the
    // popup opens.
    ASSERT_TRUE(ns_property::local_data::instance().load_data());
  }
  void TearDown() override {
    ns_property::local_data::instance().dispose();
    view_fixture::TearDown();
  }
  // Asks the manager for the popup, lets two frames and any pending work run, then fetches it from
  // the view holder. It uses EXPECT because ASSERT cannot be used in a function that returns a
  // value; the result may be null, so callers check it first.
  property_overview* open() {
    EXPECT_TRUE(ns_property::property_mgr::instance().show_overview());
    frames(2);
    settle();
    return held<property_overview>(index::PROPERTY_OVERVIEW);
  }
  // A plain copy of one list entry. The defaulted comparison lets a test compare the whole list,
  // order included, in a single check.
  struct row {
    element attack, defense;
    result outcome;
    bool operator==(const row&) const = default;
  };
  // Reads the list's data and not its drawn items, so the result does not depend on which rows
  // have an item at the moment.
  static std::vector<row> rows(const property_overview* in_popup) {
    std::vector<row> out;
    for (int i = 0; i < in_popup->get_list()->data_count(); ++i) {
      const auto d = in_popup->get_list()->GetDataType(i);
      out.push_back({d->property_attack(), d->property_defense(), d->attack_result()});
    }
    return out;
  }
  // Finds the item that currently displays the entry at that index. Callers test it for null
  // before they read its texts.
  static const item* shown_row(const property_overview* in_popup, int in_index) {
    return in_popup->get_list()->get_item_using_data(in_popup->get_list()->GetDataType(in_index));
  }
};

TEST_F(PropertyOverviewTest, AttackRowsOfTheSelectedElementInElementOrder) {
  property_overview* popup = open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->property(), element::WATER);
  EXPECT_EQ(popup->sort_type(), sort::ATTACK);  // asking for HAVE keeps the first choice
  EXPECT_EQ(text_of(popup->txt_help()), lang_mgr::instance().get_text("PROPERTY_ATTACK_HELP"));
  // The tabs carry the elements' names.
  EXPECT_EQ(popup->part()->str_tab(element::DARKNESS), "Darkness");

  // Switching the part rebuilds the rows at once; no frame has to pass before they are read.
  ASSERT_TRUE(popup->set_part(element::FIRE));
  // In the ATTACK sort the selected element stays on the attacking side and the defender runs
  // through the six elements. Index 0 is therefore the WEAK row against WATER, index 1 the DRAW
  // against FIRE itself and index 3 the STRONG row against WIND; the items below are picked by
  // these numbers.
  EXPECT_EQ(rows(popup), (std::vector<row>{{element::FIRE, element::WATER, result::WEAK},
                                           {element::FIRE, element::FIRE, result::DRAW},
                                           {element::FIRE, element::LAND, result::DRAW},
                                           {element::FIRE, element::WIND, result::STRONG},
                                           {element::FIRE, element::BRIGHT, result::WEAK},
                                           {element::FIRE, element::DARKNESS, result::WEAK}}));
  // A STRONG row: the attacker in the strong colour, the defender in the weak one, +20 %.
  const item* strong = shown_row(popup, 3);
  ASSERT_NE(strong, nullptr);
  EXPECT_EQ(text_of(strong->property_attack()->txt()), "<color=#FFCC00>Fire</color>");
  EXPECT_EQ(text_of(strong->property_defense()->txt()), "<color=#FF0000>Wind</color>");
  // The bonus line takes the attacker's colour and shows its sign: a ratio of 0.2 reads +20%, and
  // -0.2 reads -20%.
  EXPECT_EQ(text_of(strong->txt_buff()), "Fire damage <color=#FFCC00>+20%</color>");
  // The symbol beside the name has to follow the row's element too, not just the text.
  EXPECT_EQ(strong->property_defense()->obj()->property_index(), element::WIND);
  // A WEAK row mirrors it; a DRAW row has no colour.
  const item* weak = shown_row(popup, 0);
  ASSERT_NE(weak, nullptr);
  EXPECT_EQ(text_of(weak->property_attack()->txt()), "<color=#FF0000>Fire</color>");
  EXPECT_EQ(text_of(weak->property_defense()->txt()), "<color=#FFCC00>Water</color>");
  EXPECT_EQ(text_of(weak->txt_buff()), "Fire damage <color=#FF0000>-20%</color>");
  const item* draw = shown_row(popup, 1);
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(text_of(draw->property_defense()->txt()), "Fire");
  // A zero bonus has neither a plus sign nor a colour tag.
  EXPECT_EQ(text_of(draw->txt_buff()), "Fire damage 0%");
}

TEST_F(PropertyOverviewTest, DefenseRowsListEachElementAttackingTheSelectedOne) {
  property_overview* popup = open();
  ASSERT_NE(popup, nullptr);
  // The player picks DEFENSE in the dropdown, then the BRIGHT tab.
  engine::ui::dropdown* choice = popup->sort_list()->dropdown();
  choice->show();
  // The dropdown selects by position, so the sort type is first turned into its place in the list;
  // the enum value itself is not used as an index.
  ASSERT_TRUE(choice->select(popup->sort_list()->get_list_index(sort::DEFENSE)));
  EXPECT_EQ(popup->sort_type(), sort::DEFENSE);
  EXPECT_EQ(text_of(popup->txt_help()), lang_mgr::instance().get_text("PROPERTY_DEFENSE_HELP"));
  // The click goes to the tab's game object, which tests the tab's own wiring, where the other
  // test calls set_part directly.
  engine::ui::click(&popup->part()->get_tab(element::BRIGHT)->game_obj());
  EXPECT_EQ(popup->property(), element::BRIGHT);
  // The selected tab is locked so that it cannot be chosen again, while the other tabs stay open
  // to clicks.
  EXPECT_FALSE(popup->part()->get_tab(element::BRIGHT)->interactable());
  EXPECT_TRUE(popup->part()->get_tab(element::WATER)->interactable());
  // Now BRIGHT stays on the defending side and the attacker varies. The outcome is still the
  // attacker's: WATER on BRIGHT is WEAK, which is good for the selected element, and only DARKNESS
  // is STRONG against it.
  EXPECT_EQ(rows(popup), (std::vector<row>{{element::WATER, element::BRIGHT, result::WEAK},
                                           {element::FIRE, element::BRIGHT, result::WEAK},
                                           {element::LAND, element::BRIGHT, result::WEAK},
                                           {element::WIND, element::BRIGHT, result::WEAK},
                                           {element::BRIGHT, element::BRIGHT, result::DRAW},
                                           {element::DARKNESS, element::BRIGHT, result::STRONG}}));

  // Being opened again keeps the sort choice and starts on WATER.
  EXPECT_TRUE(popup->set_info(nullptr));
  EXPECT_EQ(popup->sort_type(), sort::DEFENSE);
  EXPECT_EQ(popup->property(), element::WATER);
  // The rows are rebuilt along with the tab: the first attacker, WATER, now meets WATER and no
  // longer BRIGHT.
  EXPECT_EQ(rows(popup).front(), (row{element::WATER, element::WATER, result::DRAW}));
}

}  // namespace
