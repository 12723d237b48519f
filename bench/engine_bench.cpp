// Frame cost of the engine core, side by side in one run:
// - one frame with N objects, each with one updating component, at 1k / 10k / 100k objects
//   (ns per object should stay flat as the scene grows);
// - the same frame while 1% of the objects are destroyed and made again every frame (the
//   release at the end of the frame costs what died, not what lives);
// - 100 name look-ups and 100 tag look-ups per frame among 10k objects;
// - component look-up by type (exact type and a base type) on objects with several components.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace {

struct spinner : engine::component {
  float angle = 0.0f;
  void update() override { angle += app().delta_time() * 90.0f; }
};

// A small deterministic source, so every run destroys and looks up the same objects.
struct lcg {
  std::uint64_t s = 0x9E3779B97F4A7C15ull;
  std::uint32_t next(std::uint32_t n) {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>((s >> 33) % n);
  }
};

// Objects carry one of a thousand names, as objects made from a game's templates carry their
// template's name (the names are made once, not formatted for every object).
const std::string& name_of(std::int64_t i) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (int k = 0; k < 1000; ++k) out.push_back("o" + std::to_string(k));
    return out;
  }();
  return names[static_cast<std::size_t>(i % 1000)];
}

engine::game_object* make_object(std::int64_t i) {
  auto* o = engine::game_object::create(name_of(i));
  o->add_component<spinner>();
  return o;
}

void set_per_object(benchmark::State& state, std::int64_t n) {
  state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(n),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  engine::app a;
  const auto n = state.range(0);
  for (std::int64_t i = 0; i < n; ++i) make_object(i);
  a.step();
  for (auto _ : state) a.step();
  set_per_object(state, n);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// 1% of the objects destroyed and as many made each frame (the making and destroying included):
// the oldest ones, as things with a lifetime (shots, effects, damage numbers) come and go, and
// objects picked at random (the worst case for memory locality).
void frame_with_churn(benchmark::State& state, bool random_victims) {
  engine::app a;
  const auto n = state.range(0);
  std::vector<engine::ref<engine::game_object>> objs;
  objs.reserve(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) objs.emplace_back(make_object(i));
  a.step();
  lcg rng;
  const std::int64_t churn = n / 100;
  std::int64_t made = n;
  std::size_t oldest = 0;
  for (auto _ : state) {
    for (std::int64_t k = 0; k < churn; ++k) {
      std::size_t at = random_victims ? rng.next(static_cast<std::uint32_t>(n)) : oldest++ % objs.size();
      auto& slot = objs[at];
      if (engine::game_object* o = slot.get()) o->destroy();
      slot = make_object(made++);
    }
    a.step();
  }
  set_per_object(state, n);
}

void BM_FrameWithChurn(benchmark::State& state) { frame_with_churn(state, false); }
BENCHMARK(BM_FrameWithChurn)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRandomChurn(benchmark::State& state) { frame_with_churn(state, true); }
BENCHMARK(BM_FrameWithRandomChurn)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// 100 look-ups by name (of objects that exist, a tenth of them inactive duplicates made
// earlier) and 100 by tag per frame, among 10k objects.
void BM_FrameWithNameLookups(benchmark::State& state) {
  engine::app a;
  const auto n = state.range(0);
  for (std::int64_t i = 0; i < n; ++i) {
    auto* o = engine::game_object::create("obj_" + std::to_string(i));
    o->set_tag("tag_" + std::to_string(i % 64));
    o->add_component<spinner>();
  }
  a.step();
  lcg rng;
  std::vector<std::string> names;
  std::vector<std::string> tags;
  for (int k = 0; k < 100; ++k) {
    names.push_back("obj_" + std::to_string(rng.next(static_cast<std::uint32_t>(n))));
    tags.push_back("tag_" + std::to_string(rng.next(64)));
  }
  std::int64_t found = 0;
  for (auto _ : state) {
    for (const auto& name : names) found += a.find(name) != nullptr;
    for (const auto& tag : tags) found += a.find_with_tag(tag) != nullptr;
    a.step();
  }
  if (found != static_cast<std::int64_t>(state.iterations()) * 200) state.SkipWithError("a look-up failed");
}
BENCHMARK(BM_FrameWithNameLookups)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct base_part : engine::component {};
struct derived_part : base_part {};
struct part_a : engine::component {};
struct part_b : engine::component {};
struct part_c : engine::component {};

// Component look-ups on 1,000 objects of four components each: the last one by its exact
// type and by a base type (the object's other components are tried first).
void BM_GetComponent(benchmark::State& state) {
  engine::app a;
  std::vector<engine::game_object*> objs;
  for (int i = 0; i < 1000; ++i) {
    auto* o = engine::game_object::create("o");
    o->add_component<part_a>();
    o->add_component<part_b>();
    o->add_component<part_c>();
    o->add_component<derived_part>();
    objs.push_back(o);
  }
  for (auto _ : state) {
    for (auto* o : objs) {
      benchmark::DoNotOptimize(o->get_component<derived_part>());
      benchmark::DoNotOptimize(o->get_component<base_part>());
    }
  }
  state.counters["ns_per_lookup"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2000.0,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GetComponent)->Unit(benchmark::kMicrosecond);

}  // namespace
