// The gold blessing in the game started as ./play starts it, against a server the test runs: a
// granted reward adds hours on the server (once, although its first answer is lost and the
// client sends it again), the HUD button counts them down, and the game started again on the
// same data folder and server shows the countdown again from the server's answer.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/time_mgr.h"
#include "src/features/buff_bless/buff_bless_connect_mgr.h"
#include "src/features/buff_bless/buff_bless_time_goldy_mgr.h"
#include "src/features/buff_bless/ui/btn_buff_bless_goldy.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;

class BuffBlessRunTest : public tw_test::live_game_fixture {
 protected:
  BuffBlessRunTest() : live_game_fixture("tw_buff_bless", 300) {}
  static ns_buff_bless::btn_buff_bless_goldy* button() {
    engine::app* a = engine::app::current();
    engine::game_object* hud = a ? a->find(ns_scene_game::hud_builder::CANVAS_NAME) : nullptr;
    return hud ? hud->get_component_in_children<ns_buff_bless::btn_buff_bless_goldy>(true) : nullptr;
  }
  // The HUD button shows a countdown of at most that many seconds and more than a minute less.
  static bool counting_down_from(float in_seconds) {
    ns_buff_bless::btn_buff_bless_goldy* btn = button();
    const float left = ns_buff_bless::buff_bless_time_goldy_mgr::instance().cooltime_remain_sec();
    return btn && btn->game_obj().active_self() && left <= in_seconds && left > in_seconds - 60.0f;
  }
};

TEST_F(BuffBlessRunTest, AGrantedBlessingCountsDownAndIsBackFromTheServerAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  std::ostringstream first;
  std::string shown;
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          // Level 1 played past stage 10 of chapter 1, kept in the save.
          auto& place = ns_stage::stage_info_mgr::instance();
          EXPECT_NE(place.get_item(1), nullptr);
          if (!place.get_item(1)) return true;
          place.get_item(1)->chapter = 1;
          place.get_item(1)->stage = 12;
          place.save(true);
          // The server applies the grant but its answer is lost: the client sends it again.
          control("fault name=buff_goldy_refresh2_req mode=drop run=1 count=1");
          ns_reward::reward_data grant(ns_reward::reward_enum::type::BUFF_BLESS, 0, 2);
          EXPECT_NE(ns_reward::reward_mgr::instance().take_util()->take(&grant, false, true), nullptr);
          return true;
        },
        // Two hours, not four.
        [] { return counting_down_from(7200.0f); },
        [&] {
          EXPECT_TRUE(ns_buff_bless::buff_bless_connect_mgr::instance().pending_grants().empty());
          const float left = ns_buff_bless::buff_bless_time_goldy_mgr::instance().cooltime_remain_sec();
          shown = button()->txt_time()->get_text();
          EXPECT_EQ(shown, ns_time::time_mgr::instance().time_to_str_num(static_cast<int>(left)));
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  ASSERT_FALSE(shown.empty()) << first.str();

  // A new start: every singleton as a new process has it, the same files and server.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  ASSERT_FALSE(ns_buff_bless::buff_bless_time_goldy_mgr::instance().is_playing());
  std::ostringstream second;
  bool seen = false;
  rc = tenthwave::run_game(options(), second, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [] { return counting_down_from(7200.0f); },
        [&] {
          seen = true;
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << second.str();
  EXPECT_TRUE(seen) << second.str();
}

}  // namespace
