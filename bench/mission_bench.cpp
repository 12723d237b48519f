// A frame of 1,000 kills in the running main stage, each reported as the battle reports it
// (controller_abstract::add_record_hunt of an enemy NORMAL monster): the play record, the hub's
// kill event and the repeatable mission's progress with its save and refresh requests (the quest
// hears the same event). Measured per kill, beside the bare reference: a plain counter
// incremented 1,000 times. The frame after each batch runs the refresh and save timers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/core/app.h"
#include "engine/resources/resources.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/main/composition_root.h"
#include "src/model/battle/scene_ingame/controller_abstract.h"
#include "src/model/battle/unit/unit_dead_data.h"
#include "src/services/game/game_info_mgr.h"
#include "tests/model/battle/headless_battle.h"

namespace {

constexpr int KILLS = 1000;
constexpr int SKELETON = 2;  // a NORMAL monster of the shipped rows

void BM_KillsReported(benchmark::State& state) {
  engine::resources::set_root(TW_BENCH_RES_DIR);
  auto a = std::make_unique<engine::app>();
  game_info_mgr::instance().init();
  tenthwave::composition_root::register_content(*a);
  tenthwave::composition_root::build_services();
  tenthwave::composition_root::build_player_data();
  tw_battle::headless_battle battle(*a);
  if (!battle.set_up(42) || !battle.scene()->controller()) {
    state.SkipWithError("the main stage could not be started");
    return;
  }
  const ns_scene_ingame::controller_abstract& controller = *battle.scene()->controller();
  const ns_unit::unit_dead_data dead(ns_unit::unit_enum::unit_type::MONSTER, SKELETON,
                                     ns_team::team_enum::team_type::ENEMY_TEAM, {}, {}, 1);
  for (auto _ : state) {
    for (int i = 0; i < KILLS; ++i) benchmark::DoNotOptimize(controller.add_record_hunt(&dead));
    state.PauseTiming();
    a->run_frames(1, tw_battle::headless_battle::DT);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * KILLS);
  state.counters["hunt_monster"] = static_cast<double>(
      ns_mission::mission::mission_info_mgr::instance().get_value(ns_mission::mission::mission_enum::index::HUNT_MONSTER));
  state.counters["ns_per_kill"] =
      benchmark::Counter(static_cast<double>(state.iterations() * KILLS), benchmark::Counter::kIsRate |
                                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_KillsReported)->Unit(benchmark::kMicrosecond);

void BM_ReferenceCounter(benchmark::State& state) {
  std::int64_t counter = 0;
  for (auto _ : state) {
    for (int i = 0; i < KILLS; ++i) {
      ++counter;
      benchmark::DoNotOptimize(counter);
    }
  }
  state.SetItemsProcessed(state.iterations() * KILLS);
  state.counters["ns_per_kill"] =
      benchmark::Counter(static_cast<double>(state.iterations() * KILLS), benchmark::Counter::kIsRate |
                                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReferenceCounter)->Unit(benchmark::kMicrosecond);

}  // namespace
