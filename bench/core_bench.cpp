// Costs of the game's beat: one frame with 10,000 pending timer items (ns per item), and one
// raise of an event with 100 handlers.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/framework/core/event.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/time_updater.h"
#include "src/services/game/timer.h"

namespace {

// Times whole engine frames, so the per-item figure also carries the fixed cost of an otherwise
// nearly empty scene, spread over the n items.
void BM_TimerFrameWithPendingItems(benchmark::State& state) {
  engine::app a;
  game_info_mgr::instance().init();
  auto* root = engine::game_object::create("persistent");
  root->add_component<time_updater>();
  auto* t = root->add_component<ns_timer::timer>();
  const auto n = state.range(0);
  int fired = 0;
  auto cb = [&fired](const obj_list&) { ++fired; };
  for (int64_t i = 0; i < n; ++i) {
    // Half frame delays, half unscaled second delays; none comes due while measuring.
    if (i % 2 == 0) {
      // With n = 10000, even i gives 5,000 items here, each due after 2^30 frames, and odd i gives
      // 5,000 due after 1e9 seconds.
      t->start(ns_timer::timer_enum::type::SKILL_ATTACK, 1 << 30, cb, nullptr, false);
    } else {
      t->start_using_sec(ns_timer::timer_enum::type::SAVE_DELAY_HERO, 1.0e9f, true, cb, nullptr, false);
    }
  }
  // One untimed frame first, so work done only on the first step stays out of the figure.
  a.step();
  for (auto _ : state) a.step();
  benchmark::DoNotOptimize(fired);
  // Rate divides the item count by elapsed time and invert flips it to seconds per item: a 50 us
  // frame over 10,000 items reads 5n.
  state.counters["ns_per_item"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(n),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TimerFrameWithPendingItems)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct listener {
  int hits = 0;
  void on(int v) { hits += v; }
};

void BM_EventRaiseWithHandlers(benchmark::State& state) {
  ns_custom::event<void(int)> e;
  // Sized once before registering: the event is given each element's address, which a later
  // reallocation would leave dangling.
  std::vector<listener> ls(static_cast<std::size_t>(state.range(0)));
  for (auto& l : ls) e.add(&l, &listener::on);
  for (auto _ : state) benchmark::DoNotOptimize(e.raise(1));
  state.counters["ns_per_handler"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EventRaiseWithHandlers)->Arg(100);

}  // namespace
