// The shop's purchase record in the game started as ./play starts it, against a server the test
// runs: a free package claimed past the contents gate pays its star stones and reads owned, the
// server's clock past its day boundary frees it again, and the next start's basic-info step reads
// the record back (a purchase seeded on the server among it).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "src/features/quest/quest_info_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_connect_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using goods = ns_goods::goods_enum::goods_type;

class ShopRecordRunTest : public tw_test::live_server_fixture {
 protected:
  ShopRecordRunTest() : live_server_fixture("tw_shop_record", 300) {}

  void SetUp() override {
    live_server_fixture::SetUp();
    tenthwave::composition_root::reset_state();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }
  void TearDown() override {
    live_server_fixture::TearDown();
    tenthwave::composition_root::reset_state();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }
  static ns_shop::iap::iap_info_mgr& counts() { return ns_shop::iap::iap_info_mgr::instance(); }
  static ns_shop::shop_connect_mgr& connect() { return ns_shop::shop_connect_mgr::instance(); }
  static std::int64_t stones() { return ns_user::user_info_mgr::instance().get_goods(goods::STAR_STONE); }
  // The quest chain past its contents gate (what a player who cleared it has).
  static void open_contents() {
    ns_quest::quest_info_mgr_saved_data at;
    at.current_index = static_cast<ns_quest::quest_enum::index>(31);
    EXPECT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(at)));
  }
};

TEST_F(ShopRecordRunTest, AFreeClaimIsOwnedUntilTheServersDayEndsAndTheNextLoginReadsTheRecord) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  std::ostringstream first;
  std::string uid;
  std::int64_t before = -1;
  bool claimed = false;
  bool freed = false;
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          uid = game_info_mgr::instance().uid();
          EXPECT_FALSE(counts().is_purchased("daily1"));
          open_contents();
          before = stones();
          return connect().purchase_free("daily1");
        },
        [&] {
          claimed = counts().is_purchased("daily1") && stones() == before + 500;
          return claimed;
        },
        [&] {
          // The server's day ends; a purchase of a bundle's double is seeded for the next start.
          control("clock offset=86400");
          control("purchase_record uid=" + uid + " product=star2x1");
          return connect().purchase_info_get();
        },
        [&] {
          freed = !counts().is_purchased("daily1") && counts().is_purchased("star2x1");
          return freed;
        },
        // Claimed again in the new day.
        [] { return connect().purchase_free("daily1"); },
        [] { return counts().is_purchased("daily1"); },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  ASSERT_TRUE(claimed) << first.str();
  ASSERT_TRUE(freed) << first.str();

  // The next start reads the record in its basic-info step, before the campaign.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  std::ostringstream second;
  bool read_back = false;
  rc = tenthwave::run_game(options(), second, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [&] {
          if (!in_game()) return false;
          read_back = counts().is_purchased("daily1") && counts().get_buy_count("star2x1") == 1;
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << second.str();
  EXPECT_TRUE(read_back) << second.str();
  EXPECT_NE(second.str().find("BASIC_INFO_GET 85"), std::string::npos) << second.str();
}

}  // namespace
