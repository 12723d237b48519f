// The game started as ./play starts it runs the local game server beside it: started on loopback
// with its database in the data folder, answering, and gone when the game ends, even when the
// game is killed. Given --server URL, the game uses that server and starts none.
#include "src/main/server_child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "src/main/idle_runner.h"
#include "tests/support/paths.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// How long a test waits for a process to start or end before it calls it hung: a busy machine
// may take minutes.
constexpr auto HANG_GUARD = 10min;

// Runs the real game executable as a child process and judges it from outside, by its exit code,
// its captured stdout, the files it leaves in its data folder and whether the server's pid still
// exists. start_game() builds the command line and spawn() sends stdout to game.out, which
// game_out() and server_pid() read back. The folder dir_ is made afresh for each test and removed
// after it. Another test starts a server_child directly, and the last one only parses options.
class ServerChildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The pid and the test name keep test processes running side by side out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("tw_server_child_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Gives the child's pid, or -1 when it could not be spawned. argv[0] is used as a path, with no
  // PATH search, and only stdout is redirected. O_TRUNC makes a second start in one test replace
  // the first one's output.
  pid_t spawn(const std::vector<std::string>& in_args, const fs::path& in_out) const {
    std::vector<char*> argv;
    for (const auto& a : in_args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, in_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
  pid_t start_game(double in_seconds, const std::vector<std::string>& in_more = {}) const {
    std::vector<std::string> args = {tw_test::game_executable(),         "--headless", "--seconds",
                                     std::to_string(in_seconds), "--data-dir", (dir_ / "data").string()};
    args.insert(args.end(), in_more.begin(), in_more.end());
    return spawn(args, dir_ / "game.out");
  }
  static std::string read(const fs::path& in_file) {
    std::ifstream in(in_file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string game_out() const { return read(dir_ / "game.out"); }
  // Blocks until the child ends and reaps it. A child ended by a signal gives -1, not an exit
  // code.
  static int wait_exit(pid_t in_pid) {
    int status = -1;
    ::waitpid(in_pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Signal 0 delivers nothing and only asks whether the pid exists. Only ESRCH counts as gone, so
  // a process that may not be signalled still counts as running.
  static bool gone(pid_t in_pid) { return ::kill(in_pid, 0) != 0 && errno == ESRCH; }
  // The pid of the local server the game's output names, -1 before it does.
  pid_t server_pid() const {
    std::smatch m;
    const std::string out = game_out();
    // The closing parenthesis must be there, so a pid still being written is not read short: "(pid
    // 4321)" gives 4321, "(pid 43" gives -1.
    return std::regex_search(out, m, std::regex(R"(local game server \(pid (\d+)\))")) ? std::stoi(m[1]) : -1;
  }

  fs::path dir_;
};

TEST_F(ServerChildTest, TheGameStartsItsServerAndStopsIt) {
  const pid_t game = start_game(1);
  ASSERT_GT(game, 0);
  ASSERT_EQ(wait_exit(game), 0) << game_out();
  const std::string out = game_out();
  EXPECT_TRUE(std::regex_search(out, std::regex(R"(at http://127\.0\.0\.1:\d+, database .*server\.db\n)"))) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex(R"(server: http://127\.0\.0\.1:\d+ answers)"))) << out;
  EXPECT_NE(out.find("server: stopped"), std::string::npos) << out;
  EXPECT_NE(out.find("server: a new database with 3 PvP opponents to fight"), std::string::npos) << out;
  const pid_t server = server_pid();
  ASSERT_GT(server, 0);
  // Checked once, without polling: the server has to be gone by the time the game has exited.
  EXPECT_TRUE(gone(server));
  EXPECT_TRUE(fs::exists(dir_ / "data" / "server.db"));
  const std::string log = read(dir_ / "data" / "server.log");
  EXPECT_NE(log.find("POST /ip_get_req.php 200"), std::string::npos) << log;
  EXPECT_NE(log.find("tenthwave_server: stopped"), std::string::npos) << log;
  EXPECT_NE(log.find("seeded 3 PvP opponents"), std::string::npos) << log;
}

// SIGKILL cannot be caught, so the game runs no shutdown code and the server has to end without
// being told.
TEST_F(ServerChildTest, AKilledGameTakesItsServerWithIt) {
  // An hour outlasts HANG_GUARD, so the game does not end by itself while the test waits for the
  // pid.
  const pid_t game = start_game(3600);
  ASSERT_GT(game, 0);
  pid_t server = -1;
  for (auto until = std::chrono::steady_clock::now() + HANG_GUARD; server < 0 && std::chrono::steady_clock::now() < until;)
    if ((server = server_pid()) < 0) std::this_thread::sleep_for(20ms);
  ASSERT_GT(server, 0) << game_out();
  ::kill(game, SIGKILL);
  wait_exit(game);
  bool ended = false;
  // The server is the game's child, not the test's, so waitpid cannot wait for it and its pid is
  // polled instead.
  for (auto until = std::chrono::steady_clock::now() + HANG_GUARD; !ended && std::chrono::steady_clock::now() < until;) {
    ended = gone(server);
    if (!ended) std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(ended) << "the server outlived the game";
}

TEST_F(ServerChildTest, WithServerTheGameUsesItAndStartsNone) {
  tenthwave::server_child own;
  std::string error;
  ASSERT_TRUE(own.start(tw_test::server_executable(), (dir_ / "own.db").string(), (dir_ / "own.log").string(), error)) << error;
  EXPECT_TRUE(tenthwave::server_child::answers(own.url(), error)) << error;

  // The added slash must be dropped, as the output is matched below against the address without
  // it.
  const pid_t game = start_game(1, {"--server", own.url() + "/"});
  ASSERT_GT(game, 0);
  ASSERT_EQ(wait_exit(game), 0) << game_out();
  EXPECT_NE(game_out().find("server: " + own.url() + " answers"), std::string::npos) << game_out();
  EXPECT_EQ(game_out().find("local game server"), std::string::npos) << game_out();
  // The test's own server keeps its database outside the data folder, so a server.db there would
  // mean the game had started one.
  EXPECT_FALSE(fs::exists(dir_ / "data" / "server.db"));
  EXPECT_EQ(own.stop(), 0);

  // A server that is not there is reported; the game runs on.
  const pid_t alone = start_game(1, {"--server", "http://127.0.0.1:1"});
  ASSERT_EQ(wait_exit(alone), 0) << game_out();
  EXPECT_NE(game_out().find("server: http://127.0.0.1:1 does not answer"), std::string::npos) << game_out();
  EXPECT_FALSE(tenthwave::server_child::answers("http://127.0.0.1:1", error));
}

TEST_F(ServerChildTest, ServerOption) {
  std::string error;
  // Both trailing slashes are cut, and https is accepted for an address off loopback.
  auto o = tenthwave::parse_options({"--server", "https://10.0.0.2:4000//"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->server_url, "https://10.0.0.2:4000");
  EXPECT_EQ(tenthwave::parse_options({"--server", "http://127.0.0.1:4000"}, error)->server_url, "http://127.0.0.1:4000");
  EXPECT_FALSE(tenthwave::parse_options({"--server", "http://10.0.0.2:4000"}, error));  // plain http off loopback
  EXPECT_NE(error.find("loopback"), std::string::npos) << error;
  EXPECT_TRUE(tenthwave::parse_options({}, error)->server_url.empty());
  EXPECT_FALSE(tenthwave::parse_options({"--server", "10.0.0.2:4000"}, error));
  EXPECT_FALSE(tenthwave::parse_options({"--server"}, error));
}

}  // namespace
