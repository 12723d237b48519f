// The shop's product tabs as the shop screen shows them: which products each lists and in which
// form, what an owned product shows, the taps they refuse, and the package tab's count-down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/features/ad/ad_info_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/goods_period/goods_period_info_mgr.h"
#include "src/features/goods_period/goods_period_mgr.h"
#include "src/features/pick/pick_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/features/shop/shop_reset_time_mgr.h"
#include "src/features/shop/ui/manage/package/part_package.h"
#include "src/features/shop/ui/manage/special/part_special.h"
#include "src/features/shop/ui/manage/starstone/part_starstone.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/features/shop/ui/shop_tabs_fixture.h"

namespace shop_tabs_test {

namespace starstone = ns_shop::manage::starstone;
namespace special = ns_shop::manage::special;
namespace package = ns_shop::manage::package;
using strings = std::vector<std::string>;

// Splits a text at each newline. The result always holds at least one line, so front() and back()
// are valid on it. A trailing newline yields a last empty line: "a\nb" gives {"a", "b"} and "a\n"
// gives {"a", ""}.
std::vector<std::string> lines(const std::string& in_text) {
  std::vector<std::string> out;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = in_text.find('\n', start);
    // With no newline left, end is npos and the count end - start is still huge, so substr clamps
    // it and takes the rest of the text. The return below must come before start is moved, because
    // npos + 1 would wrap to 0 and begin the text again.
    out.push_back(in_text.substr(start, end - start));
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

// Walks one page through three states: nothing owned, the third double bought while the page
// shows, and the first double bought while it is hidden. Each step builds on the ownership left by
// the one before.
TEST_F(ShopTabsTest, StarStonesShowTheAdvertOfferThenEachDoubleUntilItIsOwned) {
  auto* page = open<starstone::part_starstone>(&shop_tab_templates::add_starstone);
  ASSERT_NE(page, nullptr);
  starstone::list* rows = page->get_list();
  // The advert offer takes index 0, so the bundle star2xN sits at index N. The row numbers used
  // below rest on this.
  EXPECT_EQ(ids(rows), (strings{"", "star2x1", "star2x2", "star2x3", "star2x4", "star2x5", "star2x6"}));

  // The advert offer of the table's STARSTONE row (5 watches of 100 star stones).
  starstone::item* offer = row(rows, 0);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->btn_buy()->text(), text("AD_WATCH"));
  EXPECT_EQ(offer->txt_title()->get_text(), "100 " + text("STAR_STONE"));
  EXPECT_FALSE(shown(offer->event_x2()));
  const std::string limit = "- " + lang_mgr::fill_placeholder(text("AD_PICK_LIMIT"), 0, "0/5");
  // Only the last line of the description is pinned here; the lines before it are free to change.
  EXPECT_EQ(lines(offer->txt_desc()->get_text()).back(), limit);
  // Two watches, then the counters' answer: the line follows.
  ns_ad::ad_info_mgr::instance().get_item(ns_ad::ad_enum::index::STARSTONE, true)->watch_count = 2;
  // The count was written straight into the advert record, so this dispatch is what tells the page
  // of it. The same row object is read again afterwards and must have been redrawn in place.
  ns_pick::pick_mgr::instance().dispatch_ad_refresh();
  EXPECT_EQ(lines(offer->txt_desc()->get_text()).back(),
            "- " + lang_mgr::fill_placeholder(text("AD_PICK_LIMIT"), 0, "2/5"));

  starstone::item* first = row(rows, 1);
  EXPECT_TRUE(shown(first->event_x2()));
  EXPECT_EQ(first->btn_buy()->text(), "1,200원");
  // The title carries the base amount and the doubling apart, "1,000x2", while a plain bundle
  // shows a single amount, as the third row does after its purchase.
  EXPECT_EQ(first->txt_title()->get_text(), "1,000x2 " + text("STAR_STONE"));

  // Once the third double is owned the shop refresh puts the plain bundle in its place.
  own("star2x3");
  shop_refresh();
  // star3 takes the very place of star2x3, and the other doubles keep theirs, so a purchase never
  // shifts the rows around it.
  EXPECT_EQ(ids(rows), (strings{"", "star2x1", "star2x2", "star3", "star2x4", "star2x5", "star2x6"}));
  // The row is fetched again after the refresh instead of using a pointer taken from the list
  // before it.
  starstone::item* third = row(rows, 3);
  ASSERT_NE(third, nullptr);
  EXPECT_FALSE(shown(third->event_x2()));
  EXPECT_EQ(third->txt_title()->get_text(), "11,000 " + text("STAR_STONE"));
  EXPECT_TRUE(shown(row(rows, 2)->event_x2()));

  // A purchase while another tab shows rebuilds the list at the tab's next showing.
  page->game_obj().set_active(false);
  own("star2x1");
  shop_refresh();
  page->game_obj().set_active(true);
  // The page is made active first and then refreshed by hand. The list is compared only after both
  // steps, so the test does not tell which of the two rebuilt it.
  page->refresh({});
  EXPECT_EQ(ids(rows), (strings{"", "star1", "star2x2", "star3", "star2x4", "star2x5", "star2x6"}));
}

// A refused purchase must leave three things alone: the star stone balance, the purchase record
// and the look of the row. The notice is the only visible effect that the test expects.
TEST_F(ShopTabsTest, AStarStoneBundleSoldForMoneyKeepsItsPriceAndOnlyTellsItIsNotSoldHere) {
  auto* page = open<starstone::part_starstone>(&shop_tab_templates::add_starstone);
  ASSERT_NE(page, nullptr);
  const std::int64_t stones = ns_user::user_info_mgr::instance().starstone();
  starstone::item* first = row(page->get_list(), 1);
  // Makes sure that the tapped row is the money bundle and not the advert offer, which answers a
  // tap in another way.
  ASSERT_EQ(first->data()->iap_data->product_id(), "star2x1");
  first->onBuyClick();
  EXPECT_EQ(toast(), text("SHOP_NOT_AVAILABLE"));
  // Lets the game run on before the balance is read, so that a grant arriving late would be
  // noticed too.
  run(30);
  EXPECT_EQ(ns_user::user_info_mgr::instance().starstone(), stones);
  EXPECT_FALSE(ns_shop::iap::iap_info_mgr::instance().is_purchased("star2x1"));
  EXPECT_EQ(first->btn_buy()->text(), "1,200원");
  EXPECT_TRUE(shown(first->event_x2()));
}

// The expected notice is not spelled out. The test takes it from the quest manager's own gate
// check, so the wording can change without touching this test.
TEST_F(ShopTabsTest, TheAdvertOfferBeforeTheContentsGateShowsTheGatesNoticeAndGrantsNothing) {
  auto* page = open<starstone::part_starstone>(&shop_tab_templates::add_starstone);
  ASSERT_NE(page, nullptr);
  const std::int64_t stones = ns_user::user_info_mgr::instance().starstone();
  row(page->get_list(), 0)->onBuyClick();
  const std::string shown_notice = toast();
  // Without clearing, the comparison below could read the tap's own notice a second time and pass
  // whatever the gate says.
  clear_toast();
  // This call does two jobs: it proves that the gate is still closed, and it raises the gate's
  // notice for the comparison with the one kept from the tap.
  ASSERT_FALSE(ns_quest::quest_mgr::instance().check_complete_to_contents_open(true));
  // Two missing notices would also compare equal, so the first must be shown to hold text.
  EXPECT_FALSE(shown_notice.empty());
  EXPECT_EQ(shown_notice, toast());
  run(90);
  EXPECT_EQ(ns_user::user_info_mgr::instance().starstone(), stones);
}

// Owned passes leave the list, while the owned advert-free product stays in it as bought. With
// passes 1 and 2 owned, the normal list offers just pass 3, and a newer client gets passes 3 to
// 15.
TEST_F(ShopTabsTest, SpecialListsTheNextGrowthPassOrEveryPassLeftForANewerClient) {
  own("grow_pass1");
  own("grow_pass2");
  own("ad_free");
  auto* page = open<special::part_special>(&shop_tab_templates::add_special);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(ids(page->get_list()), (strings{"ad_free", "period_dwarf", "period_flame", "grow_pass3"}));

  // The owned advert-free product: "bought" at half strength, and its tap does nothing.
  special::item* ad_free = row(page->get_list(), 0);
  EXPECT_EQ(ad_free->btn_buy()->text(), text("BUY_COMPLETE"));
  EXPECT_FLOAT_EQ(ad_free->btn_buy()->alpha(), 0.5f);
  EXPECT_EQ(lines(ad_free->txt_desc()->get_text()).front(), "- " + text("AD_FREE"));
  // The click count tells whether a tap was taken: a refused tap leaves it unchanged, an accepted
  // one raises it by one.
  const int sounds = clicks();
  ad_free->onBuyClick();
  EXPECT_EQ(clicks(), sounds);
  // A pass not owned: its price at full strength, its line first.
  special::item* pass = row(page->get_list(), 3);
  EXPECT_EQ(pass->btn_buy()->text(), "11,000원");
  EXPECT_FLOAT_EQ(pass->btn_buy()->alpha(), 1.0f);
  EXPECT_EQ(lines(pass->txt_desc()->get_text()).front(), "- " + text("GROW_PASS_DESC"));

  game_info_mgr::instance().set_version_state(logic::enums::VERSION_STATE::CLIENT_NEW);
  // The version state is set before this second page is opened, so its list is built under the new
  // state. The first page was filled under the old one.
  auto* newer = open<special::part_special>(&shop_tab_templates::add_special);
  strings expected{"ad_free", "period_dwarf", "period_flame"};
  // Adds 13 passes to the three fixed products, 16 entries in all.
  for (int n = 3; n <= 15; ++n) expected.push_back("grow_pass" + std::to_string(n));
  EXPECT_EQ(ids(newer->get_list()), expected);
}

TEST_F(ShopTabsTest, APeriodProductNamesWhenEachRewardComesAndItsTapNeedsTheContentsGate) {
  auto* page = open<special::part_special>(&shop_tab_templates::add_special);
  ASSERT_NE(page, nullptr);
  special::item* dwarf = row(page->get_list(), 1);
  ASSERT_EQ(dwarf->data()->iap_data->product_id(), "period_dwarf");
  // One direct reward, three daily ones, then the mileage line.
  const strings desc = lines(dwarf->txt_desc()->get_text());
  // One direct, three daily and one mileage line make 5. The size is asserted because the checks
  // below index up to desc[4].
  ASSERT_EQ(desc.size(), 5u);
  EXPECT_TRUE(desc[0].ends_with("(" + text("DIRECT") + ")")) << desc[0];
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(desc[i].ends_with("(" + text("EVERYDAY") + ")")) << desc[i];
  // Looks for the digits anywhere in the line, so the wording around the mileage amount is not
  // pinned.
  EXPECT_NE(desc[4].find("100"), std::string::npos);
  EXPECT_TRUE(desc[4].starts_with("- "));

  EXPECT_EQ(dwarf->btn_buy()->text(), "11,000원");
  int sounds = clicks();
  dwarf->onBuyClick();
  // The increment also moves the baseline on, so the later check against sounds counts from after
  // this accepted tap.
  EXPECT_EQ(clicks(), ++sounds);
  const std::string shown_notice = toast();
  clear_toast();
  ASSERT_FALSE(ns_quest::quest_mgr::instance().check_complete_to_contents_open(true));
  EXPECT_FALSE(shown_notice.empty());
  EXPECT_EQ(shown_notice, toast());
  // Cleared again so that the empty toast expected at the end speaks for the refused tap alone.
  clear_toast();

  // Day 3 of 30 of the dwarf period: the day count on the bought button, and its tap refused.
  ASSERT_TRUE(ns_goods_period::goods_period_info_mgr::instance().load_from_server(
      ns_goods_period::goods_period_enum::type::TYPE_1, 3, 30));
  // The period was loaded straight into the record; the dispatch then tells the open page, and the
  // row fetched before it must show "(3/30)".
  ns_goods_period::goods_period_mgr::instance().dispatch_refresh();
  run(2);
  EXPECT_EQ(dwarf->btn_buy()->text(), text("BUY_COMPLETE") + "(3/30)");
  EXPECT_FLOAT_EQ(dwarf->btn_buy()->alpha(), 0.5f);
  EXPECT_EQ(row(page->get_list(), 2)->btn_buy()->text(), "22,000원");  // the flame period is not running
  dwarf->onBuyClick();
  EXPECT_EQ(clicks(), sounds);
  EXPECT_EQ(toast(), "");
}

TEST_F(ShopTabsTest, PackagesListEachSubTabAndCountDownToItsReset) {
  // Owned before the page opens, so the first list is already built with it. Unlike an owned
  // growth pass, it stays listed and shows as bought.
  own("daily1");
  auto* page = open<package::part_package>(&shop_tab_templates::add_package);
  ASSERT_NE(page, nullptr);
  using type = package::part_package::type;
  EXPECT_EQ(page->get_current_type(), type::DAILY);
  EXPECT_EQ(ids(page->get_list()), (strings{"daily1", "daily2", "daily3", "daily4"}));
  package::item* daily1 = row(page->get_list(), 0);
  EXPECT_EQ(daily1->btn_buy()->text(), text("BUY_COMPLETE"));
  EXPECT_FLOAT_EQ(daily1->btn_buy()->alpha(), 0.5f);
  package::item* daily2 = row(page->get_list(), 1);
  EXPECT_EQ(daily2->btn_buy()->text(), "1,200원");
  EXPECT_FALSE(shown(daily2->btn_info()));

  ns_shop::shop_reset_time_mgr& resets = ns_shop::shop_reset_time_mgr::instance();
  EXPECT_FALSE(shown(page->txt_time()));
  // 90061 seconds are 86400 + 3600 + 61, that is 1 day, 1 hour and 61 seconds. The text shows the
  // days and hours and drops the rest.
  resets.event_refresh_daily.raise(90061.0f);
  EXPECT_TRUE(shown(page->txt_time()));
  EXPECT_EQ(page->txt_time()->get_text(),
            lang_mgr::fill_placeholder(text("PACKAGE_RESET_HELP"), 0, "1" + text("DAY") + " 1" + text("HOUR")));
  // A tick with less than a second left hides the count-down again.
  resets.event_refresh_daily.raise(0.6f);
  EXPECT_FALSE(shown(page->txt_time()));
  // Another period's tick leaves the daily sub-tab's count-down alone.
  resets.event_refresh_weekly.raise(500.0f);
  EXPECT_FALSE(shown(page->txt_time()));

  struct sub_tab {
    type tab;
    strings products;
  };
  // NORMAL comes last, which leaves it the current sub-tab for the three ticks raised after the
  // loop.
  for (const sub_tab& s : {sub_tab{type::WEEKLY, {"weekly1", "weekly2", "weekly3", "weekly4"}},
                           sub_tab{type::MONTHLY, {"monthly1", "monthly2", "monthly3", "monthly4", "monthly5", "monthly6"}},
                           sub_tab{type::NORMAL, {"package_skull_1"}}}) {
    SCOPED_TRACE(static_cast<int>(s.tab));
    // In the first round DAILY is still current, so this tick shows the count-down and gives the
    // switch something to hide.
    resets.event_refresh_daily.raise(90061.0f);
    page->onClickTab(s.tab);
    EXPECT_EQ(page->get_current_type(), s.tab);
    EXPECT_EQ(ids(page->get_list()), s.products);
    EXPECT_FALSE(shown(page->txt_time()));  // switching hides it until its own period ticks
  }
  // NORMAL has no period: no tick shows the count-down.
  for (auto* e : {&resets.event_refresh_daily, &resets.event_refresh_weekly, &resets.event_refresh_monthly}) {
    e->raise(3600.0f);
  }
  EXPECT_FALSE(shown(page->txt_time()));
  page->onClickTab(type::DAILY);
  // Back on DAILY a tick shows the count-down again, so hiding it on a switch is not lasting.
  resets.event_refresh_daily.raise(120.0f);
  EXPECT_TRUE(shown(page->txt_time()));
}

TEST_F(ShopTabsTest, TheSkullPackageShowsItsArmourAsALookAndRefusesAnOwnedOne) {
  auto* page = open<package::part_package>(&shop_tab_templates::add_package);
  ASSERT_NE(page, nullptr);
  // The page opens on DAILY, so the sub-tab must be switched before row 0 is the skull package.
  page->onClickTab(package::part_package::type::NORMAL);
  package::item* skull = row(page->get_list(), 0);
  ASSERT_NE(skull, nullptr);
  EXPECT_TRUE(shown(skull->btn_info()));
  // Star stones, the armour with its note on the next line, then the mileage.
  const strings desc = lines(skull->txt_desc()->get_text());
  // The armour takes two of the four lines, its own and the note at desc[2], which pushes the
  // mileage to desc[3].
  ASSERT_EQ(desc.size(), 4u);
  EXPECT_EQ(desc[2], "(" + text("ARMOR_SKIN_ONLY") + ")");
  EXPECT_NE(desc[3].find("700"), std::string::npos);

  skull->onInfoClick();
  run(15);
  EXPECT_TRUE(popups().is_show(popup_index::EQUIPMENT_ARMOR_OVERVIEW));

  // Its buy is taken while the armour is not owned, refused once it is.
  int sounds = clicks();
  skull->onBuyClick();
  EXPECT_EQ(clicks(), ++sounds);
  ASSERT_NE(ns_equipment::equipment_info_mgr_my::instance().add_item(80, false, false), nullptr);
  // The test sends no shop refresh between the grant and this tap, so the same row must learn of
  // the new ownership without one.
  skull->onBuyClick();
  EXPECT_EQ(clicks(), sounds);
}

}  // namespace shop_tabs_test
