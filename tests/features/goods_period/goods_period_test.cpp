// The period products: the records' rule, the refresh request and its answer (the records kept
// until a successful answer replaces them whole, the sections' rows, the delivery flag, the reset
// row), the ownership of a period product, the overview popups with their texts, the refresh on
// entering the game scene, and the countdown that runs only while an overview is open and asks
// again at its end. Requests wait in the main client's queue (no transport); the tests answer
// them through the answer handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/features/goods_period/goods_period_connect_mgr.h"
#include "src/features/goods_period/goods_period_info_mgr.h"
#include "src/features/goods_period/goods_period_mgr.h"
#include "src/features/goods_period/goods_period_reset_time_mgr.h"
#include "src/features/goods_period/ui/goods_period_overview.h"
#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/features/message_box/message_box_info_mgr.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/http_connect_best_direct.h"
#include "src/services/net/ip_info_mgr.h"
#include "src/services/net/session.h"
#include "tests/held_requests.h"
#include "tests/model/player/ui/view_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using namespace ns_goods_period;
using items = std::vector<std::string>;
using type = goods_period_enum::type;

class goods_period_test : public view_fixture {
 protected:
  void SetUp() override {
    view_fixture::SetUp();
    net_ = hold_player_requests();
    ASSERT_NE(net_, nullptr);
    records().reset();
    mgr().event_refresh.add(this, &goods_period_test::onRefresh);
    mgr().event_reset_time_refresh.add(this, &goods_period_test::onResetTime);
  }
  void TearDown() override {
    mgr().event_refresh.remove(this, &goods_period_test::onRefresh);
    mgr().event_reset_time_refresh.remove(this, &goods_period_test::onResetTime);
    records().reset();
    countdown().stop_timer();
    ns_message_box::message_box_connect_mgr::instance().init();
    ns_message_box::message_box_info_mgr::instance().init();
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_info_mgr::instance().init();
    view_fixture::TearDown();
  }

  static goods_period_info_mgr& records() { return goods_period_info_mgr::instance(); }
  static goods_period_mgr& mgr() { return goods_period_mgr::instance(); }
  static goods_period_connect_mgr& connect() { return goods_period_connect_mgr::instance(); }
  static goods_period_reset_time_mgr& countdown() { return goods_period_reset_time_mgr::instance(); }
  static std::vector<held_request> sent(const std::string& in_name) {
    std::vector<held_request> out;
    for (auto& r : held_requests(lib_network::http_connect_best::instance())) {
      if (r.name == in_name) out.push_back(r);
    }
    return out;
  }
  static void drop_sent() { lib_network::http_connect_best::instance()->reset(false); }
  // A successful answer of these two sections' rows and the reset row.
  static void answer(const items& in_a, const items& in_b, const items& in_reset = {"600"}) {
    items a{"", "1"};
    for (const items* section : {&in_a, &in_b, &in_reset}) {
      a.insert(a.end(), section->begin(), section->end());
      a.push_back("end");
    }
    connect().onRefreshAns(&a);
  }
  static std::vector<type> running() { return records().index_list(); }
  static overview::goods_period_overview* overview(index in_index) {
    return popups().is_show(in_index) ? held<overview::goods_period_overview>(in_index) : nullptr;
  }
  // The rewards' texts one a line, as the overview lists them.
  static std::string lines(const ns_shop::iap::iap_data::reward_list& in_rewards) {
    std::string out;
    for (const auto& r : in_rewards)
      out += (out.empty() ? "" : "\n") + ns_reward::reward_mgr::instance().str_reward(r.get(), true);
    return out;
  }

  void onRefresh() { ++refreshes_; }
  void onResetTime(float in_sec) { seconds_.push_back(in_sec); }

  engine::game_object* net_ = nullptr;
  int refreshes_ = 0;
  std::vector<float> seconds_;
};

TEST_F(goods_period_test, a_record_needs_a_kind_a_day_within_a_length_and_no_record_of_its_kind) {
  struct row {
    type kind;
    int day;
    int max;
    bool added;
  };
  for (const row& r : {row{type::NONE, 1, 5, false}, row{type::TYPE_1, 0, 5, false}, row{type::TYPE_1, 1, 0, false},
                       row{type::TYPE_1, 6, 5, false}, row{type::TYPE_1, -1, -1, false}, row{type::TYPE_1, 5, 5, true},
                       row{type::TYPE_1, 1, 5, false} /* a second of the kind */, row{type::TYPE_2, 1, 1, true}}) {
    EXPECT_EQ(records().load_from_server(r.kind, r.day, r.max), r.added) << r.day << "/" << r.max;
  }
  EXPECT_EQ(running(), (std::vector<type>{type::TYPE_1, type::TYPE_2}));
  EXPECT_EQ(records().get_item(type::TYPE_1)->current_day(), 5);
  EXPECT_EQ(records().get_item(type::NONE), nullptr);
}

TEST_F(goods_period_test, the_records_stand_until_a_successful_answer_replaces_them_whole) {
  answer({"0", "1", "3", "30"}, {"0", "2", "1", "30"});
  ASSERT_EQ(running(), (std::vector<type>{type::TYPE_1, type::TYPE_2}));
  seconds_.clear();

  ASSERT_TRUE(connect().refresh());
  const auto asked = sent(goods_period_connect_mgr::GOODS_PERIOD_REFRESH);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(held_field(asked[0], "uid"), "1234567890123456");
  EXPECT_EQ(held_field(asked[0], "db_idx"), "0");
  EXPECT_FALSE(connect().refresh());  // one at a time
  // Waiting for the answer, the products still count as running.
  EXPECT_EQ(running().size(), 2u);

  // A refused or missing answer goes to the relogin path and keeps them.
  for (const items& bad : {items{"", "0", "end", "end", "600", "end"}, items{""}}) {
    connect().onRefreshAns(&bad);
  }
  connect().onRefreshAns(nullptr);
  EXPECT_TRUE(ns_network::session::instance().need_relogin());
  ns_popup::popup_mgr::instance().remove_item(index::RELOGIN);
  EXPECT_EQ(running().size(), 2u);
  EXPECT_TRUE(seconds_.empty());
  frames(2);
  EXPECT_EQ(refreshes_, 1);  // the first answer's

  // One product ended: the next answer's records replace both.
  answer({"0", "1", "4", "30"}, {});
  EXPECT_EQ(running(), (std::vector<type>{type::TYPE_1}));
  EXPECT_EQ(records().get_item(type::TYPE_1)->current_day(), 4);
  answer({}, {});
  EXPECT_TRUE(running().empty());
  frames(2);
  EXPECT_EQ(refreshes_, 2);  // one a frame
}

TEST_F(goods_period_test, a_section_stands_for_its_first_row_of_a_kind_and_a_refused_row_ends_it) {
  // Section A: a row of kind 0 passed over, the dwarf row used, a later row ignored. Section B: an
  // impossible day adds nothing, and the row after it is not read.
  answer({"0", "0", "1", "1", "0", "1", "2", "7", "0", "2", "1", "7"}, {"0", "2", "9", "7", "0", "2", "1", "7"});
  EXPECT_EQ(running(), (std::vector<type>{type::TYPE_1}));
  EXPECT_EQ(records().get_item(type::TYPE_1)->max_day(), 7);
  // A row that is not numbers reads -1 and adds nothing; the sections after it are still read.
  answer({"x", "1", "y", "7"}, {"0", "1", "1", "7"}, {"90"});
  EXPECT_EQ(running(), (std::vector<type>{type::TYPE_1}));
  EXPECT_EQ(records().get_item(type::TYPE_1)->current_day(), 1);
  EXPECT_EQ(seconds_.back(), 90.0f);
}

TEST_F(goods_period_test, a_delivery_asks_for_the_mail_count_and_the_reset_row_sets_the_countdown) {
  answer({"0", "1", "2", "30"}, {}, {"3600"});
  EXPECT_TRUE(sent(ns_message_box::message_box_connect_mgr::COUNT_GET).empty());
  // The seconds are told at once; with no overview open nothing counts down.
  EXPECT_EQ(seconds_, (std::vector<float>{3600.0f}));
  EXPECT_EQ(countdown().cooltime_remain_sec(), 3600.0f);
  EXPECT_FALSE(countdown().is_playing());

  answer({}, {"1", "2", "1", "30"}, {});
  EXPECT_EQ(sent(ns_message_box::message_box_connect_mgr::COUNT_GET).size(), 1u);
  // No reset row: the countdown keeps its seconds.
  EXPECT_EQ(countdown().cooltime_remain_sec(), 3600.0f);
  EXPECT_EQ(seconds_.size(), 1u);
}

TEST_F(goods_period_test, entering_the_game_scene_and_the_countdowns_end_ask_again) {
  game_event_mgr::instance().dispatch_game_scene_refresh(false);
  EXPECT_TRUE(sent(goods_period_connect_mgr::GOODS_PERIOD_REFRESH).empty());
  game_event_mgr::instance().dispatch_game_scene_refresh(true);
  EXPECT_EQ(sent(goods_period_connect_mgr::GOODS_PERIOD_REFRESH).size(), 1u);
  drop_sent();

  countdown().set_cooltime_remain_sec(2.0f);
  ASSERT_TRUE(countdown().check_start_timer());
  frames(20, 0.25f);
  EXPECT_FALSE(countdown().is_playing());
  EXPECT_EQ(sent(goods_period_connect_mgr::GOODS_PERIOD_REFRESH).size(), 1u);
  // It told the seconds as they went.
  ASSERT_GE(seconds_.size(), 2u);
  EXPECT_EQ(seconds_.front(), 2.0f);
}

TEST_F(goods_period_test, a_delivery_on_day_1_opens_the_overview_with_the_first_days_rewards_and_runs_the_countdown) {
  answer({}, {"1", "2", "1", "30"}, {"7200"});
  EXPECT_EQ(sent(ns_message_box::message_box_connect_mgr::COUNT_GET).size(), 1u);
  settle();
  auto* flame = overview(index::GOODS_PERIOD_OVERVIEW_FLAME);
  ASSERT_NE(flame, nullptr);
  EXPECT_FALSE(popups().is_show(index::GOODS_PERIOD_OVERVIEW_DWARF));
  const auto product = ns_shop::iap::iap_data_mgr::instance().get_item("period_flame");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(flame->txt_title()->get_text(), product->title());
  EXPECT_EQ(flame->txt_day()->get_text(), lang_mgr::fill_placeholders(text("PERIOD_DAY"), {"1"}) + "(1/30)");
  const std::string daily = lines(product->reward_items());
  EXPECT_EQ(flame->txt_desc()->get_text(), daily + "\n" + lines(product->direct_reward_items()));
  // Opened on the server's report: no second refresh, the countdown runs and shows its time.
  EXPECT_TRUE(sent(goods_period_connect_mgr::GOODS_PERIOD_REFRESH).empty());
  EXPECT_TRUE(countdown().is_playing());
  frames(5, 0.25f);
  EXPECT_TRUE(flame->txt_help1()->game_obj().active_self());
  EXPECT_NE(flame->txt_help1()->get_text().find("1:59:"), std::string::npos) << flame->txt_help1()->get_text();

  // A later day lists the daily rewards alone; a reset time of 0 stops the countdown and hides it.
  answer({}, {"0", "2", "2", "30"}, {"0"});
  settle();
  EXPECT_FALSE(countdown().is_playing());
  EXPECT_FALSE(flame->txt_help1()->game_obj().active_self());
  mgr().show_overview(type::TYPE_2, true);
  settle();
  EXPECT_EQ(overview(index::GOODS_PERIOD_OVERVIEW_FLAME)->txt_desc()->get_text(), daily);
}

TEST_F(goods_period_test, the_countdown_runs_while_an_overview_is_open_and_its_end_asks_once) {
  answer({"0", "1", "3", "30"}, {"0", "2", "5", "30"}, {"3600"});
  // Opened by the player: it asks again, and that answer starts the countdown.
  ASSERT_TRUE(mgr().show_overview(type::TYPE_1, false));
  settle();
  ASSERT_NE(overview(index::GOODS_PERIOD_OVERVIEW_DWARF), nullptr);
  EXPECT_EQ(sent(goods_period_connect_mgr::GOODS_PERIOD_REFRESH).size(), 1u);
  EXPECT_FALSE(countdown().is_playing());
  drop_sent();
  answer({"0", "1", "3", "30"}, {"0", "2", "5", "30"}, {"3600"});
  EXPECT_TRUE(countdown().is_playing());

  // Closing one of two keeps it running; closing the last stops it.
  ASSERT_TRUE(mgr().show_overview(type::TYPE_2, true));
  settle();
  ASSERT_NE(overview(index::GOODS_PERIOD_OVERVIEW_FLAME), nullptr);
  popups().hide(index::GOODS_PERIOD_OVERVIEW_DWARF, false);
  frames(2);
  EXPECT_TRUE(countdown().is_playing());
  popups().hide(index::GOODS_PERIOD_OVERVIEW_FLAME, false);
  frames(2);
  EXPECT_FALSE(countdown().is_playing());

  // Reaching 0 with an overview open sends exactly one refresh.
  answer({"0", "1", "3", "30"}, {}, {"2"});
  ASSERT_TRUE(mgr().show_overview(type::TYPE_1, true));
  settle();
  ASSERT_TRUE(countdown().is_playing());
  frames(20, 0.25f);
  EXPECT_FALSE(countdown().is_playing());
  EXPECT_EQ(sent(goods_period_connect_mgr::GOODS_PERIOD_REFRESH).size(), 1u);
}

TEST_F(goods_period_test, an_overview_is_refused_without_its_parameters_a_record_or_a_kind) {
  EXPECT_FALSE(mgr().show_overview(type::NONE, true));
  ASSERT_TRUE(mgr().show_overview(type::TYPE_1, true));  // no record
  settle();
  EXPECT_FALSE(popups().is_show(index::GOODS_PERIOD_OVERVIEW_DWARF));
  answer({"0", "1", "3", "30"}, {});
  {
    tw_test::expect_error e("the parameter list holds no");
    ASSERT_TRUE(popups().show(index::GOODS_PERIOD_OVERVIEW_DWARF, util_mgr::instance().make_obj_list(1, true)));
    settle();
  }
  EXPECT_FALSE(popups().is_show(index::GOODS_PERIOD_OVERVIEW_DWARF));
}

TEST_F(goods_period_test, a_period_product_is_owned_while_its_record_stands) {
  ns_shop::iap::iap_info_mgr& counts = ns_shop::iap::iap_info_mgr::instance();
  EXPECT_FALSE(counts.is_purchased("period_dwarf"));
  answer({"0", "1", "3", "30"}, {});
  EXPECT_TRUE(counts.is_purchased("period_dwarf"));
  EXPECT_FALSE(counts.is_purchased("period_flame"));
  const items refused{"", "0"};
  connect().onRefreshAns(&refused);
  ns_popup::popup_mgr::instance().remove_item(index::RELOGIN);
  EXPECT_TRUE(counts.is_purchased("period_dwarf"));
  answer({}, {});
  EXPECT_FALSE(counts.is_purchased("period_dwarf"));
}

}  // namespace
