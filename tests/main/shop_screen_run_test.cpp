// The shop as a player meets it in the game started as ./play starts it, against a server the test
// runs, driven by the finger: the HUD's shop button opens the shop screen, the daily free package
// is claimed past the contents gate (its star stones paid), reads owned for the rest of the day
// (the server refuses a forced second claim and nothing is paid) and is claimable again once the
// server's clock crosses the day; a row priced in goods is bought through its confirmation; a tap
// on a product sold for money shows its notice and grants nothing. A later run killed once its
// purchase reached the SHOP file leaves it there for the next start.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/finger.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_connect_mgr.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/shop/ui/manage/item/part_item.h"
#include "src/features/shop/ui/manage/package/part_package.h"
#include "src/features/shop/ui/manage/starstone/part_starstone.h"
#include "src/framework/core/serializer.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/finger_steps.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using tw_test::settle;
using tw_test::tap;
using tw_test::tap_named;
using goods = ns_goods::goods_enum::goods_type;
using popup_index = ns_popup::popup_enum::index;
using shop_index = ns_shop::shop_enum::index;
namespace manage = ns_shop::manage;

class ShopScreenRunTest : public tw_test::live_game_fixture {
 protected:
  ShopScreenRunTest() : live_game_fixture("tw_shop_screen", 300) {}

  static std::int64_t amount(goods in_type) { return ns_user::user_info_mgr::instance().get_goods(in_type); }
  static ns_shop::iap::iap_info_mgr& counts() { return ns_shop::iap::iap_info_mgr::instance(); }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  // The quest chain past its contents gate, as a player who cleared it has it.
  static void open_contents() {
    ns_quest::quest_info_mgr_saved_data at;
    at.current_index = static_cast<ns_quest::quest_enum::index>(31);
    EXPECT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(at)));
  }
  // An object of the shown shop screen by its path under the popup ("contents/tab/item_item").
  static engine::game_object* in_shop(const char* in_path) { return tw_test::in_popup(popup_index::SHOP_MANAGE, in_path); }
  template <class Page>
  static Page* page(const char* in_path) {
    engine::game_object* obj = in_shop(in_path);
    return obj ? obj->get_component<Page>() : nullptr;
  }
  // The buy button of the shown page's row whose data passes the test; null while there is none.
  template <class Page, class Pred>
  static engine::game_object* buy_button(const char* in_page, Pred in_is_row) {
    Page* p = page<Page>(in_page);
    auto* rows = p ? p->get_list() : nullptr;
    if (!rows || !rows->data_items()) return nullptr;
    for (const auto& d : *rows->data_items()) {
      if (!d || !in_is_row(*d)) continue;
      auto* row = rows->get_item_using_data(d);
      return row && row->btn_buy() ? &row->btn_buy()->game_obj() : nullptr;
    }
    return nullptr;
  }
  static engine::game_object* product_button(const std::string& in_id) {
    return buy_button<manage::package::part_package>(
        "contents/part_package", [&](const manage::package::item_data& d) { return d.iap_data && d.iap_data->product_id() == in_id; });
  }
  static engine::game_object* star_stone_button(const std::string& in_id) {
    return buy_button<manage::starstone::part_starstone>(
        "contents/part_starstone",
        [&](const manage::starstone::item_data& d) { return d.iap_data && d.iap_data->product_id() == in_id; });
  }
  static engine::game_object* row_button(shop_index in_row) {
    return buy_button<manage::item::part_item>("contents/part_item",
                                               [&](const manage::item::item_data& d) { return d.shop_index == in_row; });
  }
  static std::string toast() {
    auto* n = dynamic_cast<ns_notice::notice*>(popups().get_item(popup_index::NOTICE));
    return n && n->game_obj().active_in_hierarchy() ? n->txt()->get_text() : std::string();
  }
  static engine::game_object* confirm_button() {
    if (!popups().is_show(popup_index::COMMON_CONFIRM_POPUP)) return nullptr;
    engine::transform* ok = popups().get_item(popup_index::COMMON_CONFIRM_POPUP)->game_obj().transform().find("window/btn_confirm");
    return ok ? &ok->game_obj() : nullptr;
  }
  // A step that taps the shop's tab until its page shows (a tap made while a popup above the shop
  // is still closing does not reach it).
  static std::function<bool()> open_tab(const char* in_tab, const char* in_page) {
    return [in_tab, in_page] {
      if (in_shop(in_page)) return true;
      if (engine::game_object* t = in_shop(in_tab)) engine::ui::click(t);
      return false;
    };
  }
  // The purchase count of the row in the SHOP file as it is on disk now; -1 without the file.
  static int count_on_disk(shop_index in_row) {
    const std::string path = ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::SHOP);
    if (!std::filesystem::exists(path)) return -1;
    const auto record =
        serializer::Deserialize<ns_shop::shop_info_mgr::saved_data>(ns_save_data::util_save::read_payload(path));
    if (!record) return -1;
    const auto item = record->get_item(in_row);
    return item ? item->buy_count : 0;
  }
};

TEST_F(ShopScreenRunTest, TheHudOpensTheShopWhereFreeGoodsAndMoneyRowsAreTakenAsTheServerSaysAndTheCountOutlivesAKill) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  const std::int64_t kStones = 1000;
  std::ostringstream first;
  std::int64_t before = -1;
  std::int64_t after_claim = -1;
  std::int64_t keys_before = -1;
  bool claimed = false;
  bool second_refused = false;
  bool freed = false;
  bool claimed_again = false;
  bool bought = false;
  bool money_refused = false;
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          open_contents();
          EXPECT_TRUE(ns_user::user_info_mgr::instance().add_goods(goods::STAR_STONE, kStones, true, "test"));
          EXPECT_FALSE(counts().is_purchased("daily1"));
          return true;
        },
        // The HUD's shop button, then the package tab: the day's free package.
        tap_named("btn_shop"),
        [] { return in_shop("contents/tab/item_package") != nullptr; },
        settle(),
        open_tab("contents/tab/item_package", "contents/part_package"),
        [&] {
          before = amount(goods::STAR_STONE);
          return product_button("daily1") != nullptr;
        },
        tap([] { return product_button("daily1"); }),
        [&] {
          claimed = counts().is_purchased("daily1") && amount(goods::STAR_STONE) == before + 500;
          return claimed;
        },
        // Owned for the rest of the day: its row takes no tap, and a claim forced past the row is
        // refused by the server with nothing paid.
        [&] {
          after_claim = amount(goods::STAR_STONE);
          if (engine::game_object* b = product_button("daily1")) engine::ui::click(b);
          return ns_shop::shop_connect_mgr::instance().purchase_free("daily1");
        },
        [&] {
          if (!popups().is_show(popup_index::RELOGIN)) return false;
          second_refused = amount(goods::STAR_STONE) == after_claim && counts().get_buy_count("daily1") == 1;
          return true;
        },
        // The refusal sends the player through the login again (the stand-in confirms it); the
        // basic-info step reads the one claim back.
        [] { return !in_game(); },
        [] { return in_game(); },
        [&] {
          second_refused = second_refused && counts().get_buy_count("daily1") == 1;
          return true;
        },
        // A goods row: the item tab's dwarf key, through its confirmation.
        tap_named("btn_shop"),
        [] { return in_shop("contents/tab/item_item") != nullptr; },
        settle(),
        open_tab("contents/tab/item_item", "contents/part_item"),
        [&] {
          keys_before = amount(goods::KEY_DUNGEON_DWARF);
          return row_button(shop_index::KEY_DUNGEON_DWARF) != nullptr;
        },
        tap([] { return row_button(shop_index::KEY_DUNGEON_DWARF); }),
        [] { return confirm_button() != nullptr; },
        settle(),
        tap([] { return confirm_button(); }),
        [&] {
          bought = amount(goods::KEY_DUNGEON_DWARF) > keys_before &&
                   ns_shop::shop_info_mgr::instance().get_buy_count(shop_index::KEY_DUNGEON_DWARF) == 1;
          return bought;
        },
        // A product sold for money: the notice, nothing granted.
        open_tab("contents/tab/item_starstone", "contents/part_starstone"),
        tap([] { return star_stone_button("star2x1"); }),
        [] { return toast() == lang_mgr::instance().get_text("SHOP_NOT_AVAILABLE"); },
        [&] {
          money_refused = counts().get_buy_count("star2x1") == 0;
          return true;
        },
        // The server's day ends: the next opening of the shop reads the free package claimable.
        [] {
          popups().hide(popup_index::SHOP_MANAGE, false);
          return true;
        },
        [&] {
          if (popups().is_show(popup_index::SHOP_MANAGE)) return false;
          control("clock offset=86400");
          return true;
        },
        tap_named("btn_shop"),
        [] { return in_shop("contents/tab/item_package") != nullptr; },
        settle(),
        open_tab("contents/tab/item_package", "contents/part_package"),
        [&] {
          freed = !counts().is_purchased("daily1") && product_button("daily1") != nullptr;
          return freed;
        },
        [&] {
          before = amount(goods::STAR_STONE);
          return true;
        },
        tap([] { return product_button("daily1"); }),
        [&] {
          claimed_again = counts().is_purchased("daily1") && amount(goods::STAR_STONE) == before + 500;
          return claimed_again;
        },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  EXPECT_TRUE(claimed) << first.str();
  EXPECT_TRUE(second_refused) << first.str();
  EXPECT_TRUE(bought) << first.str();
  EXPECT_TRUE(money_refused) << first.str();
  EXPECT_TRUE(freed) << first.str();
  EXPECT_TRUE(claimed_again) << first.str();

  // A run that buys a second key and is killed once the count is on disk.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  ASSERT_NO_FATAL_FAILURE(run_until_killed(
      [](engine::app&) {
        script* s = script::add();
        s->steps = {
            [] { return in_game(); },
            [] { return ns_shop::shop_mgr::instance().buy(shop_index::KEY_DUNGEON_DWARF); },
            [] { return false; },  // plays on until killed
        };
      },
      [] { return count_on_disk(shop_index::KEY_DUNGEON_DWARF) == 2; }));

  // The next start reads the count the killed run left, and the day's claim from the server.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  std::ostringstream last;
  int read_back = -1;
  bool daily_owned = false;
  rc = tenthwave::run_game(options(), last, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [&] {
          if (!in_game()) return false;
          read_back = ns_shop::shop_info_mgr::instance().get_buy_count(shop_index::KEY_DUNGEON_DWARF);
          daily_owned = counts().is_purchased("daily1");
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << last.str();
  EXPECT_EQ(read_back, 2) << last.str();
  EXPECT_TRUE(daily_owned) << last.str();
}

}  // namespace
