// The local game server under the game's heaviest steady request: save2_req round trips of a
// 60 KB save text from 16 concurrent loopback clients, each request on a connection of its own
// (the game's client turns keep-alive off), URL-encoded with the fields the game sends. Side by
// side in the same run: the same upserts committed straight into SQLite by 16 threads through
// one connection (as the server's writer commits them), same pragmas, no HTTP; and the transport
// alone: the same posts to an HTTP server of the same library that reads the body and answers
// "|1" without looking at it. Each reports requests (commits) per second and the 99th-percentile
// latency; the server and SQLite both at synchronous FULL (the server's default) and NORMAL.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "server/form.h"
#include "server/game_server.h"
#include "server/sql.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr int CLIENTS = 16;
constexpr int ROUNDS_PER_CLIENT = 25;  // round trips per client in one benchmark iteration

// A 60 KB save text: base64 of 45 KB of noise, as the compressed blob looks.
std::string save_text() {
  static constexpr char A[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::mt19937 random(7);
  std::string out(60 * 1024, 'A');
  for (char& c : out) c = A[random() % 64];
  return out;
}

fs::path fresh_folder(const std::string& in_name) {
  const fs::path dir = fs::temp_directory_path() / ("tw_server_bench_" + in_name + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void report(benchmark::State& state, std::vector<double>& latencies_ms, std::int64_t in_requests) {
  std::sort(latencies_ms.begin(), latencies_ms.end());
  state.SetItemsProcessed(in_requests);
  if (!latencies_ms.empty()) {
    state.counters["p50_ms"] = latencies_ms[latencies_ms.size() / 2];
    state.counters["p99_ms"] = latencies_ms[latencies_ms.size() * 99 / 100];
  }
}

// Runs CLIENTS threads, each calling in_once(client) ROUNDS_PER_CLIENT times; the wall time of
// the whole burst is the iteration's time.
template <typename F>
void burst(benchmark::State& state, std::vector<double>& latencies_ms, F&& in_once) {
  std::mutex mutex;
  const auto t0 = clock_type::now();
  std::vector<std::thread> threads;
  for (int client = 0; client < CLIENTS; ++client) {
    threads.emplace_back([&, client] {
      std::vector<double> mine;
      for (int i = 0; i < ROUNDS_PER_CLIENT; ++i) {
        const auto start = clock_type::now();
        if (!in_once(client)) state.SkipWithError("a request failed");
        mine.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - start).count());
      }
      std::lock_guard lock(mutex);
      latencies_ms.insert(latencies_ms.end(), mine.begin(), mine.end());
    });
  }
  for (auto& t : threads) t.join();
  state.SetIterationTime(std::chrono::duration<double>(clock_type::now() - t0).count());
}

void BM_ServerSave2(benchmark::State& state) {
  const bool sync_full = state.range(0) == 1;
  const fs::path dir = fresh_folder("server");
  tw_server::game_server::options o;
  o.db_path = (dir / "server.db").string();
  o.sync_full = sync_full;
  o.threads = CLIENTS;
  o.log_requests = false;
  tw_server::game_server server(o);
  const int port = server.start();

  // One account per client, made as the login makes it.
  std::vector<std::string> bodies;
  for (int client = 0; client < CLIENTS; ++client) {
    httplib::Client c("127.0.0.1", port);
    const std::string uid =
        c.Post("/handler/account_register_req.php", "uid=t1", "application/x-www-form-urlencoded")->body.substr(3);
    const std::string reg = c.Post("/handler/register_req.php", "uid=" + uid + "&version=0.1.0&server_type=0",
                                   "application/x-www-form-urlencoded")
                                ->body;
    const std::string token = reg.substr(reg.rfind('|') + 1);
    bodies.push_back(tw_server::encode_form(
        {{"uid", uid}, {"token", token}, {"need_log", "0"}, {"data", save_text()}, {"db_idx", "0"}}));
  }

  std::vector<double> latencies;
  std::int64_t requests = 0;
  for (auto _ : state) {
    burst(state, latencies, [&](int client) {
      httplib::Client c("127.0.0.1", port);
      const auto r = c.Post("/handler/save2_req.php", bodies[static_cast<std::size_t>(client)],
                            "application/x-www-form-urlencoded");
      return r && r->status == 200 && r->body == "|1";
    });
    requests += CLIENTS * ROUNDS_PER_CLIENT;
  }
  report(state, latencies, requests);
  server.stop();
  fs::remove_all(dir);
}

void BM_SqliteDirect(benchmark::State& state) {
  const bool sync_full = state.range(0) == 1;
  const fs::path dir = fresh_folder("sqlite");
  tw_server::sql_connection db((dir / "direct.db").string(), true);
  db.exec("PRAGMA journal_mode = WAL");
  db.exec(sync_full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
  db.exec("CREATE TABLE save_copy (uid TEXT PRIMARY KEY, data TEXT NOT NULL, saved_at INTEGER NOT NULL)");
  const std::string data = save_text();
  std::mutex writer;

  std::vector<double> latencies;
  std::int64_t commits = 0;
  for (auto _ : state) {
    burst(state, latencies, [&](int client) {
      std::lock_guard lock(writer);
      db.exec("BEGIN IMMEDIATE");
      db.prepare(
            "INSERT INTO save_copy (uid, data, saved_at) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (uid) DO UPDATE SET data = excluded.data, saved_at = excluded.saved_at")
          .bind_all(std::to_string(1000000000000000 + client), data, 1800000000)
          .run();
      db.exec("COMMIT");
      return true;
    });
    commits += CLIENTS * ROUNDS_PER_CLIENT;
  }
  report(state, latencies, commits);
  fs::remove_all(dir);
}

// The library's server with the listening backlog the game server gives it.
class floor_server : public httplib::Server {
 public:
  void widen_backlog() { ::listen(svr_sock_, SOMAXCONN); }
};

void BM_HttpFloor(benchmark::State& state) {
  floor_server http;
  http.new_task_queue = [] { return new httplib::ThreadPool(CLIENTS); };
  http.Post("/handler/save2_req.php",
            [](const httplib::Request&, httplib::Response& res, const httplib::ContentReader& reader) {
              std::string body;
              reader([&](const char* data, std::size_t length) {
                body.append(data, length);
                return true;
              });
              res.set_content("|1", "text/plain");
            });
  const int port = http.bind_to_any_port("127.0.0.1");
  http.widen_backlog();
  std::thread serving([&] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const std::string body = tw_server::encode_form({{"uid", "1000000000000000"},
                                                   {"token", std::string(64, 'a')},
                                                   {"need_log", "0"},
                                                   {"data", save_text()},
                                                   {"db_idx", "0"}});

  std::vector<double> latencies;
  std::int64_t requests = 0;
  for (auto _ : state) {
    burst(state, latencies, [&](int) {
      httplib::Client c("127.0.0.1", port);
      const auto r = c.Post("/handler/save2_req.php", body, "application/x-www-form-urlencoded");
      return r && r->status == 200;
    });
    requests += CLIENTS * ROUNDS_PER_CLIENT;
  }
  report(state, latencies, requests);
  http.stop();
  serving.join();
}

}  // namespace

// Argument: 1 synchronous FULL, 0 NORMAL.
BENCHMARK(BM_ServerSave2)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_SqliteDirect)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_HttpFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);
