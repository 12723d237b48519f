// The server executable as the tests of the client and ./play start it: on port 0, printing the
// port first, stopped by SIGTERM, and killed outright under load without losing what it answered.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "server/sql.h"
#include "server/store.h"
#include "tests/server/server_fixture.h"

extern char** environ;

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

// One run of the server executable: its pid, the port from its first line (-1 when none came).
class server_process {
 public:
  server_process(const std::filesystem::path& in_db, const std::filesystem::path& in_log,
                 const std::vector<std::string>& in_options = {}) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, in_log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<std::string> args = {TW_SERVER_EXECUTABLE, "--port", "0", "--db", in_db.string(), "--quiet"};
    args.insert(args.end(), in_options.begin(), in_options.end());
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    out_ = out[0];
    first_line_ = read_line(std::chrono::minutes(10));  // a guard against a hung start only
    if (!first_line_.empty() && first_line_.find_first_not_of("0123456789") == std::string::npos)
      port_ = std::stoi(first_line_);
  }
  ~server_process() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }

  int port() const { return port_; }
  const std::string& first_line() const { return first_line_; }

  // Sends the signal and answers the exit status (or the signal number + 128).
  int stop_with(int in_signal) {
    kill(pid_, in_signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  std::string read_line(std::chrono::seconds in_limit) {
    std::string line;
    const auto until = std::chrono::steady_clock::now() + in_limit;
    while (std::chrono::steady_clock::now() < until) {
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char c = 0;
      if (read(out_, &c, 1) != 1) break;
      if (c == '\n') return line;
      line.push_back(c);
    }
    return line;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  int port_ = -1;
  std::string first_line_;
};

reply post_to(int in_port, const std::string& in_name, const fields& in_fields) {
  httplib::Client client("127.0.0.1", in_port);
  client.set_read_timeout(600);  // a guard against a hung server only: a busy machine answers late
  reply r;
  if (auto res =
          client.Post("/handler/" + in_name + ".php", form_body(in_fields), "application/x-www-form-urlencoded")) {
    r.status = res->status;
    r.body = res->body;
    r.items = split_answer(r.body);
  }
  return r;
}

class ExecutableTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = scratch_folder("x"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string log_text() const {
    std::ifstream in(dir_ / "server.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path db() const { return dir_ / "data" / "server.db"; }
  std::filesystem::path log() const { return dir_ / "server.log"; }
  // Rounds of uploads, each ended by a kill -9, against a server started with in_options.
  void kill_nine_rounds(const std::vector<std::string>& in_options);

  std::filesystem::path dir_;
};

TEST_F(ExecutableTest, PortZeroPrintsThePortFirstAndStopsCleanly) {
  server_process s(db(), log());
  ASSERT_GT(s.port(), 0) << "first line: " << s.first_line() << "\n" << log_text();
  EXPECT_EQ(post_to(s.port(), "time_get_req", {}).status, 200);
  EXPECT_EQ(s.stop_with(SIGTERM), 0);
  EXPECT_NE(log_text().find("stopped"), std::string::npos);
  // The schema is made on the first start, with its version.
  tw_server::sql_connection c(db().string(), false);
  EXPECT_EQ(c.query_int("PRAGMA user_version"), tw_server::store::SCHEMA_VERSION);
  tw_server::sql_statement mode = c.prepare("PRAGMA journal_mode");
  ASSERT_TRUE(mode.step());
  EXPECT_EQ(mode.column_text(0), "wal");
}

TEST_F(ExecutableTest, RefusesADatabaseItCannotRead) {
  std::filesystem::create_directories(db().parent_path());
  {
    tw_server::sql_connection c(db().string(), true);
    // A version one past this server's, whatever its schema has grown to.
    c.exec(("PRAGMA user_version = " + std::to_string(tw_server::store::SCHEMA_VERSION + 1)).c_str());
  }
  server_process newer(db(), log());
  EXPECT_EQ(newer.port(), -1);
  EXPECT_EQ(newer.stop_with(SIGTERM), 1);
  EXPECT_NE(log_text().find("schema version " + std::to_string(tw_server::store::SCHEMA_VERSION + 1) + ", newer than this server's " +
                             std::to_string(tw_server::store::SCHEMA_VERSION)), std::string::npos) << log_text();

  std::filesystem::remove(db());
  std::ofstream(db()) << "this is not a database, it is a text file of some length";
  server_process broken(db(), log());
  EXPECT_EQ(broken.port(), -1);
  EXPECT_EQ(broken.stop_with(SIGTERM), 1);
}

// Sixteen players upload in a loop, so that their saves are committed in groups, while the server
// is killed at a moment chosen at random once groups are being flushed: after each restart every
// player's server copy is the last upload answered with success, or one sent after it, and no
// upload is there in part (a save kept as history is there with its copy, or not at all). Once as
// the server runs by default, once with the log checkpointed after every group, so that kills
// land while a checkpoint copies the log into the database.
TEST_F(ExecutableTest, KillNineLosesNoAnsweredSave) {
  for (const std::vector<std::string>& options : {std::vector<std::string>{},
                                                  std::vector<std::string>{"--checkpoint-pages", "1"}}) {
    SCOPED_TRACE(options.empty() ? "default options" : "a checkpoint after every group");
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db().string() + suffix);
    kill_nine_rounds(options);
  }
}

void ExecutableTest::kill_nine_rounds(const std::vector<std::string>& in_options) {
  constexpr int PLAYERS = 16;
  constexpr int ROUNDS = 5;
  struct player {
    std::string uid;
    std::string token;
    std::int64_t acked = -1;         // sequence of the last save answered "|1"
    std::int64_t acked_logged = -1;  // the same among those sent with need_log 1
    std::int64_t next = 0;
  };
  auto logged = [](std::int64_t in_seq) { return in_seq % 7 == 6; };
  std::vector<player> players(PLAYERS);
  auto server = std::make_unique<server_process>(db(), log(), in_options);
  ASSERT_GT(server->port(), 0) << log_text();
  for (player& p : players) {
    p.uid = post_to(server->port(), "account_register_req", {{"uid", "t1"}}).items.at(2);
    p.token = post_to(server->port(), "register_req", {{"uid", p.uid}, {"version", "1.0.0"}, {"server_type", "0"}})
                  .items.at(4);
  }
  // A save text whose sequence can be read back: base64 letters only, padded to the game's size.
  auto save_text = [](std::int64_t in_seq) {
    std::string seq = std::to_string(in_seq);
    seq.insert(0, 12 - seq.size(), '0');
    return "S" + seq + std::string(60 * 1024 - 13, 'A');
  };
  // Requests made durable by a flush with others since the server started (writes less flushes),
  // once the log has been checkpointed when the options ask for a checkpoint after every group.
  const bool checkpoints = !in_options.empty();
  auto grouped = [checkpoints](int in_port) -> std::int64_t {
    httplib::Client client("127.0.0.1", in_port);
    const auto r = client.Post("/control/stats", {{tw_server::game_server::CONTROL_HEADER, "1"}}, "",
                               "application/x-www-form-urlencoded");
    const auto fields = r ? split_answer(r->body) : items{};
    if (fields.size() != 5 || (checkpoints && std::stoll(fields[4]) == 0)) return -1;
    return std::stoll(fields[2]) - std::stoll(fields[3]);
  };
  std::mt19937 random(20240611);
  for (int round = 0; round < ROUNDS; ++round) {
    const int port = server->port();
    std::atomic<bool> go{true};
    std::atomic<int> answered{0};
    std::vector<std::thread> uploads;
    for (player& p : players) {
      uploads.emplace_back([&, port] {
        while (go) {
          const std::int64_t seq = p.next++;
          const reply r = post_to(port, "save2_req",
                                  {{"uid", p.uid},
                                   {"token", p.token},
                                   {"need_log", logged(seq) ? "1" : "0"},
                                   {"data", save_text(seq)},
                                   {"db_idx", "0"}});
          if (r.items == items{"", "1"}) {
            p.acked = seq;
            if (logged(seq)) p.acked_logged = seq;
            ++answered;
          }
          if (r.status < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
      });
    }
    // The kill comes once groups have formed, after a random number of further answers.
    const int kill_after = 16 + static_cast<int>(random() % 200);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(10);  // a guard only
    while (grouped(port) < PLAYERS && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const int seen = answered;
    while (answered < seen + kill_after && std::chrono::steady_clock::now() < give_up) std::this_thread::yield();
    EXPECT_EQ(server->stop_with(SIGKILL), 128 + SIGKILL);
    go = false;
    for (auto& t : uploads) t.join();
    ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "round " << round << ": the saves were never grouped";

    server = std::make_unique<server_process>(db(), log(), in_options);
    ASSERT_GT(server->port(), 0) << log_text();
    tw_server::sql_connection check(db().string(), false);
    for (const player& p : players) {
      const reply loaded = post_to(server->port(), "load_req", {{"uid", p.uid}, {"token", p.token}, {"db_idx", "0"}});
      if (p.acked < 0) continue;
      ASSERT_EQ(loaded.items.size(), 5u) << "round " << round;
      const std::int64_t stored = std::stoll(loaded.items[2].substr(1, 12));
      EXPECT_GE(stored, p.acked) << "round " << round << ": an answered save was lost";
      EXPECT_LT(stored, p.next);
      std::vector<std::int64_t> history;
      tw_server::sql_statement s = check.prepare("SELECT substr(data, 2, 12) FROM save_log WHERE uid = ?1 ORDER BY id");
      s.bind_all(p.uid);
      while (s.step()) history.push_back(std::stoll(s.column_text(0)));
      const auto has = [&](std::int64_t in_seq) {
        return std::find(history.begin(), history.end(), in_seq) != history.end();
      };
      EXPECT_TRUE(p.acked_logged < 0 || has(p.acked_logged)) << "round " << round << ": an answered log was lost";
      EXPECT_TRUE(!logged(stored) || has(stored)) << "round " << round << ": a copy without its history entry";
      EXPECT_TRUE(history.empty() || history.back() <= stored) << "round " << round << ": history without its copy";
    }
  }
  for (const player& p : players) EXPECT_GT(p.acked, 0) << "the uploads never got through";
}

}  // namespace
