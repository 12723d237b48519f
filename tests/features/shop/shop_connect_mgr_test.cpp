// The purchase record's request and answer (reset times, counts replaced whole, the shop's
// countdowns started only while it is open, a countdown's end asking again), the basic-info count
// it takes part in, and the free claim with its grant. Requests wait in the main client's queue
// (no transport); the tests answer them through the answer handlers.
#include "src/features/shop/shop_connect_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/features/quest/quest_info_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_reset_time_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/ip_info_mgr.h"
#include "src/services/net/session.h"
#include "tests/held_requests.h"
#include "tests/model/player/ui/view_fixture.h"

namespace {

using items = std::vector<std::string>;
using ns_shop::shop_connect_mgr;
constexpr const char* INFO = "purchase_info_get_req";
constexpr const char* FREE = "purchase_free_req";

class shop_connect_mgr_test : public view_fixture {
 public:
  void onDaily(float in_remain) { daily_.push_back(in_remain); }
  void onBasicInfo() { ++basic_info_done_; }

 protected:
  void SetUp() override {
    view_fixture::SetUp();
    lib_network::http_connect_best_abstract::set_transport(nullptr);
    net_ = engine::game_object::create("net");
    net_->add_component<lib_network::http_connect_best>();
    auto& ips = lib_network::ip_info_mgr::instance();
    ips.reset();
    ips.add_main_ip("http://127.0.0.1:9");
    ASSERT_TRUE(ips.refresh());
    game_info_mgr::instance().set_uid("1234567890123456");
    ns_network::session::instance().set_db_index(0);
    ns_network::session::instance().set_access_token(std::string(64, 'a'));
    add_test_template(index::SHOP_MANAGE);
    countdowns().event_refresh_daily.add(this, &shop_connect_mgr_test::onDaily);
  }
  void TearDown() override {
    countdowns().event_refresh_daily.remove(this, &shop_connect_mgr_test::onDaily);
    ns_popup::popup_mgr::instance().remove_item(index::RELOGIN);
    ns_quest::quest_info_mgr::instance().init();
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_info_mgr::instance().init();
    view_fixture::TearDown();
  }
  static shop_connect_mgr& connect() { return shop_connect_mgr::instance(); }
  static ns_shop::shop_reset_time_mgr& countdowns() { return ns_shop::shop_reset_time_mgr::instance(); }
  static ns_shop::iap::iap_info_mgr& counts() { return ns_shop::iap::iap_info_mgr::instance(); }
  static std::vector<held_request> sent(const std::string& in_name) {
    std::vector<held_request> out;
    for (auto& r : held_requests(lib_network::http_connect_best::instance())) {
      if (r.name == in_name) out.push_back(r);
    }
    return out;
  }
  static void drop_sent() { lib_network::http_connect_best::instance()->reset(false); }
  static void past_quest(int in_current) {
    ns_quest::quest_info_mgr_saved_data at;
    at.current_index = static_cast<ns_quest::quest_enum::index>(in_current);
    ASSERT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(at)));
  }
  static void info_answer(const items& in_items) { connect().onPurchaseInfoGetAns(&in_items); }
  static std::vector<float> remaining() {
    return {countdowns().remain_sec_daily(), countdowns().remain_sec_weekly(), countdowns().remain_sec_monthly()};
  }
  bool veiled() { return canvas().indicator() && canvas().indicator()->is_visible(); }

  engine::game_object* net_ = nullptr;
  std::vector<float> daily_;
  int basic_info_done_ = 0;
};

TEST_F(shop_connect_mgr_test, the_record_answer_sets_the_resets_and_replaces_the_counts_whole) {
  info_answer({"", "1", "100", "200", "300", "end", "daily1", "1", "star2x3", "2", "end"});
  EXPECT_EQ(remaining(), (std::vector<float>{100, 200, 300}));
  EXPECT_TRUE(counts().is_purchased("daily1"));
  EXPECT_EQ(counts().get_buy_count("star2x3"), 2);
  // Without the shop open nothing counts down.
  EXPECT_FALSE(countdowns().item_daily()->is_playing());

  // An empty reset block keeps the times; rows the catalogue lacks or with bad counts are skipped,
  // and a product the answer no longer lists is no longer owned.
  info_answer({"", "1", "end", "star2x3", "1", "star9", "1", "star1", "-4", "star2", "many", "star2x3", "3", "end"});
  EXPECT_EQ(remaining(), (std::vector<float>{100, 200, 300}));
  EXPECT_FALSE(counts().is_purchased("daily1"));
  EXPECT_EQ(counts().index_list(), (std::vector<std::string>{"star2x3"}));
  EXPECT_EQ(counts().get_buy_count("star2x3"), 3);

  // A refused answer is the relogin path and changes nothing.
  info_answer({"", "0", "5", "5", "5", "end", "end"});
  EXPECT_TRUE(ns_network::session::instance().need_relogin());
  EXPECT_EQ(ns_network::session::instance().last_reason(), "onPurchaseInfoGetAns");
  EXPECT_EQ(remaining(), (std::vector<float>{100, 200, 300}));
  EXPECT_EQ(counts().get_buy_count("star2x3"), 3);
}

TEST_F(shop_connect_mgr_test, with_the_shop_open_the_countdowns_tick_and_their_end_asks_again) {
  open(index::SHOP_MANAGE);
  info_answer({"", "1", "3", "0", "300", "end", "end"});
  EXPECT_TRUE(countdowns().item_daily()->is_playing());
  // A reset of 0 s stops that countdown instead of asking.
  EXPECT_FALSE(countdowns().item_weekly()->is_playing());
  EXPECT_EQ(countdowns().remain_sec_weekly(), -1.0f);
  EXPECT_TRUE(countdowns().item_monthly()->is_playing());
  daily_.clear();
  app_->run_seconds(1.05);
  EXPECT_EQ(daily_, (std::vector<float>{2}));
  EXPECT_TRUE(sent(INFO).empty());
  app_->run_seconds(2.1);
  ASSERT_EQ(sent(INFO).size(), 1u);
  EXPECT_EQ(held_field(sent(INFO)[0], "uid"), "1234567890123456");
  EXPECT_EQ(held_field(sent(INFO)[0], "db_idx"), "0");
  countdowns().stop_timer();
}

TEST_F(shop_connect_mgr_test, only_a_queued_record_request_is_awaited_by_the_basic_info_step) {
  auto& session = ns_network::session::instance();
  session.event_basic_info_get_succ.add(this, &shop_connect_mgr_test::onBasicInfo);
  ASSERT_TRUE(session.reset_basic_info());
  EXPECT_TRUE(connect().purchase_info_get());
  // The second is refused while the first is queued: it must not be waited for.
  EXPECT_FALSE(connect().purchase_info_get());
  EXPECT_EQ(session.basic_info_count(), 1);
  info_answer({"", "1", "end", "end"});
  EXPECT_EQ(session.basic_info_count(), 0);
  EXPECT_EQ(basic_info_done_, 1);
  session.event_basic_info_get_succ.remove(this, &shop_connect_mgr_test::onBasicInfo);
  // Without a player there is nothing to ask.
  drop_sent();
  game_info_mgr::instance().set_uid("");
  EXPECT_FALSE(connect().purchase_info_get());
  EXPECT_EQ(session.basic_info_count(), 0);
}

TEST_F(shop_connect_mgr_test, a_free_claim_past_the_contents_gate_grants_what_the_server_names) {
  using goods = ns_goods::goods_enum::goods_type;
  auto& wallet = ns_user::user_info_mgr::instance();
  // The contents gate closed: nothing sent (the gate tells the player itself).
  EXPECT_FALSE(connect().purchase_free("weekly1"));
  EXPECT_TRUE(sent(FREE).empty());
  past_quest(31);
  EXPECT_FALSE(connect().purchase_free("daily2"));  // not a free product
  EXPECT_TRUE(sent(FREE).empty());

  ASSERT_TRUE(connect().purchase_free("daily1"));
  ASSERT_EQ(sent(FREE).size(), 1u);
  EXPECT_EQ(held_field(sent(FREE)[0], "product_id"), "daily1");
  EXPECT_EQ(held_field(sent(FREE)[0], "db_idx"), "0");
  EXPECT_TRUE(veiled());
  // A second claim while the first is queued is refused and leaves the first one's veil.
  EXPECT_FALSE(connect().purchase_free("weekly1"));
  EXPECT_TRUE(veiled());

  const std::int64_t before = wallet.get_goods(goods::STAR_STONE);
  const items granted{"", "1", "daily1"};
  connect().onPurchaseFreeAns(&granted);
  EXPECT_FALSE(veiled());
  EXPECT_EQ(wallet.get_goods(goods::STAR_STONE), before + 500);
  EXPECT_TRUE(counts().is_purchased("daily1"));

  // The server naming a product that is not free, or refusing, grants nothing.
  for (const items& answer : {items{"", "1", "daily2"}, items{"", "-3"}}) {
    connect().onPurchaseFreeAns(&answer);
    EXPECT_TRUE(ns_network::session::instance().need_relogin());
    EXPECT_EQ(wallet.get_goods(goods::STAR_STONE), before + 500);
    EXPECT_EQ(counts().get_buy_count("daily2"), 0);
    ns_popup::popup_mgr::instance().remove_item(index::RELOGIN);
  }
  EXPECT_EQ(ns_network::session::instance().last_reason(), "onPurchaseFreeAns");
}

}  // namespace
