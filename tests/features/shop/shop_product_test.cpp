// The grant of catalogue products and the way a product tap is handed over: what a confirmed
// product grants and counts, the period products that ask the server instead, the free packages
// claimed through the server, and the real-money products that nothing here can sell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_connect_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"
#include "tests/held_requests.h"
#include "tests/features/shop/shop_popup_fixture.h"
#include "tests/model/player/ui/view_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using goods = ns_goods::goods_enum::goods_type;
using items = std::vector<std::string>;

class shop_product_test : public shop_popup_fixture<view_fixture> {
 protected:
  void SetUp() override {
    shop_popup_fixture::SetUp();
    ASSERT_TRUE(game_mgr::instance().load_json_data());
    net_ = hold_player_requests();
    ASSERT_NE(net_, nullptr);
  }
  void TearDown() override {
    ns_quest::quest_info_mgr::instance().init();
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_info_mgr::instance().init();
    shop_popup_fixture::TearDown();
  }
  static ns_shop::shop_mgr& shop() { return ns_shop::shop_mgr::instance(); }
  static ns_shop::iap::iap_info_mgr& counts() { return ns_shop::iap::iap_info_mgr::instance(); }
  static std::int64_t amount(goods in_type) { return ns_user::user_info_mgr::instance().get_goods(in_type); }
  static std::vector<std::string> sent() {
    std::vector<std::string> out;
    for (const held_request& r : held_requests(lib_network::http_connect_best::instance())) out.push_back(r.name);
    return out;
  }
  static void open_contents() {
    ns_quest::quest_info_mgr_saved_data at;
    at.current_index = static_cast<ns_quest::quest_enum::index>(ns_quest::quest_enum::QUEST_INDEX_CONTENTS_OPEN + 1);
    ASSERT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(at)));
  }

  engine::game_object* net_ = nullptr;
};

TEST_F(shop_product_test, a_confirmed_product_grants_its_rewards_mileage_and_count_and_asks_the_mail_count) {
  ASSERT_TRUE(shop().buy_complete("star2x3"));
  EXPECT_EQ(amount(goods::STAR_STONE), 22000);
  EXPECT_EQ(amount(goods::MILEAGE), 100);
  EXPECT_TRUE(counts().is_purchased("star2x3"));
  const std::string title = ns_shop::iap::iap_data_mgr::instance().get_item("star2x3")->title();
  EXPECT_EQ(common_body(), lang_mgr::fill_placeholders(text("BUY_NOTICE"), {"", title}));
  EXPECT_EQ(sent(), std::vector<std::string>{"message_box_count_get_req"});
  // Nothing limits a plain bundle: each grant counts.
  ASSERT_TRUE(shop().buy_complete("star3"));
  ASSERT_TRUE(shop().buy_complete("star3"));
  EXPECT_EQ(counts().get_buy_count("star3"), 2);
  // A free package carries no mileage.
  ASSERT_TRUE(shop().buy_complete("daily1"));
  EXPECT_EQ(amount(goods::STAR_STONE), 22000 + 2 * 11000 + 500);
  EXPECT_EQ(amount(goods::MILEAGE), 300);
  EXPECT_TRUE(counts().is_purchased("daily1"));
}

TEST_F(shop_product_test, a_period_product_grants_nothing_itself_and_asks_for_the_period_records) {
  ASSERT_TRUE(shop().buy_complete("period_dwarf"));
  for (goods g : {goods::STAR_STONE, goods::KEY_DUNGEON_DWARF, goods::KEY_DUNGEON_FLAME}) {
    EXPECT_EQ(amount(g), 0) << static_cast<int>(g);
  }
  EXPECT_EQ(amount(goods::MILEAGE), 100);
  EXPECT_EQ(counts().get_buy_count("period_dwarf"), 1);
  // Owned once the period records name it, not by its count.
  EXPECT_FALSE(counts().is_purchased("period_dwarf"));
  const std::vector<std::string> asked = sent();
  EXPECT_NE(std::find(asked.begin(), asked.end(), "goods_period_refresh_req"), asked.end());
}

TEST_F(shop_product_test, a_product_the_catalogue_lacks_is_a_server_error_and_grants_nothing) {
  EXPECT_FALSE(shop().buy_complete("star9"));
  EXPECT_TRUE(ns_network::session::instance().need_relogin());
  EXPECT_EQ(ns_network::session::instance().last_reason(), "buy_complete fail. product_id star9");
  EXPECT_EQ(counts().index_list(), std::vector<std::string>{});
  EXPECT_EQ(amount(goods::MILEAGE), 0);
}

// Every product but the free packages is sold for money, which this build cannot take.
TEST_F(shop_product_test, a_tap_on_a_real_money_product_shows_the_notice_and_grants_nothing) {
  open_contents();
  for (const char* id : {"star2x1", "star1", "daily2", "ad_free", "grow_pass3", "period_flame"}) {
    SCOPED_TRACE(id);
    clear_toast();
    EXPECT_FALSE(shop().claim_product(id));
    EXPECT_EQ(toast(), text("SHOP_NOT_AVAILABLE"));
    EXPECT_EQ(counts().get_buy_count(id), 0);
  }
  EXPECT_EQ(amount(goods::STAR_STONE), 0);
  EXPECT_EQ(amount(goods::MILEAGE), 0);
  EXPECT_EQ(sent(), std::vector<std::string>{});
  for (const char* id : {"", "star9"}) EXPECT_FALSE(shop().claim_product(id)) << id;
}

TEST_F(shop_product_test, a_period_product_waits_for_the_contents_and_a_free_one_for_the_server) {
  // Before the quest chain opens the contents, the gate's notice and nothing sent.
  EXPECT_FALSE(shop().claim_product("period_flame"));
  EXPECT_NE(toast(), text("SHOP_NOT_AVAILABLE"));
  EXPECT_NE(toast(), "");
  EXPECT_EQ(sent(), std::vector<std::string>{});

  open_contents();
  ASSERT_TRUE(shop().claim_product("weekly1"));
  EXPECT_EQ(sent(), std::vector<std::string>{"purchase_free_req"});
  EXPECT_EQ(amount(goods::STAR_STONE), 0);
  // The server's answer is the purchase that the grant follows.
  const items answer{"", "1", "weekly1"};
  ns_shop::shop_connect_mgr::instance().onPurchaseFreeAns(&answer);
  EXPECT_EQ(amount(goods::STAR_STONE), 1000);
  EXPECT_TRUE(counts().is_purchased("weekly1"));
}

}  // namespace
