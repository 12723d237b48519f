// The shop's mileage and item tabs: which table rows they list, what a row shows, the buy
// through its confirm, and the armour rows that leave once their armour is owned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/shop/local_data.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/shop/ui/manage/item/part_item.h"
#include "src/features/shop/ui/manage/mileage/part_mileage.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/features/shop/ui/shop_tabs_fixture.h"

namespace shop_tabs_test {

namespace mileage = ns_shop::manage::mileage;
namespace item = ns_shop::manage::item;
using index = ns_shop::shop_enum::index;
using goods = ns_goods::goods_enum::goods_type;
using indices = std::vector<index>;

// Works for both tabs' lists, since each only needs data_items() whose entries carry a shop_index.
// The result is a copy taken in the list's data order, so it has to be called again after a
// purchase or refresh to see the new rows.
template <class List>
indices rows_of(const List* in_list) {
  indices out;
  for (const auto& d : *in_list->data_items()) out.push_back(d->shop_index);
  return out;
}

// Ownership is the presence of a record under the equipment index; a null result means the armour
// is not held.
bool owns(int in_equipment_index) {
  return ns_equipment::equipment_info_mgr_my::instance().get_info(in_equipment_index) != nullptr;
}

TEST_F(ShopTabsTest, MileageListsTheMileageRowsWithRewardsAndDrawsEachRow) {
  // A MILEAGE row laid at a place without rewards stays out.
  auto row2 = std::make_shared<ns_shop::shop_data>(*ns_shop::shop_mgr::instance().get_data(index::MILEAGE_STARSTONE));
  // The index is changed on a copy, so the table's own star-stone row keeps its index. The copy
  // keeps that row's other fields, which leaves the place it is laid at as the difference that can
  // keep it out. It is added before the tab opens so that the first listing already meets it.
  row2->index = static_cast<index>(2);
  ASSERT_TRUE(ns_shop::local_data::instance().add_data(2, row2));
  auto* page = open<mileage::part_mileage>(&shop_tab_templates::add_mileage);
  ASSERT_NE(page, nullptr);
  mileage::list* rows = page->get_list();
  // The comparison is exact in content and order, so the planted row would show up here as a
  // seventh entry.
  EXPECT_EQ(rows_of(rows), (indices{index::MILEAGE_STARSTONE, index::MILEAGE_ARMOR_DWARF, index::MILEAGE_ARMOR_PUMPKIN,
                                    index::MILEAGE_ARMOR_BLACKBALL, index::MILEAGE_ARMOR_SANTA,
                                    index::MILEAGE_ARMOR_LUCKY_BAG}));

  // The star-stone row without a picture shows its one reward in the layer, and no info button.
  mileage::item* stones = row(rows, 0);
  ASSERT_NE(stones, nullptr);
  EXPECT_FALSE(shown(stones->img_pic()));
  EXPECT_TRUE(shown(stones->rewards()));
  EXPECT_FALSE(shown(stones->btn_info()));
  EXPECT_EQ(stones->txt_title()->get_text(), ns_shop::shop_mgr::instance().str_name(index::MILEAGE_STARSTONE));
  EXPECT_EQ(stones->btn_buy()->txt_cost()->get_text(), "100");

  // The dwarf armour row: its name, star stones, then the armour with its look-only note.
  mileage::item* dwarf = row(rows, 1);
  ASSERT_NE(dwarf, nullptr);
  EXPECT_EQ(dwarf->txt_title()->get_text(), ns_equipment::equipment_mgr::instance().str_name(79));
  EXPECT_TRUE(shown(dwarf->btn_info()));
  const auto& r = ns_reward::reward_mgr::instance();
  // The expected lines go through the same reward formatter as the game's texts, so the check is
  // about which rewards are listed, their amounts and their order, and holds whatever the
  // language's wording is.
  const ns_reward::reward_data stone(ns_reward::reward_enum::type::GOODS, static_cast<int>(goods::STAR_STONE), 500);
  const ns_reward::reward_data armour(ns_reward::reward_enum::type::EQUIPMENT, 79, 1);
  EXPECT_EQ(dwarf->txt_desc()->get_text(),
            "- " + r.str_reward(&stone, true) + "\n- " + r.str_reward(&armour, true) + "\n(" + text("ARMOR_SKIN_ONLY") + ")");
  EXPECT_EQ(dwarf->btn_buy()->txt_cost()->get_text(), "3,000");
}

TEST_F(ShopTabsTest, AMileageArmourBoughtThroughTheConfirmLeavesTheShownTab) {
  auto* page = open<mileage::part_mileage>(&shop_tab_templates::add_mileage);
  ASSERT_NE(page, nullptr);
  auto& wallet = ns_user::user_info_mgr::instance();
  wallet.set_goods(goods::MILEAGE, 3500, "test");
  // Read before the purchase because the armour row also grants star stones; the later check is on
  // the gain of 500, not on a fixed balance.
  const std::int64_t stones = wallet.starstone();

  // The tap only brings up the confirm; the goods move once confirm() presses it. With 3,500
  // mileage and a price of 3,000, 500 must remain.
  row(page->get_list(), 1)->onBuyClick();
  const std::string cost = ns_goods::goods_mgr::instance().str_cost(goods::MILEAGE, 3000, nullptr, true);
  EXPECT_EQ(confirm_text(), lang_mgr::fill_placeholders(text("BUY_CONFIRM2"), {text("MILEAGE"), cost}));
  ASSERT_TRUE(confirm());
  EXPECT_TRUE(owns(79));
  EXPECT_EQ(wallet.get_goods(goods::MILEAGE), 500);
  EXPECT_EQ(wallet.starstone(), stones + 500);
  // Six rows less the dwarf armour leave five, and the pumpkin armour moves up from position 2 to
  // position 1.
  EXPECT_EQ(rows_of(page->get_list()).size(), 5u);
  EXPECT_EQ(rows_of(page->get_list())[1], index::MILEAGE_ARMOR_PUMPKIN);

  // An armour obtained while another tab shows leaves at the tab's next showing.
  page->game_obj().set_active(false);
  // Equipment 82 is the armour of the MILEAGE_ARMOR_BLACKBALL row, the one missing from the list
  // expected below. It is added while the page is inactive, so the refresh it causes reaches a
  // hidden tab.
  ASSERT_NE(ns_equipment::equipment_info_mgr_my::instance().add_item(82, false, false), nullptr);
  run(2);  // the equipment refresh
  page->game_obj().set_active(true);
  page->refresh({});
  EXPECT_EQ(rows_of(page->get_list()), (indices{index::MILEAGE_STARSTONE, index::MILEAGE_ARMOR_PUMPKIN,
                                                index::MILEAGE_ARMOR_SANTA, index::MILEAGE_ARMOR_LUCKY_BAG}));
}

TEST_F(ShopTabsTest, ItemsListTheKnightArmourUntilOwnedThenTheFiveKeys) {
  auto* page = open<item::part_item>(&shop_tab_templates::add_item);
  ASSERT_NE(page, nullptr);
  // The list object is kept across the purchase below, while its rows are looked up afresh through
  // rows_of.
  item::list* rows = page->get_list();
  EXPECT_EQ(rows_of(rows), (indices{index::ARMOR_HIGH_CLASS_KNIGHT, index::KEY_DUNGEON_DWARF, index::KEY_DUNGEON_FLAME,
                                    index::KEY_DUNGEON_VORUN, index::KEY_PVP_BASIC, index::KEY_RAID}));
  item::item* knight = row(rows, 0);
  ASSERT_NE(knight, nullptr);
  EXPECT_TRUE(shown(knight->layer_basic()));
  EXPECT_FALSE(shown(knight->layer_pic()));
  EXPECT_FALSE(shown(knight->key()));
  EXPECT_TRUE(shown(knight->btn_info()));
  EXPECT_EQ(knight->txt_title()->get_text(), ns_equipment::equipment_mgr::instance().str_name(78));

  // Each key row counts the key it sells; the list has no pictures, so none shows.
  const std::vector<goods> keys = {goods::KEY_DUNGEON_DWARF, goods::KEY_DUNGEON_FLAME, goods::KEY_DUNGEON_VORUN,
                                   goods::KEY_PVP_BASIC};
  // Row 0 is the knight armour, so key i sits at row i + 1: i = 0 reads the dwarf key at row 1 and
  // i = 3 the PVP key at row 4. KEY_RAID at row 5 is covered by the list comparison above.
  for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
    SCOPED_TRACE(i);
    item::item* key_row = row(rows, i + 1);
    ASSERT_NE(key_row, nullptr);
    EXPECT_TRUE(shown(key_row->key()));
    EXPECT_EQ(key_row->key()->key_type(), keys[i]);
    EXPECT_FALSE(shown(key_row->btn_info()));
    EXPECT_FALSE(shown(key_row->img_pic()));
    EXPECT_FALSE(shown(key_row->img_pic_bg()));
  }

  // The knight armour bought through its confirm, named with its amount: its row leaves at once.
  auto& wallet = ns_user::user_info_mgr::instance();
  // Exactly the price of the armour, which is why the balance checked after the confirm is 0.
  wallet.set_goods(goods::STAR_STONE, 5000, "test");
  knight->onBuyClick();
  // The title is built from the table's data and only searched for, as the confirm puts other
  // words around it.
  const std::string name = item::item::str_title(*ns_shop::shop_mgr::instance().get_data(index::ARMOR_HIGH_CLASS_KNIGHT));
  EXPECT_NE(confirm_text().find(name), std::string::npos);
  ASSERT_TRUE(confirm());
  EXPECT_TRUE(owns(78));
  EXPECT_EQ(wallet.starstone(), 0);
  // From here on only the list and the wallet are read, not the knight pointer, because its row
  // has left the list.
  EXPECT_EQ(rows_of(rows).front(), index::KEY_DUNGEON_DWARF);
  EXPECT_EQ(rows_of(rows).size(), 5u);
}

TEST_F(ShopTabsTest, AKeyBoughtOnTheItemTabRaisesItsCounter) {
  auto* page = open<item::part_item>(&shop_tab_templates::add_item);
  ASSERT_NE(page, nullptr);
  auto& wallet = ns_user::user_info_mgr::instance();
  wallet.set_goods(goods::STAR_STONE, 100, "test");
  item::item* dwarf_key = row(page->get_list(), 1);
  // The knight armour is not owned in this test, so it still holds row 0 and the dwarf key is row
  // 1; this stops the test if that order changes.
  ASSERT_EQ(dwarf_key->data()->shop_index, index::KEY_DUNGEON_DWARF);
  const std::int64_t held = wallet.get_goods(goods::KEY_DUNGEON_DWARF);
  dwarf_key->onBuyClick();
  EXPECT_NE(confirm_text().find(item::item::str_title(*ns_shop::shop_mgr::instance().get_data(index::KEY_DUNGEON_DWARF))),
            std::string::npos);
  ASSERT_TRUE(confirm());
  EXPECT_EQ(wallet.get_goods(goods::KEY_DUNGEON_DWARF), held + 1);
  // Unlike an armour, a key does not remove its row when bought, so the same row pointer is read
  // again and its counter must show the new total.
  EXPECT_EQ(dwarf_key->key()->txt()->get_text(), util_mgr::instance().str_num(held + 1));
  EXPECT_EQ(ns_shop::shop_info_mgr::instance().get_buy_count(index::KEY_DUNGEON_DWARF), 1);
}

}  // namespace shop_tabs_test
