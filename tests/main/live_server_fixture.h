// live_server_fixture: the game started as ./play starts it, against a local game server the test
// runs. Each test has a folder of its own, <prefix>_<process>_<test> in /dev/shm where there is
// one, holding the game's data folder (data/) and the server's database and log; the server is
// stopped and the folder removed after every test. A fixture resets the game state it needs after
// this SetUp and after this TearDown.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "src/main/composition_root.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/main/idle_runner.h"
#include "src/main/server_child.h"
#include "tests/support/paths.h"

namespace tw_test {

class live_server_fixture : public ::testing::Test {
 protected:
  // in_seconds: how long a run may take at the most (its script ends it sooner).
  live_server_fixture(const char* in_prefix, double in_seconds) : prefix_(in_prefix), seconds_(in_seconds) {}

  void SetUp() override {
    namespace fs = std::filesystem;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    dir_ = base / (prefix_ + "_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_, ec);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override {
    server_.stop();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The server on that port (0: any free one), with its database and log in the test's folder,
  // and in_extra_args as they are.
  void start_server(int in_port, const std::vector<std::string>& in_extra_args = {}) {
    std::string error;
    ASSERT_TRUE(server_.start(tenthwave::server_child::executable(), (dir_ / "server.db").string(),
                              (dir_ / "server.log").string(), error, in_port, in_extra_args))
        << error;
  }
  // The server's control command with those arguments, e.g. "fault name=... mode=drop".
  void control(const std::string& in_args) {
    const std::string command =
        tw_test::server_executable() + " control " + server_.url() + " " + in_args + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  // A headless run on the test's data folder and server.
  tenthwave::run_options options() const {
    tenthwave::run_options o;
    o.seconds = seconds_;
    o.data_dir = (dir_ / "data").string();
    o.server_url = server_.url();
    o.display = tenthwave::display_mode::headless;
    return o;
  }
  // A headless run in a child process, started with in_on_started (its script), killed with
  // SIGKILL once in_reached holds here (it reads what the run left on disk). Fails the test when
  // the run ends by itself first or never gets there; the limit only guards against a run that
  // hangs, as a busy machine may take minutes.
  void run_until_killed(const std::function<void(engine::app&)>& in_on_started, const std::function<bool()>& in_reached) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::ostringstream out;
      tenthwave::run_game(options(), out, in_on_started);
      ::_exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    bool reached = false;
    bool ended = false;
    while (!reached && !ended && std::chrono::steady_clock::now() < deadline) {
      int early = 0;
      ended = ::waitpid(child, &early, WNOHANG) == child;
      reached = in_reached();
      if (!reached) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_FALSE(ended) << "the run ended before it was killed";
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(reached) << "the killed run never got there";
  }
  // The campaign's scene, loaded.
  static bool in_game() {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes && scenes->current_scene_index() == ns_scene::scene_enum::index::GAME && !scenes->is_changing();
  }

  std::filesystem::path dir_;
  tenthwave::server_child server_;


 private:
  std::string prefix_;
  double seconds_;
};

// The same with the game's state put back at a new process's (every registration's resets and the
// save exchange) after this SetUp and after this TearDown, as a run test of one feature needs.
class live_game_fixture : public live_server_fixture {
 protected:
  using live_server_fixture::live_server_fixture;

  void SetUp() override {
    live_server_fixture::SetUp();
    tenthwave::composition_root::reset_state();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }
  void TearDown() override {
    live_server_fixture::TearDown();
    tenthwave::composition_root::reset_state();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }
};

}  // namespace tw_test
