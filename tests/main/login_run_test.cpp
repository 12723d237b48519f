// The way into the game as ./play takes it, against the local game server: a new player's first
// run (the opening story before any server step, then the account, the nickname and the
// campaign), and the next run on the same data folder (a cold start with an account, logged in
// with the same uid, each state's progress in the order and with the values the login reports).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/features/story/story_info_mgr.h"
#include "src/services/save/util_save.h"

namespace {

namespace fs = std::filesystem;

// The login's progress lines of a run's output, as "STATE percent".
std::vector<std::string> progress_lines(const std::string& in_out) {
  std::vector<std::string> lines;
  std::istringstream in(in_out);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("login: ", 0) != 0) continue;
    line = line.substr(7);
    if (!line.empty() && line.back() == '%') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> local_steps() {
  std::vector<std::string> s = {"start-up 1",     "start-up 3", "SAVE_DATA_BASIC_LOAD 10", "SOUND_LOAD 15",
                                "DATA_LOAD 20",   "SAVE_DATA_LOAD 25"};
  for (int p = 26; p <= 34; ++p) s.push_back("RESOURCE_LOAD " + std::to_string(p));
  return s;
}

void append(std::vector<std::string>& io_to, const std::vector<std::string>& in_from) {
  io_to.insert(io_to.end(), in_from.begin(), in_from.end());
}

const std::vector<std::string> ENTER_GAME = {"ENTER_GAME 90", "ENTER_GAME 91", "ENTER_GAME 100"};

class LoginRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? "/dev/shm" : fs::temp_directory_path();
    dir_ = base / ("tw_login_run_" + std::to_string(::getpid()));
    fs::remove_all(dir_, ec);
    tenthwave::composition_root::reset_state();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
    tenthwave::composition_root::reset_state();
    game_info_mgr::instance().init();
  }
  tenthwave::run_options options(double in_seconds) const {
    tenthwave::run_options o;
    o.seconds = in_seconds;
    o.data_dir = dir_.string();
    return o;
  }
  // The uid in the settings file on disk; "" without one.
  std::string uid_on_disk() const {
    const auto payload = ns_save_data::util_save::read_payload((dir_ / "save_data_game.dat").string());
    const auto record = serializer::Deserialize<game_info_mgr::saved_data>(payload);
    return record ? record->uid : std::string();
  }
  fs::path dir_;
};

TEST_F(LoginRunTest, ANewPlayerSeesTheStoryMakesAnAccountAndTheNextRunLogsInWithIt) {
  std::ostringstream first;
  ASSERT_EQ(tenthwave::run_game(options(20), first), 0) << first.str();
  // The story before any server step; back at the title the network steps make the account.
  std::vector<std::string> expected = local_steps();
  append(expected, ENTER_GAME);
  append(expected, {"start-up 1", "IP_GET 35", "VERSION_GET 38", "MAINTENANCE_CHECK 40", "PLATFORM_LOGIN 60",
                    "SERVICE_TERMS_CHECK 65", "LOGIN 70", "ACCOUNT_MAKE 73", "REGISTER 75",
                    "SERVER_SAVE_DATA_LOAD 78", "NICKNAME_MAKE 80", "BASIC_INFO_GET 85"});
  append(expected, ENTER_GAME);
  EXPECT_EQ(progress_lines(first.str()), expected) << first.str();
  const std::string out = first.str();
  EXPECT_LT(out.find("player: starts after the story"), out.find("IP_GET 35")) << out;
  EXPECT_NE(out.find("player: chooses the nickname"), std::string::npos) << out;
  EXPECT_NE(out.find("scene game"), std::string::npos) << out;
  EXPECT_TRUE(ns_story::story_info_mgr::instance().is_exist(ns_story::story_enum::index::CHAPTER_1));
  const std::string uid = uid_on_disk();
  ASSERT_EQ(uid.size(), 16u) << out;
  EXPECT_FALSE(game_info_mgr::instance().nickname().empty());

  // The next run reads the files: the hero the first run's repairs added is in the hero file.
  tenthwave::composition_root::reset_state();
  std::ostringstream second;
  bool hero_from_file = false;
  std::string uid_read;
  ASSERT_EQ(tenthwave::run_game(options(8), second, [&](engine::app&) {
              uid_read = game_info_mgr::instance().uid();
              hero_from_file = ns_unit::hero::hero_info_mgr_my::instance().get_item(
                                   ns_unit::hero::hero_enum::index::DEVO) != nullptr;
            }),
            0)
      << second.str();
  EXPECT_EQ(uid_read, uid);
  EXPECT_TRUE(hero_from_file);
  // A cold start with an account: every state once, in order, with its progress.
  expected = local_steps();
  append(expected, {"IP_GET 35", "VERSION_GET 38", "MAINTENANCE_CHECK 40", "PLATFORM_LOGIN 60",
                    "SERVICE_TERMS_CHECK 65", "LOGIN 70", "SERVER_SAVE_DATA_LOAD 78", "BASIC_INFO_GET 85"});
  append(expected, ENTER_GAME);
  EXPECT_EQ(progress_lines(second.str()), expected) << second.str();
  EXPECT_EQ(uid_on_disk(), uid);
  EXPECT_NE(second.str().find("scene game"), std::string::npos) << second.str();
}

}  // namespace
