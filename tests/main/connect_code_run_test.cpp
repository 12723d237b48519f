// A connect code moves an account to another device, in the game as ./play runs it against a
// server the test starts: the first device makes a code on its account screen and copies it;
// the second device, signed in to its own platform account, enters it on its account screen,
// its login starts again from the beginning and comes back with the first device's account.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/platform/application.h"
#include "engine/ui/finger.h"
#include "engine/ui/input_field.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/main/server_child.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace {

namespace fs = std::filesystem;
using scene = ns_scene::scene_enum::index;
using popup = ns_popup::popup_enum::index;

// Steps of a script, one after another, each run every frame until it answers true; the run
// ends after the last.
class script final : public engine::component {
 public:
  std::vector<std::function<bool()>> steps;
  std::size_t done = 0;
  std::size_t* done_out = nullptr;

 protected:
  void update() override {
    if (done < steps.size() && steps[done]()) ++done;
    if (done_out) *done_out = done;
    if (done == steps.size()) app().quit();
  }
};

bool in_game() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->current_scene_index() == scene::GAME && !scenes->is_changing();
}
bool in_login() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->current_scene_index() == scene::LOGIN;
}
engine::game_object* part(popup in_popup, const char* in_path) {
  auto* p = ns_popup::popup_mgr::instance().get_item(in_popup);
  auto* t = p ? p->transform().find(in_path) : nullptr;
  return t ? &t->game_obj() : nullptr;
}
// A step that waits that many frames (a popup fading in does not take taps).
std::function<bool()> pause_frames(int in_frames) {
  return [left = in_frames]() mutable { return --left <= 0; };
}
std::function<bool()> shown(popup in_popup) {
  return [in_popup] { return ns_popup::popup_mgr::instance().is_show(in_popup); };
}
std::function<bool()> tap(popup in_popup, const char* in_path) {
  return [in_popup, in_path] {
    auto* obj = part(in_popup, in_path);
    EXPECT_NE(obj, nullptr) << in_path;
    if (obj) {
      EXPECT_TRUE(engine::ui::click(obj)) << in_path;
    }
    return true;
  };
}

// The player links the account to a platform account, as signing in from the options does.
std::function<bool()> link_platform(const char* in_platform_id) {
  return [in_platform_id] {
    game_info_mgr::instance().set_platform_id(in_platform_id);
    return ns_network::session::instance().platform_add(1, in_platform_id);
  };
}
std::function<bool()> linked() {
  return [] { return lib_network::http_connect_best::instance()->items().empty(); };
}

class ConnectCodeRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    dir_ = base / ("tw_connect_code_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_, ec);
    fs::create_directories(dir_ / "device_a");
    fs::create_directories(dir_ / "device_b");
    new_device();
  }
  void TearDown() override {
    server_.stop();
    std::error_code ec;
    fs::remove_all(dir_, ec);
    new_device();
    // The copied code stays on the process's clipboard, where a later test's paste would find it.
    engine::application::set_clipboard_text("");
  }
  // Another device: nothing of the previous run is in memory.
  static void new_device() {
    tenthwave::composition_root::reset_state();
    game_info_mgr::instance().init();
    ns_user::user_info_mgr::instance().init();
    ns_record::record_info_mgr::instance().init();
    ns_pick_key::pick_key_info_mgr::instance().init();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }
  tenthwave::run_options options(const char* in_device) const {
    tenthwave::run_options o;
    o.seconds = 600;  // ended by the script
    o.data_dir = (dir_ / in_device).string();
    o.server_url = server_.url();
    o.display = tenthwave::display_mode::headless;
    return o;
  }
  // Runs the game on a device with the script's steps; the steps done are kept in out_done.
  int run(const char* in_device, std::vector<std::function<bool()>> in_steps, std::ostringstream& out,
          std::size_t& out_done) {
    engine::ref<script> s;
    const int rc = tenthwave::run_game(options(in_device), out, [&](engine::app&) {
      auto* obj = engine::game_object::create("test_script");
      obj->dont_destroy_on_load();
      s = obj->add_component<script>();
      s->steps = std::move(in_steps);
      s->done_out = &out_done;
    });
    return rc;
  }

  fs::path dir_;
  tenthwave::server_child server_;
};

TEST_F(ConnectCodeRunTest, ACodeMadeOnOneDeviceMovesItsAccountToAnother) {
  std::string error;
  ASSERT_TRUE(server_.start(tenthwave::server_child::executable(), (dir_ / "server.db").string(),
                            (dir_ / "server.log").string(), error, 0))
      << error;

  // The first device makes a code for its account and copies it.
  std::string uid_a;
  std::string nickname_a;
  std::string code;
  std::ostringstream first;
  std::size_t done = 0;
  int rc = run("device_a",
               {
                   [] { return in_game(); },
                   link_platform("platform-a"),
                   linked(),
                   [&] {
                     uid_a = game_info_mgr::instance().uid();
                     nickname_a = game_info_mgr::instance().nickname();
                     return ns_popup::popup_mgr::instance().show(popup::ACCOUNT_MANAGE,
                                                                 std::make_shared<std::vector<std::any>>());
                   },
                   shown(popup::ACCOUNT_MANAGE),
                   pause_frames(30),
                   tap(popup::ACCOUNT_MANAGE, "window/obj_code_make/btn_code_make"),
                   shown(popup::CONNECT_CODE),
                   pause_frames(30),
                   tap(popup::CONNECT_CODE, "window/btn_copy"),
                   [&] {
                     code = engine::application::clipboard_text();
                     return true;
                   },
               },
               first, done);
  ASSERT_EQ(rc, 0) << first.str();
  ASSERT_EQ(done, 11u) << first.str();
  ASSERT_EQ(uid_a.size(), 16u) << first.str();
  ASSERT_FALSE(nickname_a.empty());
  ASSERT_EQ(code.size(), 10u) << first.str();

  // The second device has an account of its own, which the player links to a platform account
  // (as signing in from the options does); the next start signs in with it.
  new_device();
  std::ostringstream linking;
  rc = run("device_b",
           {
               [] { return in_game(); },
               link_platform("platform-b"),
               linked(),
               [] { return game_info_mgr::instance().save(true); },
           },
           linking, done);
  ASSERT_EQ(rc, 0) << linking.str();
  ASSERT_EQ(done, 4u) << linking.str();

  // It enters the code and the login starts over.
  new_device();
  std::string uid_b;
  bool restarted = false;
  std::string uid_after;
  std::string nickname_after;
  std::ostringstream second;
  rc = run("device_b",
           {
               [] { return in_game(); },
               [&] {
                 uid_b = game_info_mgr::instance().uid();
                 return ns_popup::popup_mgr::instance().show(popup::ACCOUNT_MANAGE,
                                                             std::make_shared<std::vector<std::any>>());
               },
               shown(popup::ACCOUNT_MANAGE),
               pause_frames(30),
               tap(popup::ACCOUNT_MANAGE, "window/obj_code_input/btn_code_input"),
               shown(popup::CONNECT_CODE_INPUT),
               pause_frames(30),
               [&] {
                 auto* input = part(popup::CONNECT_CODE_INPUT, "window/input_code");
                 return input && engine::ui::type_text(input, code);
               },
               tap(popup::CONNECT_CODE_INPUT, "window/btn_confirm"),
               [&] {
                 restarted = in_login();
                 return restarted;
               },
               [] { return in_game(); },
               [&] {
                 uid_after = game_info_mgr::instance().uid();
                 nickname_after = game_info_mgr::instance().nickname();
                 return true;
               },
           },
           second, done);
  ASSERT_EQ(rc, 0) << second.str();
  EXPECT_EQ(done, 12u) << second.str();
  ASSERT_EQ(uid_b.size(), 16u) << second.str();
  EXPECT_NE(uid_b, uid_a);
  EXPECT_TRUE(restarted) << second.str();
  EXPECT_EQ(uid_after, uid_a) << second.str();
  EXPECT_EQ(nickname_after, nickname_a);
  EXPECT_EQ(game_info_mgr::instance().platform_id(), "platform-b");
}

}  // namespace
