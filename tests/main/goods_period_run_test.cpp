// The period products in the game started as ./play starts it, against a server the test runs:
// entering the campaign asks for the running periods; a period the server booked is reported
// delivered at the next refresh, which asks for the mail count and opens its overview with the
// countdown running; the product then counts as owned, and closing the overview stops the
// countdown.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "src/features/goods_period/goods_period_connect_mgr.h"
#include "src/features/goods_period/goods_period_info_mgr.h"
#include "src/features/goods_period/goods_period_mgr.h"
#include "src/features/goods_period/goods_period_reset_time_mgr.h"
#include "src/features/message_box/message_box_info_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using index = ns_popup::popup_enum::index;

struct refresh_counter {
  void onRefresh() { ++count; }
  int count = 0;
};

class GoodsPeriodRunTest : public tw_test::live_game_fixture {
 protected:
  GoodsPeriodRunTest() : live_game_fixture("tw_goods_period", 300) {}
};

TEST_F(GoodsPeriodRunTest, ABookedPeriodIsDeliveredWithItsOverviewAndOwned) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  using ns_goods_period::goods_period_enum;
  std::ostringstream out;
  refresh_counter refreshes;
  bool opened = false;
  bool stopped = false;
  const int rc = tenthwave::run_game(options(), out, [&](engine::app&) {
    ns_goods_period::goods_period_mgr::instance().event_refresh.add(&refreshes, &refresh_counter::onRefresh);
    script* s = script::add();
    s->steps = {
        // The campaign's entry asked, and the server answered: nothing runs yet.
        [&] { return in_game() && refreshes.count >= 1; },
        [&] {
          EXPECT_EQ(ns_goods_period::goods_period_info_mgr::instance().count(), 0);
          control("period_record uid=" + game_info_mgr::instance().uid() + " type=1 days=30");
          return ns_goods_period::goods_period_connect_mgr::instance().refresh();
        },
        [&] {
          opened = ns_popup::popup_mgr::instance().is_show(index::GOODS_PERIOD_OVERVIEW_DWARF);
          return opened;
        },
        [&] {
          const auto record =
              ns_goods_period::goods_period_info_mgr::instance().get_item(goods_period_enum::type::TYPE_1);
          EXPECT_TRUE(record && record->current_day() == 1 && record->max_day() == 30);
          EXPECT_TRUE(ns_shop::iap::iap_info_mgr::instance().is_purchased("period_dwarf"));
          EXPECT_TRUE(ns_goods_period::goods_period_reset_time_mgr::instance().is_playing());
          return true;
        },
        // The day's rewards are in the mailbox: the count asked again reads them.
        [] { return ns_message_box::message_box_info_mgr::instance().alarm_count() >= 4; },
        [] { return ns_popup::popup_mgr::instance().hide(index::GOODS_PERIOD_OVERVIEW_DWARF, false); },
        [&] {
          stopped = !ns_popup::popup_mgr::instance().is_show(index::GOODS_PERIOD_OVERVIEW_DWARF) &&
                    !ns_goods_period::goods_period_reset_time_mgr::instance().is_playing();
          return stopped;
        },
    };
  });
  ns_goods_period::goods_period_mgr::instance().event_refresh.remove(&refreshes, &refresh_counter::onRefresh);
  ASSERT_EQ(rc, 0) << out.str();
  EXPECT_TRUE(opened) << out.str();
  EXPECT_TRUE(stopped) << out.str();
}

}  // namespace
