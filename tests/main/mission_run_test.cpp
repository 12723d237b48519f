// The missions in the game started as ./play starts it, against a server the test runs: entering
// the campaign asks for the day's reset; the server's clock moved past its day boundary makes the
// next request (the mission popup's daily page) clear the day's missions; the kills of the
// running battle advance the repeatable hunt, and a second start reads both kinds back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/ui/finger.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/daily/mission_daily_reset_time_mgr.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using daily = ns_mission::daily::mission_daily_enum::index;
using mission = ns_mission::mission::mission_enum::index;

class MissionRunTest : public tw_test::live_game_fixture {
 protected:
  MissionRunTest() : live_game_fixture("tw_mission", 300) {}
  static ns_mission::daily::mission_daily_info_mgr& today() {
    return ns_mission::daily::mission_daily_info_mgr::instance();
  }
  static ns_mission::mission::mission_info_mgr& repeatable() { return ns_mission::mission::mission_info_mgr::instance(); }
};

TEST_F(MissionRunTest, TheDayResetsWhenTheServerClockCrossesItAndTheKindsReadBackAfterAKill) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  std::ostringstream first;
  std::int64_t hunted = 0;
  bool reset_seen = false;
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        // The campaign's entry asked for the day's reset; its answer started the countdown.
        [] { return ns_mission::daily::mission_daily_reset_time_mgr::instance().is_playing(); },
        [&] {
          EXPECT_TRUE(today().add_value(daily::PICK, 1));
          // The server's day ends.
          control("clock offset=86400");
          engine::app* a = engine::app::current();
          engine::game_object* btn = a ? a->find("btn_mission") : nullptr;
          EXPECT_NE(btn, nullptr);
          return btn && engine::ui::click(btn);
        },
        // The popup's daily page asked again: a new server day clears the day's missions.
        [&] {
          reset_seen = ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::MISSION_MANAGE) &&
                       today().get_item(daily::PICK) == nullptr;
          return reset_seen;
        },
        [] { return repeatable().get_value(mission::HUNT_MONSTER) >= 1; },
        [&] {
          hunted = repeatable().get_value(mission::HUNT_MONSTER);
          EXPECT_TRUE(today().add_value(daily::PICK, 2));
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  ASSERT_TRUE(reset_seen) << first.str();
  ASSERT_GE(hunted, 1) << first.str();

  // A new start on the same files and server: both kinds as the first run left them.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  ASSERT_EQ(repeatable().get_value(mission::HUNT_MONSTER), 0);
  std::ostringstream second;
  std::int64_t loaded_hunt = 0;
  int loaded_pick = 0;
  rc = tenthwave::run_game(options(), second, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [&] {
          if (!in_game()) return false;
          loaded_hunt = repeatable().get_value(mission::HUNT_MONSTER);
          const auto pick = today().get_item(daily::PICK);
          loaded_pick = pick ? pick->progress_value : 0;
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << second.str();
  EXPECT_GE(loaded_hunt, hunted) << second.str();
  EXPECT_EQ(loaded_pick, 2) << second.str();
}

}  // namespace
