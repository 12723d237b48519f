// The shop screen opened from the HUD as the player opens it: its seven tabs with the gacha page
// first, one purchase-record request per opening, the quest chain's gacha
// quests steered to the gacha tab and back, and the five red dots following the purchase counts
// and the gacha keys. Requests wait in the main client's queue (no transport).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/finger.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_connect_mgr.h"
#include "src/features/shop/ui/manage/pick/part_pick.h"
#include "src/features/shop/ui/manage/shop_manage.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/ip_info_mgr.h"
#include "src/services/net/session.h"
#include "tests/held_requests.h"
#include "tests/support/expect_error.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

namespace manage = ns_shop::manage;
using tab = manage::shop_manage::type;
using popup_index = ns_popup::popup_enum::index;
using quest = ns_quest::quest_enum::index;
using step = ns_quest::quest_enum::step;
// The name under which a purchase-record request waits in the client's queue; sent_info() counts
// by it.
constexpr const char* INFO = "purchase_info_get_req";

// Runs the game scene with a network client that has an address and a session but no transport, so
// each request stays in the queue where a test can count it. The helpers open and close the shop
// by the paths the game uses and read its red dots.
class ShopManageTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(13);
    run(2);
    lib_network::http_connect_best_abstract::set_transport(nullptr);
    // The client is created only when none exists yet, so a client left from an earlier test is
    // used again and not doubled.
    if (!lib_network::http_connect_best::instance()) {
      engine::game_object::create("net")->add_component<lib_network::http_connect_best>();
    }
    auto& ips = lib_network::ip_info_mgr::instance();
    ips.reset();
    ips.add_main_ip("http://127.0.0.1:9");
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs without a
    // usable server address.
    ASSERT_TRUE(ips.refresh());
    game_info_mgr::instance().set_uid("1234567890123456");
    ns_network::session::instance().set_db_index(0);
    ns_network::session::instance().set_access_token(std::string(64, 'a'));
  }
  void TearDown() override {
    // Empties the queue first, since requests left in it would be counted by the next test. The
    // game scene goes last, the reverse of the order in SetUp.
    lib_network::http_connect_best::instance()->reset(false);
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_scene_fixture::TearDown();
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  // Counts the requests waiting now, not all that were ever made: after a reset of the client the
  // count starts again from zero.
  static int sent_info() {
    int n = 0;
    for (const held_request& r : held_requests(lib_network::http_connect_best::instance())) n += r.name == INFO ? 1 : 0;
    return n;
  }
  // Returns null when the button is missing, the click is not taken or the popup is not a shop.
  // ASSERT macros need a void function, so the caller has to check the result.
  manage::shop_manage* open_from_hud() {
    engine::game_object* btn = app_->find("btn_shop");
    EXPECT_NE(btn, nullptr);
    if (!btn || !engine::ui::click(btn)) return nullptr;
    run(12);
    return dynamic_cast<manage::shop_manage*>(popups().get_item(popup_index::SHOP_MANAGE));
  }
  // Opens the shop through its manager on a chosen tab, without the HUD. The run gives the popup
  // time to open before it is looked up; the result can be null here too.
  manage::shop_manage* open_on(tab in_tab) {
    EXPECT_TRUE(ns_shop::shop_mgr::instance().show_manage(ns_popup::popup_enum::layer::POPUP, in_tab, -1));
    run(12);
    return dynamic_cast<manage::shop_manage*>(popups().get_item(popup_index::SHOP_MANAGE));
  }
  void close(manage::shop_manage* in_shop) {
    // Closes through the shop's own close handler, so whatever the shop does on closing takes
    // place, such as moving the quest step back to the menu.
    in_shop->onCloseClick();
    run(12);
  }
  // False means a dark dot, but also a missing host, a host with no alarm or an alarm with no
  // object. A caller expecting a dark dot should therefore check the host itself.
  static bool dot(const engine::game_object* in_host) {
    // The word class makes alarm name the type even where the POSIX function alarm() is declared
    // as well.
    const auto* a = in_host ? in_host->get_component<class alarm>() : nullptr;
    return a && a->game_obj_alarm() && a->game_obj_alarm()->active_self();
  }
  // Looks up a path relative to the shop's own transform and gives null when nothing is there.
  static const engine::game_object* at(const manage::shop_manage* in_shop, const char* in_path) {
    const engine::transform* t = in_shop->transform().find(in_path);
    return t ? &t->game_obj() : nullptr;
  }
};

// Follows one opening through several tab changes and then a second opening, with the number of
// waiting requests checked along the way.
TEST_F(ShopManageTest, TheHudOpensTheGachaPageAndEveryTabIsReachable) {
  manage::shop_manage* shop = open_from_hud();
  ASSERT_NE(shop, nullptr);
  part_base<tab>* tabs = shop->part();
  EXPECT_EQ(tabs->current_type(), tab::PICK);
  const std::pair<tab, const char*> labels[] = {{tab::PICK, "MENU_PICK"},       {tab::PACKAGE, "PACKAGE"},
                                                {tab::SPECIAL, "SPECIAL_ITEM"},  {tab::ITEM, "ITEM"},
                                                {tab::STARSTONE, "STAR_STONE"},  {tab::MILEAGE, "MILEAGE"},
                                                {tab::SANTA_SLIME2, "EVENT"}};
  for (const auto& [key, label] : labels) {
    ASSERT_NE(tabs->get_tab(key), nullptr) << label;
    EXPECT_EQ(tabs->str_tab(key), text(label));
  }
  EXPECT_EQ(sent_info(), 1);

  auto* pick = dynamic_cast<manage::pick::part_pick*>(tabs->get_part(tab::PICK));
  ASSERT_NE(pick, nullptr);
  ASSERT_NE(pick->get_list(), nullptr);
  // The gacha list must be filled by the opening alone, before any tab has been tapped.
  EXPECT_EQ(pick->get_list()->data_count(), 4);  // the four star-stone kinds
  shop->onClickTab(tab::STARSTONE);
  run(2);
  EXPECT_EQ(tabs->current_type(), tab::STARSTONE);
  // Leaving a tab hides its page, and the page object itself stays usable for this check.
  EXPECT_FALSE(pick->game_obj().active_self());
  ASSERT_NE(tabs->get_part(tab::STARSTONE), nullptr);
  EXPECT_TRUE(at(shop, "contents/part_starstone")->active_self());
  // A tab's tap asks nothing of the server; a new opening asks once more.
  shop->onClickTab(tab::PACKAGE);
  run(2);
  EXPECT_EQ(tabs->current_type(), tab::PACKAGE);
  EXPECT_EQ(sent_info(), 1);
  close(shop);
  EXPECT_FALSE(popups().is_show(popup_index::SHOP_MANAGE));
  // Drops the held request, so the 1 expected below can only be the request of the second opening.
  lib_network::http_connect_best::instance()->reset(false);  // the first one answered
  ASSERT_NE(open_on(tab::ITEM), nullptr);
  EXPECT_EQ(sent_info(), 1);
}

TEST_F(ShopManageTest, OpenedWithoutItsParametersTheShopIsRefusedAndAsksNothing) {
  {
    // The inner block bounds the life of this object, so the expected error belongs to the showing
    // and the run inside it.
    tw_test::expect_error e("the parameter list holds no");
    // Showing still reports success here. The refusal comes afterwards, and by the end of the run
    // the popup is gone.
    ASSERT_TRUE(popups().show(popup_index::SHOP_MANAGE, nullptr));
    run(12);
  }
  EXPECT_FALSE(popups().is_show(popup_index::SHOP_MANAGE));
  EXPECT_EQ(sent_info(), 0);
}

// No case asks for the gacha tab itself, so finding PICK open proves that the quest changed the
// choice. For PICK_WEAPON, a request for ITEM opens PICK, sets the step to PICK_WEAPON_ITEM, and
// closing sets it to PICK_WEAPON_MENU.
TEST_F(ShopManageTest, AGachaQuestUnderWayOpensTheGachaTabAndClosingPointsBackAtTheMenu) {
  struct case_row {
    quest index;
    bool under_way;
    tab asked;
    tab opened;
    step after_open;
    step after_close;
  };
  const case_row cases[] = {
      {quest::PICK_WEAPON, true, tab::ITEM, tab::PICK, step::PICK_WEAPON_ITEM, step::PICK_WEAPON_MENU},
      {quest::PICK_TROPHY, true, tab::STARSTONE, tab::PICK, step::PICK_TROPHY_ITEM, step::PICK_TROPHY_MENU},
      {quest::PICK_SOLDIER, true, tab::MILEAGE, tab::PICK, step::PICK_SOLDIER_ITEM, step::PICK_SOLDIER_MENU},
      // Complete: the tab as asked and the step left alone.
      {quest::PICK_SOLDIER, false, tab::MILEAGE, tab::MILEAGE, step::NONE, step::NONE},
      {quest::STAGE_CLEAR_1_10, true, tab::ITEM, tab::ITEM, step::NONE, step::NONE},
  };
  auto& quests = ns_quest::quest_info_mgr::instance();
  for (const case_row& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.index));
    const auto row = ns_quest::quest_mgr::instance().get_data(c.index);
    ASSERT_NE(row, nullptr);
    quests.set_current_index(c.index);
    quests.set_did_start(true);
    // The count decides the state of a started quest: 0 leaves it under way, and the full count of
    // its table row makes it complete.
    quests.set_current_count(c.under_way ? 0 : row->count());
    // Clears the step left by the case before, so that NONE after opening and closing means the
    // shop did not touch it.
    quests.set_current_step(step::NONE);
    // Confirms the prepared state before the shop opens; otherwise a wrong setup would look like a
    // fault in the choice of tab.
    ASSERT_EQ(quests.current_state(),
              c.under_way ? ns_quest::quest_enum::state::ING : ns_quest::quest_enum::state::COMPLETE);
    manage::shop_manage* shop = open_on(c.asked);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->part()->current_type(), c.opened);
    EXPECT_EQ(quests.current_step(), c.after_open);
    close(shop);
    EXPECT_EQ(quests.current_step(), c.after_close);
  }
}

// Drives the dots from three sides: counts added by hand with a refresh, a server answer that
// replaces the record, and a gacha key added to the player.
TEST_F(ShopManageTest, TheRedDotsFollowTheFreePackagesOwnedAndTheGachaKeysHeld) {
  manage::shop_manage* shop = open_on(tab::PACKAGE);
  ASSERT_NE(shop, nullptr);
  auto& counts = ns_shop::iap::iap_info_mgr::instance();
  // Gives one digit per dot in the order package tab, daily, weekly, monthly. "1001" thus means
  // that the shop's package tab and the monthly sub-tab are lit.
  const auto dots = [&] {
    std::string out;
    for (const char* path : {"contents/tab/item_package", "contents/part_package/tab/item_daily",
                             "contents/part_package/tab/item_weekly", "contents/part_package/tab/item_monthly"}) {
      const engine::game_object* host = at(shop, path);
      // A missing object would read as a dark dot, so the path is checked apart from the digit.
      EXPECT_NE(host, nullptr) << path;
      out += dot(host) ? '1' : '0';
    }
    return out;
  };
  EXPECT_EQ(dots(), "1111");  // a new player owns none
  ASSERT_TRUE(counts.add_item("daily1", 1));
  ASSERT_TRUE(counts.add_item("weekly1", 1));
  // The counts were written straight into the record; this refresh tells the open shop to look at
  // them again.
  ns_shop::shop_mgr::instance().dispatch_refresh(true);
  run(2);
  // Daily and weekly go dark, but the outer package tab stays lit because the monthly package is
  // still not owned. It goes dark only once all three are owned.
  EXPECT_EQ(dots(), "1001");
  ASSERT_TRUE(counts.add_item("monthly1", 1));
  ns_shop::shop_mgr::instance().dispatch_refresh(true);
  run(2);
  EXPECT_EQ(dots(), "0000");
  // After the daily reset the purchase record no longer counts the daily package.
  const std::vector<std::string> answer = {"", "1", "100", "200", "300", "end", "weekly1", "1", "monthly1", "1", "end"};
  // The answer names weekly1 and monthly1 but not daily1, and the count of daily1 is lost with it:
  // an answer replaces the record and does not add to it.
  ns_shop::shop_connect_mgr::instance().onPurchaseInfoGetAns(&answer);
  run(3);
  EXPECT_EQ(dots(), "1100");

  // One accessory key alone lights the gacha tab's dot.
  const engine::game_object* pick_tab = at(shop, "contents/tab/item_pick");
  // Checked dark first, so that the lit dot below is owed to the one key added in between.
  EXPECT_FALSE(dot(pick_tab));
  ASSERT_TRUE(ns_pick_key::pick_key_info_mgr::instance().add_item(ns_pick_key::pick_key_enum::index::EQUIPMENT_ACC, 1,
                                                                  false, false));
  // The test sends no shop refresh for the key; the dot has to follow the change by itself within
  // this run.
  run(3);
  EXPECT_TRUE(dot(pick_tab));
}

}  // namespace
