// Attendance in the game started as ./play starts it, against a server the test runs: a player
// past the quest that opens attendance enters the game, the attendance popup opens by itself on
// the day the server reports and the headless stand-in takes it with the day's button; the
// server's clock moved a day on, the next start opens it again on day 2, whose take pays day 2's
// row once.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "src/features/attendance/attendance_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/timer.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using goods = ns_goods::goods_enum::goods_type;
using popup = ns_popup::popup_enum::index;

class AttendanceRunTest : public tw_test::live_game_fixture {
 protected:
  AttendanceRunTest() : live_game_fixture("tw_attendance", 300) {}
  static ns_attendance::attendance_mgr& mgr() { return ns_attendance::attendance_mgr::instance(); }
  static bool attendance_shown() { return ns_popup::popup_mgr::instance().is_show(popup::ATTENDANCE_MANAGE); }
  static void next_start() {
    tenthwave::composition_root::reset_state();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }

  // One start that waits for the popup to open by itself and the stand-in to take the day and
  // close it; out_paid is the star stones the take added.
  void take_the_day_on_entry(std::ostringstream& out, int& out_day, std::int64_t& out_paid) {
    std::int64_t before = -1;
    const int rc = tenthwave::run_game(options(), out, [&](engine::app&) {
      script* s = script::add();
      s->steps = {
          [] { return in_game(); },
          [&] {
            if (!attendance_shown()) return false;
            before = ns_user::user_info_mgr::instance().get_goods(goods::STAR_STONE);
            out_day = mgr().current_day_normal();
            return true;
          },
          [] { return mgr().did_receive_today_normal() && !attendance_shown(); },
          [&] {
            out_paid = ns_user::user_info_mgr::instance().get_goods(goods::STAR_STONE) - before;
            return true;
          },
      };
    });
    ASSERT_EQ(rc, 0) << out.str();
  }
};

TEST_F(AttendanceRunTest, ANewServerDayOpensAttendanceByItselfAndItsTakePaysDayTwo) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  // A first start leaves a save past the quest that opens attendance.
  std::ostringstream first;
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [] {
          ns_quest::quest_info_mgr_saved_data past;
          past.current_index = static_cast<ns_quest::quest_enum::index>(
              static_cast<int>(ns_quest::quest_enum::index::ATTENDANCE_VIEW) + 1);
          EXPECT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(past)));
          return ns_timer::timer::instance()->complete_force(ns_timer::timer_enum::type::SAVE_AUTO);
        },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  // Its own entry asked nothing: the quest was not done then.
  EXPECT_EQ(first.str().find("player: takes attendance day"), std::string::npos) << first.str();

  next_start();
  std::ostringstream second;
  int day = -1;
  std::int64_t paid = -1;
  ASSERT_NO_FATAL_FAILURE(take_the_day_on_entry(second, day, paid));
  EXPECT_EQ(day, 1) << second.str();
  EXPECT_NE(second.str().find("player: takes attendance day 1\n"), std::string::npos) << second.str();

  // The server's day ends; the next start finds day 2.
  control("clock offset=86400");
  next_start();
  std::ostringstream third;
  ASSERT_NO_FATAL_FAILURE(take_the_day_on_entry(third, day, paid));
  EXPECT_EQ(day, 2) << third.str();
  const auto day_2 = mgr().get_data_using_day(2);
  ASSERT_NE(day_2, nullptr);
  ASSERT_EQ(static_cast<goods>(day_2->reward_data().index()), goods::STAR_STONE);
  EXPECT_EQ(paid, day_2->reward_data().value()) << third.str();
  EXPECT_NE(third.str().find("player: takes attendance day 2\n"), std::string::npos) << third.str();
}

}  // namespace
