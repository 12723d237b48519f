// The main stage run headless for 600 s of game time, as ./play runs it: the GAME scene's stage
// loop makes the waves, fights them with the real rules, pays and advances, stepped by the engine
// at 30 frames per game second with the seed fixed. x_real_time says how many times faster than
// real time the campaign runs on one core: game seconds per second of the thread's own CPU time,
// so other work on a shared machine does not count; x_real_time_wall is the same per wall-clock
// second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "engine/core/app.h"
#include "engine/resources/resources.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_info_mgr.h"
#include "src/main/composition_root.h"
#include "tests/model/battle/headless_battle.h"

namespace {

constexpr double GAME_SECONDS = 600.0;

void BM_MainStage600s(benchmark::State& state) {
  engine::resources::set_root(TW_BENCH_RES_DIR);
  const int frames = static_cast<int>(GAME_SECONDS / tw_battle::headless_battle::DT);
  double wall = 0.0, cpu = 0.0;
  const auto thread_seconds = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  std::int64_t deaths = 0, clears = 0, fails = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto a = std::make_unique<engine::app>();
    game_info_mgr::instance().init();
    tenthwave::composition_root::register_content(*a);
    tenthwave::composition_root::build_services();
    tenthwave::composition_root::build_player_data();
    {
      tw_battle::headless_battle battle(*a);
      if (!battle.set_up(42)) {
        state.SkipWithError("the main stage could not be started");
        return;
      }
      state.ResumeTiming();
      const auto begin = std::chrono::steady_clock::now();
      const double cpu_begin = thread_seconds();
      for (int i = 0; i < frames; ++i) battle.step();
      cpu += thread_seconds() - cpu_begin;
      wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      state.PauseTiming();
      deaths += static_cast<std::int64_t>(battle.deaths.size());
      clears += battle.clears;
      fails += battle.fails;
    }
    a.reset();
    battle_mgr::instance().dispose_team();
    ns_unit::unit_pool::instance().dispose();
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["x_real_time"] = cpu > 0.0 ? GAME_SECONDS * runs / cpu : 0.0;
  state.counters["x_real_time_wall"] = wall > 0.0 ? GAME_SECONDS * runs / wall : 0.0;
  state.counters["deaths"] = static_cast<double>(deaths) / runs;
  state.counters["clears"] = static_cast<double>(clears) / runs;
  state.counters["fails"] = static_cast<double>(fails) / runs;
}
BENCHMARK(BM_MainStage600s)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
