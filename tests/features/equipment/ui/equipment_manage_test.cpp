// The equipment popup driven by taps as the player drives it: opened by its index, the weapon grid
// with the default selection, a tapped weapon equipped in the popup's set, the reinforcement
// button held until the stones run out, and composing cards from the compose page.
#include "src/features/equipment/ui/manage/equipment_manage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/finger.h"
#include "src/features/blacksmith/blacksmith_mgr.h"
#include "src/features/equipment/ui/manage/overview/awakening/part_awakening.h"
#include "src/features/equipment/ui/manage/overview/compose/part_compose.h"
#include "src/features/equipment/ui/manage/overview/property/part_property.h"
#include "src/features/equipment/ui/manage/overview/reinforcement/part_reinforcement.h"
#include "src/features/equipment/ui/manage/parts/part_parts.h"
#include "src/features/equipment/ui/property_change/equipment_property_change.h"
#include "tests/features/equipment/equipment_fixture.h"

namespace {

using ns_equipment::manage::equipment_manage;
using ns_equipment::manage::parts::item;
using ns_equipment::manage::parts::part_parts;
using page = ns_equipment::manage::overview::overview::type;
namespace ov = ns_equipment::manage::overview;

class EquipmentManageTest : public equipment_fixture {
 protected:
  void SetUp() override {
    equipment_fixture::SetUp();
    ASSERT_TRUE(ns_property::local_data::instance().load_data());
  }
  void TearDown() override {
    ns_property::local_data::instance().dispose();
    equipment_fixture::TearDown();
  }
  equipment_manage* open(type in_type = type::NONE) {
    EXPECT_TRUE(mgr().show_manage(ns_popup::popup_enum::layer::NONE, scene::GAME, 0, in_type));
    frames(2);
    settle();
    return held<equipment_manage>(index::EQUIPMENT_MANAGE);
  }
  static part_parts* page_of(equipment_manage* in_popup, type in_type) {
    return dynamic_cast<part_parts*>(in_popup->part()->get_part(in_type));
  }
  static item* cell(equipment_manage* in_popup, type in_type, int in_row) {
    auto* cells = page_of(in_popup, in_type)->get_list();
    for (int i = 0; i < cells->data_count(); ++i) {
      const auto d = cells->GetDataType(i);
      if (d->equipment_index() == in_row) return cells->get_item_using_data(d);
    }
    return nullptr;
  }
  template <class Page>
  static Page* overview_page(equipment_manage* in_popup, page in_page) {
    return dynamic_cast<Page*>(in_popup->get_overview()->part()->get_part(in_page));
  }
  // Taps an overview tab and lets the page draw.
  void show_page(equipment_manage* in_popup, page in_page) {
    ASSERT_TRUE(engine::ui::click(&in_popup->get_overview()->part()->get_tab(in_page)->game_obj()));
    frames(1);
  }
  static bool shown(const engine::component* in_c) { return in_c && in_c->game_obj().active_in_hierarchy(); }
  static bool shown(const engine::game_object* in_obj) { return in_obj && in_obj->active_in_hierarchy(); }
  static std::string red(const std::string& in_s) { return "<color=#FF0000>" + in_s + "</color>"; }
};

TEST_F(EquipmentManageTest, OpensByIndexOnTheWeaponGridAndShowsTheDefaultRow) {
  // Fewer than three parameters: refused, destroyed unshown.
  ASSERT_TRUE(popups().show_using_params(index::EQUIPMENT_MANAGE, scene::GAME, 0));
  frames(3);
  EXPECT_FALSE(popups().is_show(index::EQUIPMENT_MANAGE));

  // Nothing owned: type NONE opens the weapon tab, every weapon of the table is listed and the
  // weapon of type order 0 is announced, drawn dimmed with grade and stars only, no buttons.
  equipment_manage* popup = open(type::NONE);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->part()->current_type(), type::WEAPON);
  EXPECT_EQ(page_of(popup, type::WEAPON)->get_list()->data_count(), 4);
  EXPECT_TRUE(shown(popup->get_overview()));
  EXPECT_EQ(popup->get_overview()->equipment_index(), 0);
  EXPECT_EQ(text_of(popup->get_overview()->txt_info()), "Grade C 1★");
  EXPECT_EQ(popup->get_overview()->part()->current_type(), page::REINFORCEMENT);
  auto* reinforcement = overview_page<ov::reinforcement::part_reinforcement>(popup, page::REINFORCEMENT);
  EXPECT_FALSE(shown(reinforcement->btn_reinforcement()));
  EXPECT_FALSE(shown(reinforcement->txt_help()));
  item* first = cell(popup, type::WEAPON, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(shown(first->img_select()));
  EXPECT_FALSE(shown(first->btn_equip()));

  // The armour tab hides the overview; the accessory tab lists both accessories.
  ASSERT_TRUE(engine::ui::click(&popup->part()->get_tab(type::ARMOR)->game_obj()));
  EXPECT_FALSE(shown(popup->get_overview()));
  ASSERT_TRUE(engine::ui::click(&popup->part()->get_tab(type::ACCESSORY)->game_obj()));
  frames(2);
  EXPECT_TRUE(shown(popup->get_overview()));
  EXPECT_EQ(page_of(popup, type::ACCESSORY)->get_list()->data_count(), 2);
  EXPECT_EQ(popup->get_overview()->equipment_index(), 4);
}

TEST_F(EquipmentManageTest, ATappedOwnedWeaponIsEquippedAndStaysSelected) {
  owned(0);
  owned(1, 3, 7, 0);
  equipment_manage* popup = open(type::WEAPON);
  ASSERT_NE(popup, nullptr);
  // Owned but none equipped: the first owned weapon is the default.
  EXPECT_EQ(popup->get_overview()->equipment_index(), 0);
  ASSERT_TRUE(engine::ui::click(&cell(popup, type::WEAPON, 1)->btn()->game_obj()));
  frames(2);
  EXPECT_EQ(popup->get_overview()->equipment_index(), 1);
  EXPECT_EQ(text_of(popup->get_overview()->txt_info()),
            "Grade C 2★\nLv.7 / +0\nx3\n" + text("PROPERTY_NONE") + " " + text("PROPERTY") + "(" +
                text("EQUIPMENT_PROPERTY_HELP") + ")");
  item* tapped = cell(popup, type::WEAPON, 1);
  EXPECT_TRUE(shown(tapped->img_select()));
  EXPECT_FALSE(shown(cell(popup, type::WEAPON, 0)->img_select()));
  ASSERT_TRUE(shown(tapped->btn_equip()));

  ASSERT_TRUE(engine::ui::click(&tapped->btn_equip()->game_obj()));
  frames(3);
  EXPECT_EQ(my_sets().get_equipment_index(scene::GAME, 0, type::WEAPON), 1);
  // The rebuilt grid keeps the row selected and offers the unequip button.
  tapped = cell(popup, type::WEAPON, 1);
  ASSERT_NE(tapped, nullptr);
  EXPECT_TRUE(shown(tapped->img_select()));
  EXPECT_FALSE(shown(tapped->btn_equip()));
  ASSERT_TRUE(shown(tapped->btn_unequip()));
  ASSERT_TRUE(engine::ui::click(&tapped->btn_unequip()->game_obj()));
  frames(3);
  EXPECT_EQ(my_sets().get_equipment_index(scene::GAME, 0, type::WEAPON), -1);
  // A row the player does not own offers no button.
  ASSERT_TRUE(engine::ui::click(&cell(popup, type::WEAPON, 2)->btn()->game_obj()));
  frames(2);
  EXPECT_FALSE(shown(cell(popup, type::WEAPON, 2)->btn_equip()));
  EXPECT_FALSE(shown(cell(popup, type::WEAPON, 2)->btn_unequip()));
}

TEST_F(EquipmentManageTest, HoldingReinforcementRepeatsUntilTheStonesRunOut) {
  owned(0);
  const auto& smith = ns_blacksmith::blacksmith_mgr::instance();
  // Stones for exactly three levels.
  std::int64_t total = 0;
  for (int lv = 1; lv <= 3; ++lv) total += std::stoll(smith.get_reinforcement_cost(0, lv)->ToString(false));
  give(goods::EQUIPMENT_STONE, total);
  equipment_manage* popup = open(type::WEAPON);
  ASSERT_NE(popup, nullptr);
  auto* page_r = overview_page<ov::reinforcement::part_reinforcement>(popup, page::REINFORCEMENT);
  ASSERT_TRUE(shown(page_r->btn_reinforcement()));
  const std::string before = text_of(page_r->txt_ability_equip());
  // Owned: each line previews the next level, percentages as plain decimals.
  EXPECT_NE(before.find("%(+"), std::string::npos) << before;

  ASSERT_TRUE(engine::ui::press(&page_r->btn_reinforcement()->game_obj()));
  frames(90);
  // Three levels bought, the fourth refused, which ends the hold while the finger is still down.
  EXPECT_EQ(mine().get_info(0)->lv(), 4);
  EXPECT_EQ(held_goods(goods::EQUIPMENT_STONE), "0");
  EXPECT_FALSE(game_info_mgr::instance().is_touch_continuity_ing());
  engine::ui::release();
  // The page follows the new level: the cost of level 4 with the owned amount in red.
  EXPECT_EQ(text_of(page_r->btn_reinforcement()->txt_cost()),
            red("0") + "/" + util_mgr::instance().str_num(smith.get_reinforcement_cost(0, 4)->ToString(false)));
  EXPECT_NE(text_of(page_r->txt_ability_equip()), before);
  EXPECT_NE(text_of(popup->get_overview()->txt_info()).find("Lv.4"), std::string::npos);
}

TEST_F(EquipmentManageTest, TheComposePagePreviewsAndComposesTheChosenCount) {
  owned(0, 12);
  equipment_manage* popup = open(type::WEAPON);
  ASSERT_NE(popup, nullptr);
  show_page(popup, page::COMPOSE);
  auto* compose = overview_page<ov::compose::part_compose>(popup, page::COMPOSE);
  ASSERT_TRUE(shown(compose->contents()));
  // 12 cards make two: the full count is previewed at once.
  EXPECT_EQ(compose->get_count_input()->count_min(), 1);
  EXPECT_EQ(compose->select_count(), 2);
  EXPECT_EQ(text_of(compose->obj_from()->txt_count()), "12(" + red("-10") + ")");
  EXPECT_EQ(text_of(compose->obj_to()->txt_count()), "0(<color=#3D3C38>+2</color>)");
  // Minus stops at the minimum.
  auto* sub = util_mgr::instance().find_game_obj(&compose->get_count_input()->transform(), "btn_sub");
  ASSERT_TRUE(engine::ui::click(sub));
  ASSERT_TRUE(engine::ui::click(sub));
  EXPECT_EQ(compose->select_count(), 1);
  EXPECT_EQ(text_of(compose->obj_from()->txt_count()), "12(" + red("-5") + ")");
  EXPECT_TRUE(shown(compose->btn_lock()));
  EXPECT_FALSE(shown(compose->btn_unlock()));

  ASSERT_TRUE(engine::ui::click(&compose->btn_compose()->game_obj()));
  frames(2);
  EXPECT_EQ(mine().get_info(0)->card(), 7);
  ASSERT_NE(mine().get_info(1), nullptr);
  // Redrawn from the new cards: 7 make one.
  EXPECT_EQ(compose->select_count(), 1);
  EXPECT_EQ(compose->get_count_input()->count_max(), 1);

  // Locked, the item stays out of compose-all, confirmed in the common confirm popup.
  ASSERT_TRUE(engine::ui::click(&compose->btn_lock()->game_obj()));
  frames(2);
  EXPECT_TRUE(mine().get_info(0)->is_lock());
  EXPECT_TRUE(shown(compose->btn_unlock()));
  ASSERT_TRUE(engine::ui::click(&compose->btn_compose_all()->game_obj()));
  frames(2);
  settle();
  ASSERT_TRUE(popups().is_show(index::COMMON_CONFIRM_POPUP));
  auto* confirm = popups().get_item(index::COMMON_CONFIRM_POPUP);
  ASSERT_TRUE(engine::ui::click(util_mgr::instance().find_game_obj(&confirm->transform(), "window/btn_confirm")));
  frames(2);
  EXPECT_EQ(mine().get_info(0)->card(), 7);
}

TEST_F(EquipmentManageTest, AwakeningAndElementPagesShowTheirRequirements) {
  owned(0, 0, 40, 0);
  equipment_manage* popup = open(type::WEAPON);
  ASSERT_NE(popup, nullptr);
  show_page(popup, page::AWAKENING);
  auto* awakening = overview_page<ov::awakening::part_awakening>(popup, page::AWAKENING);
  EXPECT_TRUE(shown(awakening->txt_help()));
  EXPECT_EQ(text_of(awakening->txt_help()),
            lang_mgr::fill_placeholder(text("EQUIPMENT_AWAKENING_HELP"), 0, "50"));
  EXPECT_EQ(text_of(awakening->get_btn_awakening()->txt_cost()), red("0") + " / 1");
  mine().get_info(0)->set_lv(50);
  mgr().dispatch_refresh(0, true);
  EXPECT_FALSE(shown(awakening->txt_help()));

  // An item without element: the change is refused on the page with its notice.
  show_page(popup, page::PROPERTY);
  auto* element = overview_page<ov::property::part_property>(popup, page::PROPERTY);
  ASSERT_TRUE(shown(element->contents()));
  EXPECT_EQ(text_of(element->btn_change()->txt_cost()), red("0") + "/100");
  ASSERT_TRUE(engine::ui::click(&element->btn_change()->game_obj()));
  EXPECT_EQ(toast(), text("PROPERTY_CHANGE_ERROR_NONE"));
  EXPECT_FALSE(popups().is_show(index::EQUIPMENT_PROPERTY_CHANGE));
  // A row the player does not own hides the page's content.
  ASSERT_TRUE(engine::ui::click(&cell(popup, type::WEAPON, 2)->btn()->game_obj()));
  frames(2);
  EXPECT_FALSE(shown(element->contents()));
}

}  // namespace

namespace {

using ns_equipment::property_change::equipment_property_change;
using element = ns_property::property_enum::index;

class EquipmentPropertyChangeTest : public EquipmentManageTest {
 protected:
  // The change popup opened from the element page of the shown weapon.
  equipment_property_change* open_change() {
    equipment_manage* popup = held<equipment_manage>(index::EQUIPMENT_MANAGE);
    if (!popup) popup = open(type::WEAPON);
    show_page(popup, page::PROPERTY);
    auto* element_page = overview_page<ov::property::part_property>(popup, page::PROPERTY);
    EXPECT_TRUE(engine::ui::click(&element_page->btn_change()->game_obj()));
    frames(2);
    settle();
    return held<equipment_property_change>(index::EQUIPMENT_PROPERTY_CHANGE);
  }
  static std::vector<element> listed(const equipment_property_change* in_popup) {
    std::vector<element> out;
    for (int i = 0; i < in_popup->get_list()->data_count(); ++i) out.push_back(in_popup->get_list()->GetDataType(i)->property());
    return out;
  }
  static void choose(equipment_property_change* in_popup, element in_property) {
    auto* rows = in_popup->get_list();
    for (int i = 0; i < rows->data_count(); ++i) {
      if (rows->GetDataType(i)->property() == in_property) {
        ASSERT_TRUE(engine::ui::click(&rows->get_item_using_data(rows->GetDataType(i))->btn()->game_obj()));
      }
    }
  }
  // Presses change and confirms; false when no confirmation opened.
  bool change_and_confirm(equipment_property_change* in_popup) {
    if (!engine::ui::click(&in_popup->btn_change()->game_obj())) return false;
    frames(2);
    settle();
    auto* confirm = popups().get_item(index::COMMON_CONFIRM_POPUP);
    if (!confirm) return false;
    confirm_text_ = text_of(util_mgr::instance().find_obj<engine::ui::text>(&confirm->transform(), "window/txt_desc"));
    engine::ui::click(util_mgr::instance().find_game_obj(&confirm->transform(), "window/btn_confirm"));
    frames(2);
    settle();
    return true;
  }
  std::string confirm_text_;
};

TEST_F(EquipmentPropertyChangeTest, PaysOnceForAChosenElementAndAShortWalletLosesNothing) {
  owned(0)->set_property(element::FIRE);
  give(goods::STAR_STONE, 150);
  equipment_property_change* popup = open_change();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(listed(popup), (std::vector<element>{element::WATER, element::LAND, element::WIND, element::BRIGHT,
                                                 element::DARKNESS}));
  EXPECT_EQ(text_of(popup->btn_change()->txt_cost()), "100");
  // Nothing chosen: the press opens nothing.
  EXPECT_FALSE(change_and_confirm(popup));

  choose(popup, element::LAND);
  EXPECT_EQ(popup->select_property(), element::LAND);
  ASSERT_TRUE(change_and_confirm(popup));
  EXPECT_EQ(confirm_text_, "Change Fire Element to Land Element?");
  EXPECT_EQ(mine().get_info(0)->property(), element::LAND);
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(goods::STAR_STONE), 50);
  EXPECT_FALSE(popups().is_show(index::EQUIPMENT_PROPERTY_CHANGE));

  // 50 stones left: the change is refused, the popup stays with its choice and nothing is paid.
  popup = open_change();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(listed(popup).size(), 5u);
  choose(popup, element::WATER);
  ASSERT_TRUE(change_and_confirm(popup));
  EXPECT_EQ(mine().get_info(0)->property(), element::LAND);
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(goods::STAR_STONE), 50);
  EXPECT_TRUE(popups().is_show(index::EQUIPMENT_PROPERTY_CHANGE));
  EXPECT_EQ(popup->select_property(), element::WATER);
}

}  // namespace
