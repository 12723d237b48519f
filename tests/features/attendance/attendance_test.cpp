// Attendance in the GAME scene as ./play runs it (the shipped tables, the HUD, timers and popups
// live): the refresh answer and what it opens, the take answers and their refusals, a grant
// refused after the server took the day, the automatic refresh's gates, the HUD button and the
// popup's slots. Requests wait in the main client's queue (no transport); the tests answer them
// through the answer handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/features/attendance/attendance_connect_mgr.h"
#include "src/features/attendance/attendance_mgr.h"
#include "src/features/attendance/attendance_reset_time_mgr.h"
#include "src/features/attendance/local_data.h"
#include "src/features/attendance/ui/attendance_manage.h"
#include "src/features/attendance/ui/newbie_page.h"
#include "src/features/attendance/ui/normal_page.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/session.h"
#include "tests/held_requests.h"
#include "tests/model/battle/game_scene_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using namespace ns_attendance;
using items = std::vector<std::string>;
using popup_index = ns_popup::popup_enum::index;
using tab = manage::manage_type;
using slot_state = manage::slot::state;
using goods = ns_goods::goods_enum::goods_type;
using quest = ns_quest::quest_enum::index;

class AttendanceTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(13);
    run(2);
    net_ = hold_player_requests();
    ASSERT_NE(net_, nullptr);
    quest_at(static_cast<int>(quest::ATTENDANCE_VIEW) + 1);
    mgr().event_refresh.add(this, &AttendanceTest::onRefresh);
    mgr().event_reset_time_refresh.add(this, &AttendanceTest::onResetTime);
  }
  void TearDown() override {
    mgr().event_refresh.remove(this, &AttendanceTest::onRefresh);
    mgr().event_reset_time_refresh.remove(this, &AttendanceTest::onResetTime);
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_scene_fixture::TearDown();
  }

  static attendance_mgr& mgr() { return attendance_mgr::instance(); }
  static attendance_connect_mgr& connect() { return attendance_connect_mgr::instance(); }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static manage::attendance_manage* shown_manage() {
    return popups().is_show(popup_index::ATTENDANCE_MANAGE)
               ? dynamic_cast<manage::attendance_manage*>(popups().get_item(popup_index::ATTENDANCE_MANAGE))
               : nullptr;
  }
  static int sent(const std::string& in_name, const lib_network::http_connect_best_abstract* in_client) {
    int n = 0;
    for (const held_request& r : held_requests(in_client)) n += r.name == in_name ? 1 : 0;
    return n;
  }
  static int sent(const std::string& in_name) { return sent(in_name, lib_network::http_connect_best::instance()); }
  static void drop_sent() { lib_network::http_connect_best::instance()->reset(false); }
  // The chain's current quest (the contents gate opens beyond 30).
  static void quest_at(int in_index) {
    ns_quest::quest_info_mgr_saved_data at;
    at.current_index = static_cast<quest>(in_index);
    ASSERT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(at)));
  }
  static items split(const std::string& in_text) {
    items a;
    std::string::size_type from = 0;
    for (;;) {
      const auto at = in_text.find('|', from);
      a.push_back(in_text.substr(from, at == std::string::npos ? std::string::npos : at - from));
      if (at == std::string::npos) return a;
      from = at + 1;
    }
  }
  static void answer_refresh(const std::string& in_text) {
    const items a = split(in_text);
    connect().onRefreshAns(&a);
  }
  // The shipped day 3 row replaced by one paying that reward.
  static void lay_day_3(int in_type, int in_index, std::int64_t in_value) {
    json_data file_row;
    file_row.d = 3;
    file_row.r_t = in_type;
    file_row.r_i = in_index;
    file_row.r_v = in_value;
    auto row = std::make_shared<attendance_data>();
    row->load(file_row);
    ASSERT_TRUE(local_data::instance().add_data(2, row));
    ASSERT_EQ(mgr().get_data_using_day(3), row);
  }
  static std::int64_t stones(goods in_goods) { return ns_user::user_info_mgr::instance().get_goods(in_goods); }
  void close_manage() {
    if (popups().is_show(popup_index::ATTENDANCE_MANAGE)) popups().hide(popup_index::ATTENDANCE_MANAGE, false);
    run(12);
  }

  void onRefresh() { ++refreshes_; }
  void onResetTime(float in_sec) { seconds_.push_back(in_sec); }

  engine::game_object* net_ = nullptr;
  int refreshes_ = 0;
  std::vector<float> seconds_;
};

TEST_F(AttendanceTest, TheRefreshAnswerSetsTheDaysAndOpensThePopupWhereARewardWaits) {
  struct case_row {
    const char* answer;
    int quest;        // the chain's current quest
    bool opens;
    tab on;
    bool refreshed;  // the refresh event without a popup
  };
  const int gate_open = 31;
  const int gate_closed = 20;
  for (const case_row& c : {
           case_row{"x|1|3|0|3600|end|2|1|end", gate_open, true, tab::ATTENDANCE_NORMAL, false},
           case_row{"x|1|3|1|3600|end|2|0|end", gate_open, true, tab::ATTENDANCE_NEWBIE, false},
           case_row{"x|1|3|1|3600|end|2|0|end", gate_closed, false, tab::ATTENDANCE_NORMAL, true},
           case_row{"x|1|3|1|3600|end|2|1|end", gate_open, false, tab::ATTENDANCE_NORMAL, false},
           // A day without a row has nothing to take.
           case_row{"x|1|21|0|3600|end|2|1|end", gate_open, false, tab::ATTENDANCE_NORMAL, false},
           // A refused answer changes nothing.
           case_row{"x|0|3|0|3600|end|2|0|end", gate_open, false, tab::ATTENDANCE_NORMAL, false},
       }) {
    SCOPED_TRACE(c.answer + std::string(" quest ") + std::to_string(c.quest));
    mgr().init();
    quest_at(c.quest);
    refreshes_ = 0;
    drop_sent();
    answer_refresh(c.answer);
    run(3);
    manage::attendance_manage* p = shown_manage();
    ASSERT_EQ(p != nullptr, c.opens);
    if (p) {
      EXPECT_EQ(p->part()->current_type(), c.on);
      // Opened from the answer: no second request.
      EXPECT_EQ(sent(ns_network::packet_enum::ATTENDANCE_REFRESH_REQ), 0);
    }
    EXPECT_EQ(refreshes_ > 0, c.refreshed);
    close_manage();
  }
  // The last successful answer's days and the countdown it started.
  answer_refresh("x|1|3|0|3600|end|2|1|end");
  run(3);
  EXPECT_EQ(mgr().current_day_normal(), 3);
  EXPECT_FALSE(mgr().did_receive_today_normal());
  EXPECT_EQ(mgr().current_day_newbie(), 2);
  EXPECT_TRUE(mgr().did_receive_today_newbie());
  EXPECT_TRUE(attendance_reset_time_mgr::instance().is_playing());
  EXPECT_NEAR(attendance_reset_time_mgr::instance().cooltime_remain_sec(), 3600.0f, 1.0f);
  // An empty newbie block leaves that track as it was; with the popup open only the event.
  refreshes_ = 0;
  answer_refresh("x|1|4|0|60|end|end");
  run(3);
  EXPECT_EQ(mgr().current_day_normal(), 4);
  EXPECT_EQ(mgr().current_day_newbie(), 2);
  EXPECT_GT(refreshes_, 0);
  // No seconds left: the countdown stops, its listeners hear 0 and then -1.
  seconds_.clear();
  answer_refresh("x|1|4|1|0|end|end");
  EXPECT_FALSE(attendance_reset_time_mgr::instance().is_playing());
  EXPECT_EQ(seconds_, (std::vector<float>{0.0f, -1.0f}));
}

TEST_F(AttendanceTest, TakeAnswersGrantOnlyTheReportedDayOnce) {
  lay_day_3(static_cast<int>(ns_reward::reward_enum::type::GOODS), static_cast<int>(goods::STAR_STONE), 250);
  const std::int64_t day_3_pays = 250;
  const goods day_3_goods = goods::STAR_STONE;
  struct case_row {
    const char* answer;
    bool taken_before;
    const char* error;  // the server-error reason, or none
  };
  for (const case_row& c : {case_row{"x|1|3", false, nullptr}, case_row{"x|1|4", false, "attendance_take 2"},
                            case_row{"x|0", false, "attendance_take 1"}, case_row{"x|1|3", true, "attendance_take 3"}}) {
    SCOPED_TRACE(c.answer);
    ns_network::session::instance().reset_for_test();
    mgr().set_current_day_normal(3);
    mgr().set_did_receive_today_normal(c.taken_before);
    const std::int64_t before = stones(day_3_goods);
    const items a = split(c.answer);
    connect().onTakeNormalAns(&a);
    run(3);
    if (c.error) {
      EXPECT_EQ(ns_network::session::instance().last_reason(), c.error);
      EXPECT_EQ(stones(day_3_goods), before);
      EXPECT_EQ(mgr().did_receive_today_normal(), c.taken_before);
      popups().remove_item(popup_index::RELOGIN);
    } else {
      EXPECT_TRUE(ns_network::session::instance().last_reason().empty());
      EXPECT_EQ(stones(day_3_goods), before + day_3_pays);
      EXPECT_TRUE(mgr().did_receive_today_normal());
      EXPECT_GT(refreshes_, 0);
    }
  }
  // The newbie track's own reasons.
  ns_network::session::instance().reset_for_test();
  mgr().set_current_day_newbie(2);
  mgr().set_did_receive_today_newbie(false);
  const items wrong_day = split("x|1|5");
  connect().onTakeNewbieAns(&wrong_day);
  EXPECT_EQ(ns_network::session::instance().last_reason(), "attendance_newbie_take 2");
  popups().remove_item(popup_index::RELOGIN);
}

TEST_F(AttendanceTest, AGrantRefusedAfterTheServerTookTheDayIsLoggedAndTheDayMarkedTaken) {
  // Day 3 pays a reward nobody can hold.
  lay_day_3(static_cast<int>(ns_reward::reward_enum::type::NONE), 0, 1);
  mgr().set_current_day_normal(3);
  mgr().set_did_receive_today_normal(false);
  const items a = split("x|1|3");
  connect().onTakeNormalAns(&a);
  EXPECT_EQ(toast(), text("ERROR_NONE"));
  // Not offered again, and the lost grant is on the server's log.
  EXPECT_TRUE(mgr().did_receive_today_normal());
  EXPECT_TRUE(ns_network::session::instance().last_reason().empty());
  bool logged = false;
  for (const held_request& r : held_requests(lib_network::http_connect_best_direct::instance())) {
    logged = logged || (r.name == ns_network::packet_enum::DEBUG_LOG_REQ &&
                        held_field(r, "str").find("attendance_take refused: day=3") != std::string::npos);
  }
  EXPECT_TRUE(logged);
}

TEST_F(AttendanceTest, TheAutomaticRefreshWaitsForTheQuestAndAUser) {
  drop_sent();
  quest_at(static_cast<int>(quest::ATTENDANCE_VIEW));
  EXPECT_FALSE(connect().refresh(true));
  EXPECT_TRUE(connect().refresh(false));
  EXPECT_FALSE(connect().refresh(false));  // one at a time
  drop_sent();
  // Entering the game scene asks once the quest is done.
  quest_at(static_cast<int>(quest::ATTENDANCE_VIEW) + 1);
  game_event_mgr::instance().dispatch_game_scene_refresh(true);
  EXPECT_EQ(sent(ns_network::packet_enum::ATTENDANCE_REFRESH_REQ), 1);
  drop_sent();
  game_info_mgr::instance().set_uid("");
  EXPECT_FALSE(connect().refresh(false));
  // A newbie take behind the closed contents gate sends nothing.
  game_info_mgr::instance().set_uid("1234567890123456");
  quest_at(20);
  EXPECT_FALSE(connect().take_newbie());
  EXPECT_EQ(sent(ns_network::packet_enum::ATTENDANCE_NEWBIE_TAKE_REQ), 0);
}

TEST_F(AttendanceTest, TheHudButtonOpensTheNormalTabAndItsSlotsFollowTheDay) {
  drop_sent();
  engine::game_object* btn = app_->find("btn_attendance");
  ASSERT_NE(btn, nullptr);
  ASSERT_TRUE(engine::ui::click(btn));
  run(12);
  manage::attendance_manage* p = shown_manage();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->part()->current_type(), tab::ATTENDANCE_NORMAL);
  EXPECT_EQ(sent(ns_network::packet_enum::ATTENDANCE_REFRESH_REQ), 1);
  auto* page = dynamic_cast<manage::normal::part_normal*>(p->part()->get_part(tab::ATTENDANCE_NORMAL));
  ASSERT_NE(page, nullptr);
  manage::normal::list* cells = page->get_list();
  ASSERT_EQ(cells->data_count(), 20);
  const auto state_of = [&](int in_day) {
    const auto& data = (*cells->data_items())[static_cast<std::size_t>(in_day - 1)];
    manage::normal::item* cell = cells->get_item_using_data(data);
    return cell && cell->get_slot() ? cell->get_slot()->current_state() : slot_state::NORMAL;
  };
  // Before any answer every day lies ahead.
  EXPECT_EQ(state_of(1), slot_state::NORMAL);

  // Day 5 to take: the days before are taken, day 5 has the button.
  answer_refresh("x|1|5|0|7200|end|1|1|end");
  run(3);
  EXPECT_EQ(state_of(4), slot_state::RECEIVED);
  EXPECT_EQ(state_of(5), slot_state::RECEIVE_ENABLE);
  EXPECT_EQ(state_of(6), slot_state::NORMAL);
  const auto* day_5 = cells->get_item_using_data((*cells->data_items())[4]);
  ASSERT_NE(day_5, nullptr);
  EXPECT_EQ(day_5->get_slot()->txt_day()->get_text(), "Day 5");
  EXPECT_FALSE(page->txt_help()->game_obj().active_in_hierarchy());
  // Its button sends the take; the answer turns the day taken and shows the time to the next day.
  drop_sent();
  engine::ui::click(&day_5->get_slot()->btn_take()->game_obj());
  run(2);
  EXPECT_EQ(sent(ns_network::packet_enum::ATTENDANCE_TAKE_REQ), 1);
  const items took = split("x|1|5");
  connect().onTakeNormalAns(&took);
  run(3);
  EXPECT_EQ(state_of(5), slot_state::RECEIVED);
  attendance_reset_time_mgr::instance().set_cooltime_remain_sec(7000.0f);
  EXPECT_TRUE(page->txt_help()->game_obj().active_in_hierarchy());
  EXPECT_NE(page->txt_help()->get_text().find("Next rewards in"), std::string::npos);

  // The newbie tab: its seven items from the newbie table.
  p->onClickTab(tab::ATTENDANCE_NEWBIE);
  run(2);
  auto* newbie = dynamic_cast<manage::newbie::part_newbie*>(p->part()->get_part(tab::ATTENDANCE_NEWBIE));
  ASSERT_NE(newbie, nullptr);
  ASSERT_EQ(newbie->get_list()->items.size(), 7u);
  EXPECT_EQ(newbie->get_list()->items[0]->get_slot()->current_state(), slot_state::RECEIVED);
  EXPECT_EQ(newbie->get_list()->items[1]->get_slot()->current_state(), slot_state::NORMAL);
}

}  // namespace
