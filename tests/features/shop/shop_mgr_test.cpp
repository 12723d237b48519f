// The not-enough-goods popup of a currency, reached from the goods facade, and the shop tab its
// confirm button opens.
#include "src/framework/core/util_infinity_number.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/shop/shop_popup_params.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/game/name_sub_type.h"
#include "src/services/game/util_lang.h"
#include "tests/features/shop/shop_popup_fixture.h"
#include "tests/services/app/popup_fixture.h"

namespace {

using goods = ns_goods::goods_enum::goods_type;
using tab = ns_shop::shop_mgr::manage_type;

class shop_mgr_test : public shop_popup_fixture<popup_fixture> {
 protected:
  // English is the default because the popup text is compared literally; the Korean test loads its
  // own language afterwards. The reset wallet makes the held amount in the text predictable.
  void SetUp() override {
    shop_popup_fixture::SetUp();
    game_info_mgr::instance().load_lang_type(lang_enum::lang_type::ENG, false, false);
    ns_user::user_info_mgr::instance().init();
  }
  void TearDown() override {
    ns_user::user_info_mgr::instance().init();
    shop_popup_fixture::TearDown();
  }
  std::string body() { return common_body(); }
  void confirm() { confirm_common(); }
};

TEST_F(shop_mgr_test, a_short_currency_asks_and_its_confirm_opens_the_tab_that_sells_it) {
  ns_user::user_info_mgr::instance().add_goods(goods::STAR_STONE, 40, false, "");
  // The price is handed over as a GOODS reward, with the goods type as its index and 1500 as its
  // value.
  ns_reward::reward_data cost(ns_reward::reward_enum::type::GOODS, static_cast<int>(goods::STAR_STONE), 1500);
  // With true as the second argument the failed check also raises the popup, so a single call both
  // answers false and asks the player. The 40 held and the 1500 needed appear as "40" and "1,500".
  EXPECT_FALSE(ns_goods::goods_mgr::instance().has_goods(&cost, true));
  EXPECT_EQ(body(), "Not enough Star Stone. (<color=#FF0000>40</color>/1,500)");
  confirm();
  const shop_screen_stand_in* shop = shop_screen();
  ASSERT_NE(shop, nullptr);
  const auto* opened = ns_popup::popup::params_of<ns_shop::manage::manage_params>(shop->opened_with);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->tab, tab::STARSTONE);
  // The confirm button chooses a tab only; sub_tab stays at -1.
  EXPECT_EQ(opened->sub_tab, -1);
}

TEST_F(shop_mgr_test, the_keys_confirm_to_the_item_tab_and_mileage_to_its_own) {
  const std::pair<goods, tab> cases[] = {{goods::KEY_DUNGEON_DWARF, tab::ITEM}, {goods::KEY_RAID, tab::ITEM},
                                         {goods::KEY_PVP_BASIC, tab::ITEM}, {goods::MILEAGE, tab::MILEAGE}};
  for (const auto& [type, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    // The reset wallet holds none of these goods, so needing 5 is a shortage each time. They are
    // plain integer amounts, so no big number is passed.
    ASSERT_TRUE(ns_shop::shop_mgr::instance().show_goods_shortage_popup(type, 5, nullptr));
    EXPECT_NE(body(), "");
    confirm();
    const shop_screen_stand_in* shop = shop_screen();
    ASSERT_NE(shop, nullptr);
    const auto* opened = ns_popup::popup::params_of<ns_shop::manage::manage_params>(shop->opened_with);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->tab, expected);
    // The shop is closed and left to settle before the next round, otherwise the screen opened by
    // the previous confirm could be taken for the new one.
    popups().hide(index::SHOP_MANAGE, false);
    settle();
  }
}

TEST_F(shop_mgr_test, currencies_without_a_shop_tab_only_ask_and_the_rest_show_nothing) {
  auto& shop = ns_shop::shop_mgr::instance();
  const lib_infinity_number::infinity_number need(5000);
  // Gold is a big-number currency: the amount comes from the last argument, and the 0 in the
  // integer one plays no part in the text.
  ASSERT_TRUE(shop.show_goods_shortage_popup(goods::GOLD, 0, &need));
  EXPECT_EQ(body(), "Not enough Gold. (<color=#FF0000>" +
                        lib_infinity_number::util_infinity_number::instance().str_num(
                            ns_user::user_info_mgr::instance().gold()) +
                        "</color>/" + lib_infinity_number::util_infinity_number::instance().str_num(&need) + ")");
  confirm();
  // Confirming only closes the popup, as no shop tab sells gold.
  EXPECT_FALSE(popups().is_show(index::SHOP_MANAGE));
  // A big currency without a big amount, the goods without a shop row and NONE: nothing opens.
  for (goods g : {goods::CASH, goods::NONE, static_cast<goods>(15)}) {
    EXPECT_FALSE(shop.show_goods_shortage_popup(g, 5, nullptr)) << static_cast<int>(g);
  }
  EXPECT_FALSE(shop.show_goods_shortage_popup(goods::HERO_STONE, 5, nullptr));
  // An empty body also shows that the gold popup from before is gone, so none of the refused calls
  // left a text behind.
  EXPECT_EQ(body(), "");
}

// In Korean the particle after each currency's name is the one the name takes ("골드가",
// "스타스톤이"), never a second one after it.
TEST_F(shop_mgr_test, in_korean_each_currency_is_named_with_its_particle) {
  game_info_mgr::instance().load_lang_type(lang_enum::lang_type::KR, false, false);
  auto& shop = ns_shop::shop_mgr::instance();
  const lib_infinity_number::infinity_number need(5000);
  int shown = 0;
  // Both an integer and a big amount are passed, so each goods type finds the kind it needs. Types
  // that have no popup return false and are skipped.
  for (int g = 0; g <= static_cast<int>(goods::SANTA_SLIME2); ++g) {
    const auto type = static_cast<goods>(g);
    if (!shop.show_goods_shortage_popup(type, 5000, &need)) continue;
    const std::string name = ns_goods::goods_mgr::instance().str_goods(type);
    ASSERT_FALSE(name.empty()) << g;
    const std::string particle = util_lang::instance().str_name_sub_type2(name_sub_type_of(name));
    // rfind with position 0 is a starts-with test. The fixed wording must follow the particle
    // directly, so a second particle in between would fail the match.
    EXPECT_EQ(body().rfind(name + particle + " 부족합니다. (", 0), 0u) << body();
    // Closes this popup, so the next body read belongs to the next currency.
    confirm();
    ++shown;
  }
  // Keeps the loop from passing by skipping: exactly 15 types must have shown a popup. A currency
  // that gains or loses its popup changes this number.
  EXPECT_EQ(shown, 15);
}

}  // namespace
