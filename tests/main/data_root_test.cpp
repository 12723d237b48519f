// Where the game finds its data: beside its executable in a build tree and in an installed layout,
// or in $TW_RES_DIR; with none, the executable says in one line where it looked and ends with 1.
#include "src/main/data_root.h"

#include <fcntl.h>
#include <signal.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/paths.h"

namespace {

namespace fs = std::filesystem;

// A spawn's file actions, destroyed however the test leaves.
struct spawn_actions {
  posix_spawn_file_actions_t actions;
  spawn_actions() { posix_spawn_file_actions_init(&actions); }
  ~spawn_actions() { posix_spawn_file_actions_destroy(&actions); }
  spawn_actions(const spawn_actions&) = delete;
  spawn_actions& operator=(const spawn_actions&) = delete;
};

// A spawned process: one the test has not waited for is killed and reaped as the test leaves.
struct child {
  pid_t pid = -1;
  child() = default;
  ~child() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  child(const child&) = delete;
  child& operator=(const child&) = delete;
  // Waits for its end; false when it cannot be waited for.
  bool wait(int& out_status) {
    pid_t done = -1;
    while ((done = ::waitpid(pid, &out_status, 0)) < 0 && errno == EINTR) {
    }
    if (done != pid) return false;
    pid = -1;
    return true;
  }
};

class data_root_test : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    top_ = fs::temp_directory_path() / ("tw_data_root_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(top_);
    fs::create_directories(top_);
  }
  void TearDown() override { fs::remove_all(top_); }

  // A folder with the game's files (each a stand-in), less the ones named.
  static void lay_data(const fs::path& in_dir, const std::vector<std::string>& in_without = {}) {
    for (const char* file : {"lang/lang_kr.json", "lang/lang_eng.json", "data/hero.json", "data/soldier.json",
                             "data/monster.json", "data/stage.json", "data/skill.json", "data/buff.json"}) {
      if (std::find(in_without.begin(), in_without.end(), file) != in_without.end()) continue;
      fs::create_directories((in_dir / file).parent_path());
      std::ofstream(in_dir / file) << R"({"infos": []})";
    }
  }
  static fs::path lay_executable(const fs::path& in_file) {
    fs::create_directories(in_file.parent_path());
    std::ofstream(in_file) << "";
    return in_file;
  }

  fs::path top_;
};

TEST_F(data_root_test, the_data_beside_the_executable_is_found) {
  struct layout {
    const char* what;
    const char* executable;
    const char* data;
  };
  const layout layouts[] = {
      {"a build tree under the source tree", "tree/build/dev/src/main/tenthwave", "tree/res"},
      {"an installed game", "prefix/bin/tenthwave", "prefix/share/tenthwave/res"},
      {"a folder holding both", "game/tenthwave", "game/res"},
  };
  for (const layout& l : layouts) {
    const fs::path exe = lay_executable(top_ / l.executable);
    lay_data(top_ / l.data);
    const tenthwave::data_root_search found = tenthwave::find_data_root(nullptr, exe);
    EXPECT_EQ(found.root, top_ / l.data) << l.what;
    EXPECT_FALSE(found.from_env) << l.what;
    EXPECT_EQ(tenthwave::find_data_root("", exe).root, top_ / l.data) << l.what << ": an empty TW_RES_DIR is unset";
  }
}

TEST_F(data_root_test, a_folder_short_of_a_file_is_passed_over_and_every_place_looked_is_named) {
  const fs::path exe = lay_executable(top_ / "prefix/bin/tenthwave");
  lay_data(top_ / "prefix/bin/res", {"lang/lang_eng.json"});  // no English texts: not the game's data
  lay_data(top_ / "res");
  tenthwave::data_root_search found = tenthwave::find_data_root(nullptr, exe);
  EXPECT_EQ(found.root, top_ / "res");
  ASSERT_GE(found.looked.size(), 5u);
  EXPECT_EQ(found.looked[0], top_ / "prefix/bin/res");
  EXPECT_EQ(found.looked[1], top_ / "prefix/bin/share/tenthwave/res");
  EXPECT_EQ(found.looked[2], top_ / "prefix/res");
  EXPECT_EQ(found.looked[3], top_ / "prefix/share/tenthwave/res");

  fs::remove_all(top_ / "res");
  found = tenthwave::find_data_root(nullptr, exe);
  EXPECT_FALSE(found.found());
  const std::string line = found.failure_line();
  EXPECT_EQ(line.find('\n'), std::string::npos);
  for (const fs::path& place : found.looked) EXPECT_NE(line.find(place.string()), std::string::npos) << place;
  EXPECT_NE(line.find("TW_RES_DIR"), std::string::npos) << line;
}

// A folder the player names is the only place looked, even when the executable has data beside it.
TEST_F(data_root_test, tw_res_dir_is_the_only_place_looked_when_set) {
  const fs::path exe = lay_executable(top_ / "game/tenthwave");
  lay_data(top_ / "game/res");
  lay_data(top_ / "mine");
  EXPECT_EQ(tenthwave::find_data_root((top_ / "mine").c_str(), exe).root, top_ / "mine");
  const tenthwave::data_root_search wrong = tenthwave::find_data_root((top_ / "nothing").c_str(), exe);
  EXPECT_FALSE(wrong.found());
  EXPECT_TRUE(wrong.from_env);
  ASSERT_EQ(wrong.looked.size(), 1u);
  EXPECT_NE(wrong.failure_line().find("TW_RES_DIR=" + (top_ / "nothing").string()), std::string::npos);
}

// This build's game executable finds the source tree's data by itself.
TEST_F(data_root_test, the_built_game_finds_the_source_trees_data) {
  const tenthwave::data_root_search found = tenthwave::find_data_root(nullptr, tw_test::game_executable());
  EXPECT_EQ(fs::weakly_canonical(found.root), fs::weakly_canonical(tw_test::source_dir() + "/res"));
}

// Run with a TW_RES_DIR that holds nothing, from another folder, the game says where it looked on
// one line and ends with 1 before it starts anything.
TEST_F(data_root_test, the_game_without_data_says_where_it_looked_and_ends_with_1) {
  const fs::path err = top_ / "stderr.txt";
  const fs::path empty = top_ / "empty";
  fs::create_directories(empty);
  const std::string env_res = "TW_RES_DIR=" + empty.string();
  std::vector<std::string> args = {tw_test::game_executable(), "--headless", "--seconds", "0", "--data-dir",
                                   (top_ / "data").string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_strings = {env_res};
  for (char** e = environ; *e; ++e) {
    if (std::string(*e).rfind("TW_RES_DIR=", 0) != 0) env_strings.emplace_back(*e);
  }
  std::vector<char*> envp;
  for (std::string& e : env_strings) envp.push_back(e.data());
  envp.push_back(nullptr);
  spawn_actions actions;
  ASSERT_EQ(posix_spawn_file_actions_addopen(&actions.actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0644),
            0);
  ASSERT_EQ(posix_spawn_file_actions_addchdir_np(&actions.actions, top_.c_str()), 0);
  child game;
  ASSERT_EQ(posix_spawn(&game.pid, argv[0], &actions.actions, nullptr, argv.data(), envp.data()), 0);
  int status = 0;
  ASSERT_TRUE(game.wait(status));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream in(err);
  const std::string said{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(said, "tenthwave: no game data (a folder with the game's data/ and lang/ files) in TW_RES_DIR=" +
                      empty.string() + "\n");
  EXPECT_FALSE(fs::exists(top_ / "data"));  // nothing was started or written
}

}  // namespace
