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
//
// BM_RaidNightCat60s times one raid attempt the same way: the boss with more hit points than
// an attempt can take, the player's team, the allied third side of 100 heroes and soldiers, for
// the attempt's 60 s of battle time from the moment BATTLE begins.
//
// And dwarf dungeon runs on the real DUNGEON_DWARF scene as the game plays them with the auto
// switch on: level 1 entered with the campaign deck copied in, each cleared run entering the next
// level by itself, until DWARF_RUNS runs have ended, with the seed fixed: the same x_real_time of
// the runs' game seconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/features/deck/deck_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/raid/scene/brain.h"
#include "src/features/raid/scene/scene_raid_nightcat.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "engine/resources/resources.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_info_mgr.h"
#include "src/main/composition_root.h"
#include "engine/platform/application.h"
#include "engine/tween/tweener.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/ip_info_mgr.h"
#include "tests/features/dungeon/scene/headless_dungeon.h"
#include "tests/features/pvp/headless_pvp_battle.h"
#include "tests/model/battle/headless_battle.h"

namespace {

constexpr double GAME_SECONDS = 600.0;
constexpr int PVP_BATTLES = 20;
constexpr int DWARF_RUNS = 10;

// The CPU time of this thread, in seconds.
double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The game started as ./play starts it, before its first scene, from a new process's state:
// what an earlier benchmark of this run left in the stores (its party, its missions, its
// records) must not decide this one's battles, so each figure is the same whichever ran before.
std::unique_ptr<engine::app> start_app() {
  tenthwave::composition_root::reset_state();
  engine::tweener::instance().reset();
  auto a = std::make_unique<engine::app>();
  game_info_mgr::instance().init();
  tenthwave::composition_root::register_content(*a);
  tenthwave::composition_root::build_services();
  tenthwave::composition_root::build_player_data();
  return a;
}

void stop_app(std::unique_ptr<engine::app>& io_app) {
  io_app.reset();
  battle_mgr::instance().dispose_team();
  ns_unit::unit_pool::instance().dispose();
}

void BM_MainStage600s(benchmark::State& state) {
  engine::resources::set_root(TW_BENCH_RES_DIR);
  const int frames = static_cast<int>(GAME_SECONDS / tw_battle::headless_battle::DT);
  double wall = 0.0, cpu = 0.0;
  std::int64_t deaths = 0, clears = 0, fails = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<engine::app> a = start_app();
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
    stop_app(a);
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
    std::unique_ptr<engine::app> a = start_app();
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
    stop_app(a);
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
constexpr double RAID_SECONDS = 60.0;

ns_scene_raid_nightcat::enums::state_type raid_state(engine::app& in_app) {
  engine::game_object* obj = in_app.find(ns_scene::scene_builders::CONTROLLER_NAME);
  const auto* scene = obj ? obj->get_component<ns_scene_raid_nightcat::scene_raid_nightcat>() : nullptr;
  const auto* brain = scene ? scene->brain_concrete() : nullptr;
  return brain ? brain->current_state_type() : ns_scene_raid_nightcat::enums::state_type::NONE;
}

void BM_RaidNightCat60s(benchmark::State& state) {
  using scene = ns_scene::scene_enum::index;
  using raid_state_type = ns_scene_raid_nightcat::enums::state_type;
  engine::resources::set_root(TW_BENCH_RES_DIR);
  const int frames = static_cast<int>(RAID_SECONDS / tw_battle::headless_battle::DT);
  double wall = 0.0, cpu = 0.0;
  double allies = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<engine::app> a = start_app();
    {
      tw_battle::headless_battle battle(*a);
      if (!battle.set_up(42)) {
        state.SkipWithError("the main stage could not be started");
        return;
      }
      // As the lobby enters it: the deck copied, the boss's hp from the server, a key.
      ns_deck::deck_mgr::instance().deck_copy(scene::GAME, scene::RAID_NIGHTCAT, 0);
      const lib_infinity_number::infinity_number hp(1'000'000'000'000LL);
      ns_raid_nightcat::raid_nightcat_mgr::instance().set_monster_hp(hp, hp);
      ns_user::user_info_mgr::instance().key_raid_add(1, false, "bench");
      battle_mgr::instance().next_battle_scene(scene::RAID_NIGHTCAT, true);
      for (int i = 0; i < 1200 && raid_state(*a) != raid_state_type::BATTLE; ++i) {
        a->run_frames(1, tw_battle::headless_battle::DT);
      }
      if (raid_state(*a) != raid_state_type::BATTLE) {
        state.SkipWithError("the raid battle did not start");
        return;
      }
      const ns_team::team_abstract* other = battle_mgr::instance().other_team();
      allies += other ? other->get_alive_unit_count(false, false) : 0;
      state.ResumeTiming();
      const auto begin = std::chrono::steady_clock::now();
      const double cpu_begin = thread_seconds();
      for (int i = 0; i < frames && raid_state(*a) == raid_state_type::BATTLE; ++i) {
        a->run_frames(1, tw_battle::headless_battle::DT);
      }
      cpu += thread_seconds() - cpu_begin;
      wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      state.PauseTiming();
    }
    stop_app(a);
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["x_real_time"] = cpu > 0.0 ? RAID_SECONDS * runs / cpu : 0.0;
  state.counters["x_real_time_wall"] = wall > 0.0 ? RAID_SECONDS * runs / wall : 0.0;
  state.counters["allies"] = allies / runs;
}
BENCHMARK(BM_RaidNightCat60s)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DungeonDwarfRuns(benchmark::State& state) {
  engine::resources::set_root(TW_BENCH_RES_DIR);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tw_battle_bench_dungeon";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::application::set_persistent_data_path(dir);
  using dstate = tw_dungeon_scene::state;
  double wall = 0.0, cpu = 0.0, game_seconds = 0.0;
  std::int64_t runs = 0, clears = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<engine::app> a = start_app();
    {
      tw_dungeon_scene::headless_dungeon run(*a);
      if (!run.enter(tw_dungeon_scene::dungeon::DWARF, 1, DWARF_RUNS, 300, 42)) {
        state.SkipWithError("the dwarf dungeon could not be started");
        return;
      }
      tw_dungeon_scene::headless_dungeon::open_dwarf();
      ns_dungeon::dungeon_mgr::instance().set_is_enter_auto(true);
      state.ResumeTiming();
      const auto begin = std::chrono::steady_clock::now();
      const double cpu_begin = thread_seconds();
      const std::int64_t frame_begin = run.frame_;
      dstate last = run.current();
      // Each run ends in CLEAR (then the next level by itself) or FAIL.
      while (runs < DWARF_RUNS && run.frame_ - frame_begin < 30 * 90 * DWARF_RUNS) {
        run.step();
        const dstate now = run.current();
        if (now != last && (now == dstate::CLEAR || now == dstate::FAIL)) {
          ++runs;
          if (now == dstate::CLEAR) ++clears;
        }
        // A failed run's result: the player enters again (its restart), as long as keys last.
        if (now == dstate::RESULT && last == dstate::RESULT) {
          const auto& mgr = ns_dungeon::dungeon_mgr::instance();
          if (!mgr.enter(tw_dungeon_scene::dungeon::DWARF, mgr.get_last_lv(tw_dungeon_scene::dungeon::DWARF), false)) break;
        }
        last = now;
      }
      cpu += thread_seconds() - cpu_begin;
      wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      game_seconds += static_cast<double>(run.frame_ - frame_begin) * tw_dungeon_scene::headless_dungeon::DT;
      state.PauseTiming();
    }
    stop_app(a);
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
  state.counters["x_real_time"] = cpu > 0.0 ? game_seconds / cpu : 0.0;
  state.counters["x_real_time_wall"] = wall > 0.0 ? game_seconds / wall : 0.0;
  state.counters["runs"] = static_cast<double>(runs);
  state.counters["clears"] = static_cast<double>(clears);
  // The runs' own figure: a change that leaves the battles as they were leaves it as it was.
  state.counters["game_seconds"] = game_seconds;
}
BENCHMARK(BM_DungeonDwarfRuns)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
