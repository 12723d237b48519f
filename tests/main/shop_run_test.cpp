// Buying in the game started as ./play starts it, against a server the test runs: a row bought
// with star stones grants its key and is counted, the count reaches the SHOP file by the save
// delay alone while the game runs on, and a new start on the same folder reads it back; a tap on
// a product sold for money shows its notice and grants nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using idx = ns_shop::shop_enum::index;
using goods = ns_goods::goods_enum::goods_type;

class ShopRunTest : public tw_test::live_game_fixture {
 protected:
  ShopRunTest() : live_game_fixture("tw_shop", 300) {}

  static std::int64_t amount(goods in_type) { return ns_user::user_info_mgr::instance().get_goods(in_type); }
  // The purchase count of the row in the SHOP file as it is on disk now; -1 without the file.
  static int count_on_disk(idx in_row) {
    const std::string path = ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::SHOP);
    if (!std::filesystem::exists(path)) return -1;
    const auto record =
        serializer::Deserialize<ns_shop::shop_info_mgr::saved_data>(ns_save_data::util_save::read_payload(path));
    if (!record) return -1;
    const auto item = record->get_item(in_row);
    return item ? item->buy_count : 0;
  }
  static std::string toast() {
    auto* n = dynamic_cast<ns_notice::notice*>(
        ns_popup::popup_mgr::instance().get_item(ns_popup::popup_enum::index::NOTICE));
    return n && n->game_obj().active_in_hierarchy() ? n->txt()->get_text() : std::string();
  }
};

TEST_F(ShopRunTest, ARowBoughtWithGoodsIsCountedOnDiskAndReadBackAndMoneyBuysNothing) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  const std::int64_t price = 100;
  std::ostringstream first;
  std::int64_t stones_after = -1;
  bool on_disk = false;
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          auto& wallet = ns_user::user_info_mgr::instance();
          const auto row = ns_shop::shop_mgr::instance().get_data(idx::KEY_DUNGEON_DWARF);
          EXPECT_NE(row, nullptr);
          if (!row) return true;
          EXPECT_EQ(row->cost, price);
          EXPECT_TRUE(wallet.add_goods(goods::STAR_STONE, std::int64_t{1000}, true, "test"));
          const std::int64_t stones = amount(goods::STAR_STONE);
          const std::int64_t keys = amount(goods::KEY_DUNGEON_DWARF);
          EXPECT_TRUE(ns_shop::shop_mgr::instance().buy(idx::KEY_DUNGEON_DWARF));
          EXPECT_EQ(amount(goods::STAR_STONE), stones - price);
          EXPECT_EQ(amount(goods::KEY_DUNGEON_DWARF), keys + row->value);
          EXPECT_EQ(ns_shop::shop_info_mgr::instance().get_buy_count(idx::KEY_DUNGEON_DWARF), 1);
          stones_after = amount(goods::STAR_STONE);
          return true;
        },
        // The delayed save writes the count while the game runs on.
        [&] { return on_disk = count_on_disk(idx::KEY_DUNGEON_DWARF) == 1; },
        [&] {
          // A product sold for money: its notice, nothing granted or counted.
          EXPECT_FALSE(ns_shop::shop_mgr::instance().claim_product("star2x1"));
          return true;
        },
        [] { return toast() == lang_mgr::instance().get_text("SHOP_NOT_AVAILABLE"); },
        [&] {
          EXPECT_EQ(amount(goods::STAR_STONE), stones_after);
          EXPECT_EQ(ns_shop::iap::iap_info_mgr::instance().get_buy_count("star2x1"), 0);
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  ASSERT_TRUE(on_disk) << first.str();

  // A new start: every singleton as a new process has it, the same files and server.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  ASSERT_EQ(ns_shop::shop_info_mgr::instance().count(), 0);
  std::ostringstream second;
  int read_back = -1;
  rc = tenthwave::run_game(options(), second, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          read_back = ns_shop::shop_info_mgr::instance().get_buy_count(idx::KEY_DUNGEON_DWARF);
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << second.str();
  EXPECT_EQ(read_back, 1) << second.str();
}

}  // namespace
