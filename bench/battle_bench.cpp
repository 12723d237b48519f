// The main stage run headless for 600 s of game time, as ./play runs it: the GAME scene's stage
// loop makes the waves, fights them with the real rules, pays and advances, stepped by the engine
// at 30 frames per game second with the seed fixed. x_real_time says how many times faster than
// real time the campaign runs on one core: game seconds per second of the thread's own CPU time,
// so other work on a shared machine does not count; x_real_time_wall is the same per wall-clock
// second.
//
// Beside it, PvP battles against a loaded opponent (the player's own save through the opponent
// stores) on the real PVP_BASIC scene, from the walk-in to the result handed over, one after
// another in the same scene as the game plays them, with the seed fixed: the same x_real_time of
// the battle's game seconds, reported next to the main stage's figure in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/app.h"
#include "engine/resources/resources.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_info_mgr.h"
#include "src/main/composition_root.h"
#include "engine/platform/application.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/ip_info_mgr.h"
#include "tests/features/pvp/headless_pvp_battle.h"
#include "tests/model/battle/headless_battle.h"

namespace {

constexpr double GAME_SECONDS = 600.0;
constexpr int PVP_BATTLES = 20;

double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_MainStage600s(benchmark::State& state) {
  engine::resources::set_root(TW_BENCH_RES_DIR);
  const int frames = static_cast<int>(GAME_SECONDS / tw_battle::headless_battle::DT);
  double wall = 0.0, cpu = 0.0;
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

void BM_PvpBattles(benchmark::State& state) {
  engine::resources::set_root(TW_BENCH_RES_DIR);
  // The saves of this run go to a folder of its own.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tw_battle_bench_pvp";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::application::set_persistent_data_path(dir);
  double wall = 0.0, cpu = 0.0, game_seconds = 0.0;
  std::int64_t wins = 0, battles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto a = std::make_unique<engine::app>();
    game_info_mgr::instance().init();
    tenthwave::composition_root::register_content(*a);
    tenthwave::composition_root::build_services();
    tenthwave::composition_root::build_player_data();
    // The game server's client has an address and no transport: the start and end wait in its queue.
    lib_network::ip_info_mgr::instance().reset();
    lib_network::ip_info_mgr::instance().add_main_ip("http://127.0.0.1:1");
    lib_network::ip_info_mgr::instance().refresh();
    {
      tw_pvp::headless_pvp_battle battle(*a);
      if (!battle.set_up(42)) {
        state.SkipWithError("the PvP scene could not be started");
        return;
      }
      state.ResumeTiming();
      const auto begin = std::chrono::steady_clock::now();
      const double cpu_begin = thread_seconds();
      const std::int64_t frame_begin = battle.frame();
      for (int i = 0; i < PVP_BATTLES; ++i) {
        if (i > 0) battle.next_battle();
        if (!battle.run_to_result()) {
          const std::string why = "PvP battle " + std::to_string(i) + " did not end; state " +
                                  std::to_string(static_cast<int>(battle.state()));
          state.SkipWithError(why.c_str());
          return;
        }
        if (battle.state() == tw_pvp::headless_pvp_battle::pvp_state::CLEAR_RESULT) ++wins;
        ++battles;
        if (auto* client = lib_network::http_connect_best::instance()) client->reset(false);
      }
      cpu += thread_seconds() - cpu_begin;
      wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      game_seconds += static_cast<double>(battle.frame() - frame_begin) * tw_pvp::headless_pvp_battle::DT;
      state.PauseTiming();
    }
    a.reset();
    battle_mgr::instance().dispose_team();
    ns_unit::unit_pool::instance().dispose();
    lib_network::ip_info_mgr::instance().reset_for_test();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
  state.counters["x_real_time"] = cpu > 0.0 ? game_seconds / cpu : 0.0;
  state.counters["x_real_time_wall"] = wall > 0.0 ? game_seconds / wall : 0.0;
  state.counters["game_seconds_per_battle"] = battles > 0 ? game_seconds / static_cast<double>(battles) : 0.0;
  state.counters["wins"] = static_cast<double>(wins);
  state.counters["battles"] = static_cast<double>(battles);
}
BENCHMARK(BM_PvpBattles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
