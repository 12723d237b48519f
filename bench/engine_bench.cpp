// Frame cost of the engine core: one frame with N objects, each with one updating component.
#include <benchmark/benchmark.h>

#include "engine/core/app.h"
#include "engine/core/game_object.h"

namespace {

struct spinner : engine::component {
  float angle = 0.0f;
  void update() override { angle += app().delta_time() * 90.0f; }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  engine::app a;
  const auto n = state.range(0);
  for (int64_t i = 0; i < n; ++i) engine::game_object::create("o")->add_component<spinner>();
  a.step();
  for (auto _ : state) a.step();
  state.counters["ns_per_object"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(n),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
