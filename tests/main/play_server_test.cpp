// The game started as ./play starts it, against a server the test runs: the login reaches the
// campaign through the server, the auto save's server check reaches the server and completes,
// and a server that stops mid-run shows as one line, after which the game relogs in by itself
// (headless, for the player) once the server is back, with the same account and its files intact.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/timer.h"
#include "src/main/idle_runner.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

namespace fs = std::filesystem;
using tw_test::script;

// The run's output while it runs.
std::ostringstream* g_out = nullptr;
bool out_has_back_line() { return g_out && g_out->str().find("server: back") != std::string::npos; }

class PlayServerTest : public tw_test::live_server_fixture {
 protected:
  PlayServerTest() : live_server_fixture("tw_play_server", 1200) {}

  void SetUp() override {
    live_server_fixture::SetUp();
    reset_player();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }
  void TearDown() override {
    live_server_fixture::TearDown();
    reset_player();
  }
  static void reset_player() {
    game_info_mgr::instance().init();
    ns_user::user_info_mgr::instance().init();
    ns_record::record_info_mgr::instance().init();
    ns_pick_key::pick_key_info_mgr::instance().init();
  }
  // The check passed: its continuation asked for the server's copy.
  static bool check_done() {
    const auto& connect = ns_save_data::save_data_connect_mgr::instance();
    return connect.is_load_send() && connect.load_type() == ns_save_data::save_data_enum::load_type::SAVE_AUTO;
  }
  // A first run: the player reaches the campaign, holds 77 star stones and the auto save uploads
  // them; the account's uid is kept in out_uid.
  int run_holding_77_stones(std::ostringstream& out, std::string& out_uid) {
    return tenthwave::run_game(options(), out, [&](engine::app&) {
      script* s = script::add();
      s->steps = {
          [] { return in_game(); },
          [&] {
            out_uid = game_info_mgr::instance().uid();
            ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::goods_type::STAR_STONE, 77, "test");
            return ns_timer::timer::instance()->complete_force(ns_timer::timer_enum::type::SAVE_AUTO);
          },
          [] { return ns_save_data::save_data_connect_mgr::instance().upload_succ_count() > 0; },
      };
    });
  }
  // The next start: the player's state and the save exchange as a new process has them.
  static void new_start() {
    reset_player();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }
};

TEST_F(PlayServerTest, TheAutoSavesServerCheckCompletesAndALostServerIsRecoveredByRelogin) {
  start_server(0);
  const int port = std::stoi(server_.url().substr(server_.url().rfind(':') + 1));
  std::ostringstream out;
  g_out = &out;
  std::string uid_before;
  bool lost_seen = false;
  const int rc = tenthwave::run_game(options(), out, [&](engine::app&) {
    script* s = script::add();
    const auto auto_save = [] { return ns_timer::timer::instance()->complete_force(ns_timer::timer_enum::type::SAVE_AUTO); };
    s->steps = {
        [] { return in_game(); },
        [&] {
          uid_before = game_info_mgr::instance().uid();
          return auto_save();
        },
        [] { return check_done(); },
        // Its download answered (the queue empty), the server goes away before the next auto save.
        [] { return lib_network::http_connect_best::instance()->items().empty(); },
        [&] {
          server_.stop();
          return auto_save();
        },
        [&] {
          lost_seen = ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::DISCONNECT);
          return lost_seen;
        },
        [&] {
          start_server(port);
          return true;
        },
        [] { return in_game() && out_has_back_line(); },
    };
  });
  g_out = nullptr;
  ASSERT_EQ(rc, 0) << out.str();
  EXPECT_TRUE(lost_seen) << out.str();
  const std::string text = out.str();
  EXPECT_NE(text.find("server: connection lost (time_out exception_info_get_req); relogin once it answers"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("server: back: relogged in, the campaign goes on"), std::string::npos) << text;
  EXPECT_EQ(game_info_mgr::instance().uid(), uid_before);  // the same account, logged in again
  EXPECT_EQ(uid_before.size(), 16u);
  EXPECT_TRUE(fs::exists(dir_ / "data" / "save_data_game.dat"));
}


// The played state reaches the server with the auto save, and the same account on an emptied
// data folder continues from the server's copy: the login's server-save step finds the local
// files missing and takes the server's copy before the campaign is entered.
TEST_F(PlayServerTest, AnEmptiedDataFolderContinuesFromTheServerCopy) {
  start_server(0);
  std::ostringstream first;
  std::string uid;
  int rc = run_holding_77_stones(first, uid);
  ASSERT_EQ(rc, 0) << first.str();
  ASSERT_EQ(uid.size(), 16u);

  // Everything but the account goes.
  for (const auto& e : fs::directory_iterator(dir_ / "data")) {
    if (e.path().filename() != "save_data_game.dat") fs::remove_all(e.path());
  }
  new_start();
  std::ostringstream second;
  tenthwave::run_options o = options();
  o.seconds = 60;
  bool checked = false;
  rc = tenthwave::run_game(o, second, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          EXPECT_EQ(game_info_mgr::instance().uid(), uid);
          EXPECT_EQ(ns_user::user_info_mgr::instance().starstone(), 77);
          checked = true;
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << second.str();
  EXPECT_TRUE(checked);
  EXPECT_EQ(ns_user::user_info_mgr::instance().starstone(), 77) << second.str();
  EXPECT_EQ(game_info_mgr::instance().uid(), uid);
}

// A deduction the server booked for the account (a refund taken back, say) is taken at the next
// login's basic-info step, once.
TEST_F(PlayServerTest, ADeductionBookedOnTheServerIsTakenAtTheNextLogin) {
  start_server(0);
  std::ostringstream first;
  std::string uid;
  int rc = run_holding_77_stones(first, uid);
  ASSERT_EQ(rc, 0) << first.str();
  ASSERT_EQ(uid.size(), 16u);
  ASSERT_NO_FATAL_FAILURE(control("reserve_reward uid=" + uid + " reward_type=0 goods_type=1 amount=30"));

  new_start();
  std::ostringstream second;
  int held = -1;
  rc = tenthwave::run_game(options(), second, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          held = ns_user::user_info_mgr::instance().starstone();
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << second.str();
  EXPECT_EQ(held, 47) << second.str();
}

}  // namespace
