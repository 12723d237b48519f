// Frame cost of the tween library: N running tweens stepped once per frame. The tweens loop
// without end (ping-pong), so every iteration steps all of them.
#include <benchmark/benchmark.h>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweener.h"

namespace {

engine::tween_options endless(float time, engine::ease_type ease) {
  engine::tween_options o;
  o.time = time;
  o.ease = ease;
  o.loop = engine::loop_type::ping_pong;
  return o;
}

// One kind per object in turn: world moves, scales, rotations and float value tweens, as a
// battle with many units, bullets and counters has.
void BM_RunningTweensPerFrame(benchmark::State& state) {
  engine::app a;
  auto& tw = engine::tweener::instance();
  tw.reset();
  const auto n = state.range(0);
  float sink = 0.0f;
  for (int64_t i = 0; i < n; ++i) {
    auto* o = engine::game_object::create("o");
    const float t = 0.5f + static_cast<float>(i % 7) * 0.1f;
    switch (i % 4) {
      case 0: tw.move_to(*o, {10, 2, 0}, endless(t, engine::ease_type::out_quad)); break;
      case 1: tw.scale_to(*o, {2, 2, 1}, endless(t, engine::ease_type::linear)); break;
      case 2: tw.rotate_to(*o, {0, 0, 180}, endless(t, engine::ease_type::in_out_sine)); break;
      default: tw.value(*o, 0.0f, 1.0f, endless(t, engine::ease_type::out_bounce), [&sink](float v) { sink += v; }); break;
    }
  }
  a.step();
  for (auto _ : state) {
    a.step();
    benchmark::DoNotOptimize(sink);
  }
  state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(n),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  tw.reset();
}
BENCHMARK(BM_RunningTweensPerFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Stopping the tweens of one object among N (what every bullet and unit reset does).
void BM_StopOneObjectsTweens(benchmark::State& state) {
  engine::app a;
  auto& tw = engine::tweener::instance();
  tw.reset();
  const auto n = state.range(0);
  engine::game_object* last = nullptr;
  for (int64_t i = 0; i < n; ++i) {
    last = engine::game_object::create("o");
    tw.move_to(*last, {1, 1, 0}, endless(1.0f, engine::ease_type::linear));
  }
  for (auto _ : state) {
    tw.stop(*last);
    tw.move_to(*last, {1, 1, 0}, endless(1.0f, engine::ease_type::linear));
  }
  tw.reset();
}
BENCHMARK(BM_StopOneObjectsTweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
