// The game started as ./play starts it, against a server the test runs: the login reaches the
// campaign through the server, the auto save's server check reaches the server and completes,
// and a server that stops mid-run shows as one line, after which the game relogs in by itself
// (headless, for the player) once the server is back, with the same account and its files intact.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/app/popup/popup_mgr.h"
#include "src/app/scene/scene_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/core/game/timer.h"
#include "src/main/idle_runner.h"
#include "src/main/server_child.h"
#include "src/net/http_connect_best.h"
#include "src/net/session.h"
#include "src/player/pick_key_info_mgr.h"
#include "src/player/save_data_connect_mgr.h"
#include "src/player/record_info_mgr.h"
#include "src/player/user_info_mgr.h"
#include "tests/support/paths.h"

namespace {

namespace fs = std::filesystem;
using scene = ns_scene::scene_enum::index;

// The run's output while it runs.
std::ostringstream* g_out = nullptr;
bool out_has_back_line() { return g_out && g_out->str().find("server: back") != std::string::npos; }

// Steps of a script, one after another, each run every frame until it answers true.
class script final : public engine::component {
 public:
  std::vector<std::function<bool()>> steps;
  std::size_t done = 0;

 protected:
  void update() override {
    if (done < steps.size() && steps[done]()) ++done;
    if (done == steps.size()) app().quit();
  }
};

class PlayServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    dir_ = base / ("tw_play_server_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_, ec);
    fs::create_directories(dir_ / "data");
    reset_player();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }
  void TearDown() override {
    server_.stop();
    std::error_code ec;
    fs::remove_all(dir_, ec);
    reset_player();
  }
  static void reset_player() {
    game_info_mgr::instance().init();
    ns_user::user_info_mgr::instance().init();
    ns_record::record_info_mgr::instance().init();
    ns_pick_key::pick_key_info_mgr::instance().init();
  }
  void start_server(int in_port) {
    std::string error;
    ASSERT_TRUE(server_.start(tenthwave::server_child::executable(), (dir_ / "server.db").string(),
                              (dir_ / "server.log").string(), error, in_port))
        << error;
  }
  tenthwave::run_options options() const {
    tenthwave::run_options o;
    o.seconds = 1200;  // ended by the script
    o.data_dir = (dir_ / "data").string();
    o.server_url = server_.url();
    o.display = tenthwave::display_mode::headless;
    return o;
  }
  static bool in_game() {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes && scenes->current_scene_index() == scene::GAME && !ns_scene::scene_mgr::instance()->is_changing();
  }
  // The check passed: its continuation asked for the server's copy.
  static bool check_done() {
    const auto& connect = ns_save_data::save_data_connect_mgr::instance();
    return connect.is_load_send() && connect.load_type() == ns_save_data::save_data_enum::load_type::SAVE_AUTO;
  }

  fs::path dir_;
  tenthwave::server_child server_;
};

TEST_F(PlayServerTest, TheAutoSavesServerCheckCompletesAndALostServerIsRecoveredByRelogin) {
  start_server(0);
  const int port = std::stoi(server_.url().substr(server_.url().rfind(':') + 1));
  std::ostringstream out;
  g_out = &out;
  std::string uid_before;
  bool lost_seen = false;
  const int rc = tenthwave::run_game(options(), out, [&](engine::app&) {
    auto* obj = engine::game_object::create("test_script");
    obj->dont_destroy_on_load();
    auto* s = obj->add_component<script>();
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
  auto& connect = ns_save_data::save_data_connect_mgr::instance();
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    auto* obj = engine::game_object::create("test_script");
    obj->dont_destroy_on_load();
    auto* s = obj->add_component<script>();
    s->steps = {
        [] { return in_game(); },
        [&] {
          uid = game_info_mgr::instance().uid();
          ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::goods_type::STAR_STONE, 77, "test");
          return ns_timer::timer::instance()->complete_force(ns_timer::timer_enum::type::SAVE_AUTO);
        },
        [&] { return connect.upload_succ_count() > 0; },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  ASSERT_EQ(uid.size(), 16u);

  // Everything but the account goes.
  for (const auto& e : fs::directory_iterator(dir_ / "data")) {
    if (e.path().filename() != "save_data_game.dat") fs::remove_all(e.path());
  }
  reset_player();
  connect.reset_for_test();
  std::ostringstream second;
  tenthwave::run_options o = options();
  o.seconds = 60;
  bool checked = false;
  rc = tenthwave::run_game(o, second, [&](engine::app&) {
    auto* obj = engine::game_object::create("test_script");
    obj->dont_destroy_on_load();
    auto* s = obj->add_component<script>();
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
  auto& connect = ns_save_data::save_data_connect_mgr::instance();
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    auto* obj = engine::game_object::create("test_script");
    obj->dont_destroy_on_load();
    auto* s = obj->add_component<script>();
    s->steps = {
        [] { return in_game(); },
        [&] {
          uid = game_info_mgr::instance().uid();
          ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::goods_type::STAR_STONE, 77, "test");
          return ns_timer::timer::instance()->complete_force(ns_timer::timer_enum::type::SAVE_AUTO);
        },
        [&] { return connect.upload_succ_count() > 0; },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  ASSERT_EQ(uid.size(), 16u);
  const std::string book = tw_test::server_executable() + " control " + server_.url() +
                           " reserve_reward uid=" + uid + " reward_type=0 goods_type=1 amount=30 >/dev/null";
  ASSERT_EQ(std::system(book.c_str()), 0) << book;

  reset_player();
  connect.reset_for_test();
  std::ostringstream second;
  int held = -1;
  rc = tenthwave::run_game(options(), second, [&](engine::app&) {
    auto* obj = engine::game_object::create("test_script");
    obj->dont_destroy_on_load();
    auto* s = obj->add_component<script>();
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
