// A returning player's start as ./play runs it: a new process running the game's runner
// (tenthwave::run_game, the same composition root and login), headless, on a data folder whose
// player already has an account, from the process's start to the first frame of the campaign
// scene. Each start is a child process of this program (the program itself, started again with
// --start), timed from just before it is spawned to the line it prints on that frame; one
// iteration is one start, the figure is the median of the repetitions.
//   returning_start/own_server    the game starts its own local server as a child, as ./play
//                                 does (its database in the data folder)
//   returning_start/given_server  the game uses the server this program runs (--server)
// Beside them: one bare loopback round trip to that same server (the first request the login
// sends, on a fresh connection, answered), and a process of this program that exits at once
// (what any start pays before its main). The data folders live in the temporary folder (TMPDIR).
#include <benchmark/benchmark.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/resources/resources.h"
#include "src/main/idle_runner.h"
#include "src/main/server_child.h"
#include "src/services/app/scene/scene_mgr.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr const char* CAMPAIGN_LINE = "campaign";
constexpr int REPETITIONS = 15;

std::string g_self;  // this program's path

// The run the child makes: headless, no frames after the campaign's first, the line printed then.
int start_child(const std::string& in_data_dir, const std::string& in_server_url) {
  engine::resources::set_root(TW_BENCH_RES_DIR);
  tenthwave::run_options options;
  options.seconds = 0;
  options.display = tenthwave::display_mode::headless;
  options.data_dir = in_data_dir;
  options.server_url = in_server_url;
  std::ostringstream out;
  bool in_game = false;
  const int rc = tenthwave::run_game(options, out, [&](engine::app&) {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    in_game = scenes && scenes->current_scene_index() == ns_scene::scene_enum::index::GAME && !scenes->is_changing();
    if (in_game) {
      std::printf("%s\n", CAMPAIGN_LINE);
      std::fflush(stdout);
    }
  });
  if (rc != 0 || !in_game) {
    std::cerr << "the start did not reach the campaign (exit code " << rc << "):\n" << out.str();
    return 1;
  }
  return 0;
}

// A child of this program with the arguments, its output read through a pipe.
struct child {
  pid_t pid = -1;
  int out = -1;
  clock_type::time_point begin;

  explicit child(const std::vector<std::string>& in_args) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return;
    std::vector<std::string> args = {g_self};
    args.insert(args.end(), in_args.begin(), in_args.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
    begin = clock_type::now();
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    out = pipe_ends[0];
  }
  child(const child&) = delete;
  child& operator=(const child&) = delete;
  ~child() { finish(); }

  // Seconds from the spawn to the campaign line; negative when the output ended without it or it
  // did not come within a minute (the child is then killed).
  double seconds_to_campaign() {
    std::string text;
    const auto until = begin + std::chrono::minutes(1);
    while (pid > 0 && clock_type::now() < until) {
      pollfd p{out, POLLIN, 0};
      if (poll(&p, 1, 1000) <= 0) continue;
      char buffer[256];
      const ssize_t got = read(out, buffer, sizeof buffer);
      if (got <= 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
      if (text.find(std::string(CAMPAIGN_LINE) + "\n") != std::string::npos)
        return std::chrono::duration<double>(clock_type::now() - begin).count();
    }
    if (pid > 0) kill(pid, SIGKILL);
    return -1;
  }
  // Waits for the child; whether it exited with 0.
  bool finish() {
    if (out >= 0) close(out);
    out = -1;
    if (pid <= 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
};

// A start of the game in a child; its seconds to the campaign, negative when it failed.
double timed_start(const std::vector<std::string>& in_args) {
  child c(in_args);
  const double seconds = c.seconds_to_campaign();
  return c.finish() ? seconds : -1;
}

// The folders, the server this program runs and the players' first runs, made once.
struct setup {
  fs::path dir;
  fs::path own_data;    // a player whose game starts its own server (its database inside)
  fs::path given_data;  // a player of the server below
  tenthwave::server_child server;
  std::string error;

  setup() {
    dir = fs::temp_directory_path() / ("tw_returning_start_bench_" + std::to_string(getpid()));
    fs::remove_all(dir);
    own_data = dir / "own";
    given_data = dir / "given";
    fs::create_directories(own_data);
    fs::create_directories(given_data);
    if (!server.start(tenthwave::server_child::executable(), (dir / "server.db").string(),
                      (dir / "server.log").string(), error)) {
      return;
    }
    // The first runs make the accounts (the opening story, the nickname, the campaign).
    if (timed_start({"--start", own_data.string()}) < 0 ||
        timed_start({"--start", given_data.string(), server.url()}) < 0) {
      error = "a new player's first run did not reach the campaign";
    }
  }
  ~setup() {
    server.stop();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

setup& shared() {
  static setup s;
  return s;
}

void BM_ReturningStart(benchmark::State& state, bool in_own_server) {
  setup& s = shared();
  if (!s.error.empty()) {
    state.SkipWithError(s.error.c_str());
    return;
  }
  std::vector<std::string> args = {"--start", (in_own_server ? s.own_data : s.given_data).string()};
  if (!in_own_server) args.push_back(s.server.url());
  for (auto _ : state) {
    const double seconds = timed_start(args);
    if (seconds < 0) {
      state.SkipWithError("a start did not reach the campaign");
      return;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK_CAPTURE(BM_ReturningStart, own_server, true)
    ->Name("returning_start/own_server")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReturningStart, given_server, false)
    ->Name("returning_start/given_server")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_LoopbackRoundTrip(benchmark::State& state) {
  setup& s = shared();
  if (!s.error.empty()) {
    state.SkipWithError(s.error.c_str());
    return;
  }
  std::string error;
  for (auto _ : state) {
    if (!tenthwave::server_child::answers(s.server.url(), error)) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
}
BENCHMARK(BM_LoopbackRoundTrip)
    ->Name("loopback_round_trip")
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_ProcessStart(benchmark::State& state) {
  for (auto _ : state) {
    child c({"--exit"});
    if (!c.finish()) {
      state.SkipWithError("the process did not exit cleanly");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(clock_type::now() - c.begin).count());
  }
}
BENCHMARK(BM_ProcessStart)
    ->Name("process_start_and_exit")
    ->UseManualTime()
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  g_self = fs::canonical("/proc/self/exe").string();
  if (argc >= 2 && std::strcmp(argv[1], "--exit") == 0) return 0;
  if (argc >= 3 && std::strcmp(argv[1], "--start") == 0) return start_child(argv[2], argc >= 4 ? argv[3] : "");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
