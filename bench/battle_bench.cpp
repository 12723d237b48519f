// A main-stage battle run headless for 600 s of game time: my hero and party soldiers against
// the stage's waves, each wave replaced when it falls and the party when its hero falls, both
// sides and the engine's frame stepped at 30 frames per game second. x_real_time says how many times
// faster than real time the battle runs (game seconds per wall-clock second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/app.h"
#include "engine/resources/resources.h"
#include "src/battle/objects/battle_mgr.h"
#include "src/battle/unit/unit_pool.h"
#include "src/core/game/game_info_mgr.h"
#include "src/main/composition_root.h"
#include "tests/battle/headless_battle.h"

namespace {

constexpr double GAME_SECONDS = 600.0;

void BM_HeadlessBattle600s(benchmark::State& state) {
  engine::resources::set_root(TW_BENCH_RES_DIR);
  auto a = std::make_unique<engine::app>();
  game_info_mgr::instance().init();
  tenthwave::composition_root::register_content(*a);
  tenthwave::composition_root::build_services();
  {
    tw_battle::headless_battle battle(*a);
    if (!battle.set_up()) {
      state.SkipWithError("the battle could not be set up");
      return;
    }
    const int frames = static_cast<int>(GAME_SECONDS / tw_battle::headless_battle::DT);
    double wall = 0.0;
    std::int64_t deaths = 0, waves = 0, parties = 0;
    for (auto _ : state) {
      if (!battle.start(42, 1, true)) {
        state.SkipWithError("a side queued nothing");
        return;
      }
      const auto begin = std::chrono::steady_clock::now();
      for (int i = 0; i < frames; ++i) battle.step();
      wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      deaths += static_cast<std::int64_t>(battle.deaths.size());
      waves += battle.waves;
      parties += battle.parties;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["x_real_time"] = wall > 0.0 ? GAME_SECONDS * runs / wall : 0.0;
    state.counters["deaths"] = static_cast<double>(deaths) / runs;
    state.counters["waves"] = static_cast<double>(waves) / runs;
    state.counters["parties"] = static_cast<double>(parties) / runs;
  }
  battle_mgr::instance().dispose_team();
  ns_unit::unit_pool::instance().dispose();
  a.reset();
}
BENCHMARK(BM_HeadlessBattle600s)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
