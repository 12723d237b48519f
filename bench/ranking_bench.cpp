// The stage ranking's pages on the local server over a level of 100,000 records (each row keeps
// its rank, so a page is an index range, not a skip over the rows before it): the page
// request the ranking popup sends ("ranking_stage_get_redis_req", 20 rows from a start rank,
// redis_type "r"), one loopback connection each as the game's client posts, from start ranks
// spread over the whole board as a player scrolling anywhere in it would ask (every 20th rank, in
// a fixed shuffled order); beside it in the same run the bare SQL query the handler runs, on a
// connection of its own to the same database, with the same start ranks. Each reports pages per
// second, p50 and p99 latency (goal: a page's p99 under 5 ms). The database lives in the
// temporary folder (TMPDIR).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "server/game_server.h"
#include "server/sql.h"
#include "server/store.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr int RECORDS = 100'000;
constexpr int PAGE = 20;
constexpr int LV = 1;

// The server over a seeded board, made once for both benchmarks.
struct seeded_board {
  seeded_board() : dir(fs::temp_directory_path() / ("tw_ranking_bench_" + std::to_string(getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    tw_server::game_server::options o;
    o.db_path = (dir / "server.db").string();
    o.log_requests = false;
    server = std::make_unique<tw_server::game_server>(o);
    port = server->start();
    // Accounts and their records: stages spread with ties, as a level's players stand.
    server->db().write([](tw_server::sql_connection& db) {
      std::mt19937 random(7);
      struct row {
        std::int64_t stage, set_at;
      };
      std::vector<row> rows;
      for (int i = 0; i < RECORDS; ++i)
        rows.push_back({1 + static_cast<std::int64_t>(random() % 20000), static_cast<std::int64_t>(random() % 1000000)});
      // Ranks in the board's order (uids rise with i, so ties on stage and time keep i's order).
      std::vector<int> order(RECORDS);
      for (int i = 0; i < RECORDS; ++i) order[static_cast<std::size_t>(i)] = i;
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const row& x = rows[static_cast<std::size_t>(a)];
        const row& y = rows[static_cast<std::size_t>(b)];
        return x.stage != y.stage ? x.stage > y.stage : x.set_at < y.set_at;
      });
      std::vector<std::int64_t> rank_of(RECORDS);
      for (int r = 0; r < RECORDS; ++r) rank_of[static_cast<std::size_t>(order[static_cast<std::size_t>(r)])] = r + 1;
      for (int i = 0; i < RECORDS; ++i) {
        const std::string uid = std::to_string(1000000000000000LL + i);
        db.prepare("INSERT INTO account (uid, registered, nickname, created_at) VALUES (?1, 1, ?2, 0)")
            .bind_all(uid, "p" + std::to_string(i))
            .run();
        const row& r = rows[static_cast<std::size_t>(i)];
        db.prepare(
              "INSERT INTO ranking_stage_board (uid, lv, stage, set_at, name, hero_lv, weapon, armor, soldier1, "
              "soldier2, soldier3, badge, view_party, rank) VALUES (?1, ?2, ?3, ?4, ?5, 120, 3, 4, 5, 6, 7, 2, 1, ?6)")
            .bind_all(uid, LV, r.stage, r.set_at, "p" + std::to_string(i), rank_of[static_cast<std::size_t>(i)])
            .run();
      }
      return 0;
    });
    for (int start = 1; start <= RECORDS; start += PAGE) starts.push_back(start);
    std::shuffle(starts.begin(), starts.end(), std::mt19937(11));
  }
  ~seeded_board() {
    server->stop();
    fs::remove_all(dir);
  }

  fs::path dir;
  std::unique_ptr<tw_server::game_server> server;
  int port = 0;
  std::vector<int> starts;
};

seeded_board& board() {
  static seeded_board b;
  return b;
}

void report(benchmark::State& state, std::vector<double>& latencies_ms) {
  std::sort(latencies_ms.begin(), latencies_ms.end());
  state.SetItemsProcessed(static_cast<std::int64_t>(latencies_ms.size()));
  if (latencies_ms.empty()) return;
  state.counters["p50_ms"] = latencies_ms[latencies_ms.size() / 2];
  state.counters["p99_ms"] = latencies_ms[latencies_ms.size() * 99 / 100];
}

void BM_RankingPageServer(benchmark::State& state) {
  seeded_board& b = board();
  std::vector<double> latencies;
  std::size_t next = 0;
  for (auto _ : state) {
    const int start = b.starts[next++ % b.starts.size()];
    const auto t0 = clock_type::now();
    httplib::Client c("127.0.0.1", b.port);
    const auto r = c.Post("/handler/ranking_stage_get_redis_req.php",
                          "lv=1&start_rank=" + std::to_string(start) + "&count=20&redis_type=r",
                          "application/x-www-form-urlencoded");
    latencies.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - t0).count());
    if (!r || r->status != 200 || r->body.rfind("|1|1|", 0) != 0) state.SkipWithError("a page failed");
  }
  report(state, latencies);
}

void BM_RankingPageSql(benchmark::State& state) {
  seeded_board& b = board();
  tw_server::sql_connection db((b.dir / "server.db").string(), false);
  std::vector<double> latencies;
  std::size_t next = 0;
  std::int64_t rows = 0;
  for (auto _ : state) {
    const int start = b.starts[next++ % b.starts.size()];
    const auto t0 = clock_type::now();
    tw_server::sql_statement s = db.prepare(
        "SELECT uid, stage, name, hero_lv, weapon, armor, soldier1, soldier2, soldier3, badge, view_party, rank "
        "FROM ranking_stage_board WHERE lv = ?1 AND rank >= ?3 ORDER BY rank LIMIT ?2");
    s.bind_all(LV, PAGE, start);
    while (s.step()) rows += s.column_int(1) > 0 ? 1 : 0;
    latencies.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - t0).count());
  }
  benchmark::DoNotOptimize(rows);
  report(state, latencies);
}

BENCHMARK(BM_RankingPageSql)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankingPageServer)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
