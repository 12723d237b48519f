// The offline reward's list as the game makes it on entry after a day away with a kill time of
// 0 s: offline_mode_mgr::make_reward_list(level 1, chapter 1, stage 1, 86,400 s, 5 s a clear),
// 17,280 clears of two drop rolls each over the shipped stage table, beside the bare reference:
// the 34,560 random draws those rolls make.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/app.h"
#include "engine/resources/resources.h"
#include "src/features/offline_reward/offline_mode_mgr.h"
#include "src/framework/core/game_random.h"
#include "src/main/composition_root.h"
#include "src/services/game/game_info_mgr.h"
#include "tests/model/battle/headless_battle.h"

namespace {

constexpr int DRAWS = 2 * 17'280;

void BM_OfflineRewardList(benchmark::State& state) {
  engine::resources::set_root(TW_BENCH_RES_DIR);
  auto a = std::make_unique<engine::app>();
  game_info_mgr::instance().init();
  tenthwave::composition_root::register_content(*a);
  tenthwave::composition_root::build_services();
  tenthwave::composition_root::build_player_data();
  tw_battle::headless_battle battle(*a);
  if (!battle.set_up(42)) {
    state.SkipWithError("the main stage could not be started");
    return;
  }
  const ns_offline_mode::offline_mode_mgr& mgr = ns_offline_mode::offline_mode_mgr::instance();
  int entries = 0;
  for (auto _ : state) {
    const auto list = mgr.make_reward_list(1, 1, 1, ns_offline_mode::offline_mode_mgr::MAX_SEC, 5);
    entries = list ? list->count() : 0;
    benchmark::DoNotOptimize(list);
  }
  state.counters["entries"] = entries;
}
BENCHMARK(BM_OfflineRewardList)->Unit(benchmark::kMicrosecond);

void BM_ReferenceDraws(benchmark::State& state) {
  game_random& random = game_random::instance();
  for (auto _ : state) {
    float sum = 0.0f;
    for (int i = 0; i < DRAWS; ++i) sum += random.value01();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReferenceDraws)->Unit(benchmark::kMicrosecond);

}  // namespace
