// The local game server under the game's heaviest steady request: save2_req round trips of a
// 60 KB save text from 1, 4, 16 and 64 concurrent loopback clients, each request on a connection
// of its own (the game's client turns keep-alive off), URL-encoded with the fields the game sends,
// against a server with its default options (synchronous FULL, 16 request threads). Beside it in
// the same run, for each client count: the same upserts committed straight into SQLite by as many
// threads through one connection, one transaction each, at FULL on the same disk (the bare rate
// the server is measured against: x_bare is the server's rate over it); the same rows committed
// by one thread as many to a transaction as there are clients (what any grouping of them can reach
// on that disk); and the transport alone (an HTTP server of the same library that reads the body
// and answers "|1" unlooked at). Each reports requests (rows) per second, p50 and p99 latency; the
// server also the flushes (fdatasyncs of its log) per request. After them, the operator console's
// code generation beside bare inserts (BM_CouponGenerate, below). The databases live in the
// temporary folder (TMPDIR). The second argument, flush_us, makes every fdatasync of the process (SQLite's commit
// and checkpoint flushes, the server's and the bare ones alike) last that many microseconds more:
// a disk that flushes slowly, on the same disk.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "server/access_tokens.h"
#include "server/form.h"
#include "server/game_server.h"
#include "server/operator_requests.h"
#include "server/sql.h"
#include "server/store.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr int CLIENT_COUNTS[] = {1, 4, 16, 64};
constexpr int ROUNDS_PER_CLIENT = 25;  // round trips per client in one benchmark iteration
// Save texts each client cycles through: every upload differs from the copy it replaces, as the
// game's do (SQLite writes nothing for an update that leaves every byte as it was, so one text
// uploaded again and again would measure commits that never flush).
constexpr int TEXTS_PER_CLIENT = 4;

// The bare rate per client count and flush delay, measured just before the server's.
std::map<std::pair<int, int>, double> g_bare_rate;

// Microseconds added to every flush while a benchmark with a flush delay runs.
std::atomic<int> g_extra_flush_us{0};

// Sets the flush delay of a benchmark for its run.
struct flush_delay {
  explicit flush_delay(const benchmark::State& state) { g_extra_flush_us = static_cast<int>(state.range(1)); }
  ~flush_delay() { g_extra_flush_us = 0; }
};

// A 60 KB save text: base64 of 45 KB of noise, as the compressed blob looks.
std::string save_text(unsigned in_seed) {
  static constexpr char A[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::mt19937 random(in_seed);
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

// Round trips per second over the iterations' measured time, and the latency percentiles.
double report(benchmark::State& state, std::vector<double>& latencies_ms, std::int64_t in_requests,
              double in_seconds) {
  std::sort(latencies_ms.begin(), latencies_ms.end());
  state.SetItemsProcessed(in_requests);
  if (!latencies_ms.empty()) {
    state.counters["p50_ms"] = latencies_ms[latencies_ms.size() / 2];
    state.counters["p99_ms"] = latencies_ms[latencies_ms.size() * 99 / 100];
  }
  return in_seconds > 0 ? static_cast<double>(in_requests) / in_seconds : 0;
}

// Runs in_clients threads, each calling in_once(client, text) ROUNDS_PER_CLIENT times, text the
// index of the save text it sends next (counted on from one burst to the next); the wall time of
// the whole burst is the iteration's time, and it is added to io_seconds.
template <typename F>
void burst(benchmark::State& state, std::vector<int>& io_next_text, std::vector<double>& latencies_ms,
           double& io_seconds, F&& in_once) {
  std::mutex mutex;
  const auto t0 = clock_type::now();
  std::vector<std::thread> threads;
  for (int client = 0; client < static_cast<int>(io_next_text.size()); ++client) {
    threads.emplace_back([&, client] {
      std::vector<double> mine;
      int& next = io_next_text[static_cast<std::size_t>(client)];
      for (int i = 0; i < ROUNDS_PER_CLIENT; ++i) {
        const auto start = clock_type::now();
        next = (next + 1) % TEXTS_PER_CLIENT;
        if (!in_once(client, next)) state.SkipWithError("a request failed");
        mine.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - start).count());
      }
      std::lock_guard lock(mutex);
      latencies_ms.insert(latencies_ms.end(), mine.begin(), mine.end());
    });
  }
  for (auto& t : threads) t.join();
  const double seconds = std::chrono::duration<double>(clock_type::now() - t0).count();
  io_seconds += seconds;
  state.SetIterationTime(seconds);
}

void BM_ServerSave2(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const flush_delay delay(state);
  const fs::path dir = fresh_folder("server");
  tw_server::game_server::options o;  // the defaults: synchronous FULL, 16 request threads
  o.db_path = (dir / "server.db").string();
  o.log_requests = false;
  tw_server::game_server server(o);
  const int port = server.start();

  // One account per client, made as the login makes it, and its uploads' bodies.
  std::vector<std::vector<std::string>> bodies;
  for (int client = 0; client < clients; ++client) {
    httplib::Client c("127.0.0.1", port);
    const std::string uid =
        c.Post("/handler/account_register_req.php", "uid=t1", "application/x-www-form-urlencoded")->body.substr(3);
    const std::string reg = c.Post("/handler/register_req.php", "uid=" + uid + "&version=0.1.0&server_type=0",
                                   "application/x-www-form-urlencoded")
                                ->body;
    const std::string token = reg.substr(reg.rfind('|') + 1);
    bodies.emplace_back();
    for (int text = 0; text < TEXTS_PER_CLIENT; ++text)
      bodies.back().push_back(tw_server::encode_form({{"uid", uid},
                                                      {"token", token},
                                                      {"need_log", "0"},
                                                      {"data", save_text(client * TEXTS_PER_CLIENT + text)},
                                                      {"db_idx", "0"}}));
  }

  std::vector<double> latencies;
  std::vector<int> next_text(static_cast<std::size_t>(clients));
  std::int64_t requests = 0;
  double seconds = 0;
  const auto before = server.db().write_counts();
  for (auto _ : state) {
    burst(state, next_text, latencies, seconds, [&](int client, int text) {
      httplib::Client c("127.0.0.1", port);
      const auto r = c.Post("/handler/save2_req.php", bodies[static_cast<std::size_t>(client)][text],
                            "application/x-www-form-urlencoded");
      // A failure says why, once the benchmark stops on it.
      if (!r) std::fprintf(stderr, "save2_req failed: %s\n", httplib::to_string(r.error()).c_str());
      else if (r->status != 200 || r->body != "|1") std::fprintf(stderr, "save2_req answered %d %s\n", r->status, r->body.c_str());
      return r && r->status == 200 && r->body == "|1";
    });
    requests += clients * ROUNDS_PER_CLIENT;
  }
  const auto after = server.db().write_counts();
  const double rate = report(state, latencies, requests, seconds);
  state.counters["flushes_per_req"] =
      static_cast<double>(after.flushes - before.flushes) / static_cast<double>(after.writes - before.writes);
  const double bare = g_bare_rate[{clients, static_cast<int>(state.range(1))}];
  if (bare > 0) state.counters["x_bare"] = rate / bare;
  server.stop();
  fs::remove_all(dir);
}

// A database of the server's save_copy rows alone, at FULL, and the save texts of in_clients.
struct bare_db {
  bare_db(const std::string& in_name, int in_clients)
      : dir(fresh_folder(in_name)), db((dir / "direct.db").string(), true) {
    db.exec("PRAGMA journal_mode = WAL");
    db.exec("PRAGMA synchronous = FULL");
    db.exec("CREATE TABLE save_copy (uid TEXT PRIMARY KEY, data TEXT NOT NULL, saved_at INTEGER NOT NULL)");
    for (int text = 0; text < in_clients * TEXTS_PER_CLIENT; ++text) texts.push_back(save_text(text));
  }
  ~bare_db() { fs::remove_all(dir); }

  void upsert(int in_client, int in_text) {
    db.prepare(
          "INSERT INTO save_copy (uid, data, saved_at) VALUES (?1, ?2, ?3) "
          "ON CONFLICT (uid) DO UPDATE SET data = excluded.data, saved_at = excluded.saved_at")
        .bind_all(std::to_string(1000000000000000 + in_client), texts[in_client * TEXTS_PER_CLIENT + in_text],
                  1800000000)
        .run();
  }

  fs::path dir;
  tw_server::sql_connection db;
  std::vector<std::string> texts;
};

void BM_SqliteDirect(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const flush_delay delay(state);
  bare_db bare("sqlite", clients);
  std::mutex writer;

  std::vector<double> latencies;
  std::vector<int> next_text(static_cast<std::size_t>(clients));
  std::int64_t commits = 0;
  double seconds = 0;
  for (auto _ : state) {
    burst(state, next_text, latencies, seconds, [&](int client, int text) {
      std::lock_guard lock(writer);
      bare.db.exec("BEGIN IMMEDIATE");
      bare.upsert(client, text);
      bare.db.exec("COMMIT");
      return true;
    });
    commits += clients * ROUNDS_PER_CLIENT;
  }
  g_bare_rate[{clients, static_cast<int>(state.range(1))}] = report(state, latencies, commits, seconds);
}

// One thread commits a row of every client in each transaction; the latency is a transaction's.
void BM_SqliteGrouped(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const flush_delay delay(state);
  bare_db bare("grouped", clients);

  std::vector<double> latencies;
  std::vector<int> next_text(1);
  std::int64_t rows = 0;
  double seconds = 0;
  for (auto _ : state) {
    burst(state, next_text, latencies, seconds, [&](int, int text) {
      bare.db.exec("BEGIN IMMEDIATE");
      for (int client = 0; client < clients; ++client) bare.upsert(client, text);
      bare.db.exec("COMMIT");
      return true;
    });
    rows += clients * ROUNDS_PER_CLIENT;
  }
  report(state, latencies, rows, seconds);
}

// The library's server with the listening backlog the game server gives it.
class floor_server : public httplib::Server {
 public:
  void widen_backlog() { ::listen(svr_sock_, SOMAXCONN); }
};

void BM_HttpFloor(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  floor_server http;
  http.new_task_queue = [] { return new httplib::ThreadPool(16); };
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
                                                   {"data", save_text(0)},
                                                   {"db_idx", "0"}});

  std::vector<double> latencies;
  std::vector<int> next_text(static_cast<std::size_t>(clients));
  std::int64_t requests = 0;
  double seconds = 0;
  for (auto _ : state) {
    burst(state, next_text, latencies, seconds, [&](int, int) {
      httplib::Client c("127.0.0.1", port);
      const auto r = c.Post("/handler/save2_req.php", body, "application/x-www-form-urlencoded");
      return r && r->status == 200;
    });
    requests += clients * ROUNDS_PER_CLIENT;
  }
  report(state, latencies, requests, seconds);
  http.stop();
  serving.join();
}

// The operator console's code generation: 1,000,000 coupon codes through 100 coupon_generate_req
// of 10,000 (the most a request takes), sent one after another as the console sends them, against
// a server with its default options and an operator credential; beside it the same codes inserted
// straight into a table of the same form, one transaction of 10,000 each, at FULL on the same disk.
// Each runs once; seconds is the whole run's wall time, x_direct the server's time over the bare.
constexpr int COUPON_REQUESTS = 100;
constexpr int COUPON_COUNT = static_cast<int>(tw_server::operator_requests::MAX_GENERATE);
constexpr const char* COUPON_CREDENTIAL = "bench-operator-credential";

std::vector<std::string> g_coupon_codes;  // the server's, for the bare inserts after it
double g_coupon_server_seconds = 0;

void BM_CouponGenerate(benchmark::State& state) {
  const fs::path dir = fresh_folder("coupon_server");
  tw_server::game_server::options o;
  o.db_path = (dir / "server.db").string();
  o.log_requests = false;
  o.operator_credential_hash = tw_server::access_tokens::hash(COUPON_CREDENTIAL);
  tw_server::game_server server(o);
  const int port = server.start();
  httplib::Client c("127.0.0.1", port);
  c.set_read_timeout(60);
  const auto post = [&](const char* in_name, const std::vector<std::pair<std::string, std::string>>& in_fields) {
    std::vector<std::pair<std::string, std::string>> f{{"op_token", COUPON_CREDENTIAL}};
    f.insert(f.end(), in_fields.begin(), in_fields.end());
    auto r = c.Post(std::string("/op_tool/") + in_name + ".php", tw_server::encode_form(f),
                    "application/x-www-form-urlencoded");
    return r && r->status == 200 ? r->body : std::string();
  };
  const std::string type = post("coupon_type_add_req", {{"name", "bench"}, {"use_type", "0"}, {"date", "never"}});
  if (type.rfind("|1|", 0) != 0) state.SkipWithError("the coupon type was not added");

  std::vector<double> latencies;
  for (auto _ : state) {
    g_coupon_codes.clear();
    const auto t0 = clock_type::now();
    for (int i = 0; i < COUPON_REQUESTS; ++i) {
      const auto start = clock_type::now();
      const std::string body =
          post("coupon_generate_req", {{"type", type.substr(3)}, {"count", std::to_string(COUPON_COUNT)}});
      latencies.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - start).count());
      // "|1|" then the codes one a field, then "end".
      std::size_t at = body.rfind("|1|", 0) == 0 ? 3 : std::string::npos;
      std::size_t got = 0;
      while (at != std::string::npos && at < body.size()) {
        const std::size_t bar = body.find('|', at);
        const std::string field = body.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        if (field != "end") {
          g_coupon_codes.push_back(field);
          ++got;
        }
        at = bar == std::string::npos ? bar : bar + 1;
      }
      if (got != COUPON_COUNT) state.SkipWithError("a generate request did not answer its codes");
    }
    const double seconds = std::chrono::duration<double>(clock_type::now() - t0).count();
    state.SetIterationTime(seconds);
    g_coupon_server_seconds = seconds;
    state.counters["seconds"] = seconds;
  }
  report(state, latencies, static_cast<std::int64_t>(g_coupon_codes.size()), g_coupon_server_seconds);
  server.stop();
  fs::remove_all(dir);
}

void BM_CouponInsertDirect(benchmark::State& state) {
  const fs::path dir = fresh_folder("coupon_direct");
  tw_server::sql_connection db((dir / "direct.db").string(), true);
  db.exec("PRAGMA journal_mode = WAL");
  db.exec("PRAGMA synchronous = FULL");
  db.exec("CREATE TABLE coupon_code (code TEXT PRIMARY KEY, type_no INTEGER NOT NULL)");
  std::vector<double> latencies;
  for (auto _ : state) {
    const auto t0 = clock_type::now();
    // Each request's codes in the order the server inserts them: sorted.
    for (std::size_t from = 0; from < g_coupon_codes.size(); from += COUPON_COUNT) {
      const auto start = clock_type::now();
      db.exec("BEGIN IMMEDIATE");
      for (std::size_t i = from; i < from + COUPON_COUNT && i < g_coupon_codes.size(); ++i)
        db.prepare("INSERT INTO coupon_code (code, type_no) VALUES (?1, ?2)").bind_all(g_coupon_codes[i], 1).run();
      db.exec("COMMIT");
      latencies.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - start).count());
    }
    const double seconds = std::chrono::duration<double>(clock_type::now() - t0).count();
    state.SetIterationTime(seconds);
    state.counters["seconds"] = seconds;
    if (seconds > 0) state.counters["x_direct"] = g_coupon_server_seconds / seconds;
  }
  if (g_coupon_codes.empty()) state.SkipWithError("the server run gave no codes");
  report(state, latencies, static_cast<std::int64_t>(g_coupon_codes.size()), 1);
  fs::remove_all(dir);
}

// For each flush delay and client count the bare commits first, then the grouped ones, the server
// and the transport alone, so that they meet the same load on the machine.
const bool REGISTERED = [] {
  for (const int flush_us : {0, 2000}) {
    for (const int clients : CLIENT_COUNTS) {
      std::vector<benchmark::internal::Benchmark*> runs = {
          benchmark::RegisterBenchmark("BM_SqliteDirect_full", BM_SqliteDirect)};
      if (clients > 1) runs.push_back(benchmark::RegisterBenchmark("BM_SqliteGrouped_full", BM_SqliteGrouped));
      runs.push_back(benchmark::RegisterBenchmark("BM_ServerSave2_full", BM_ServerSave2));
      if (flush_us == 0) runs.push_back(benchmark::RegisterBenchmark("BM_HttpFloor", BM_HttpFloor));
      for (auto* b : runs)
        b->ArgNames({"clients", "flush_us"})
            ->Args({clients, flush_us})
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(3);
    }
  }
  for (auto* b : {benchmark::RegisterBenchmark("BM_CouponGenerate", BM_CouponGenerate),
                  benchmark::RegisterBenchmark("BM_CouponInsertDirect", BM_CouponInsertDirect)})
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
  return true;
}();

}  // namespace

// Every fdatasync of the process, SQLite's among them: the C library's, then the benchmark's flush
// delay.
extern "C" int fdatasync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  const int rc = real(fd);
  if (const int extra = g_extra_flush_us; extra > 0) std::this_thread::sleep_for(std::chrono::microseconds(extra));
  return rc;
}
