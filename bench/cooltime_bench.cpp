// Frame cost of the battle's cooldown sets: 1,000 sets (a large battle's units and teams) of 20
// entries each, stepped once per frame as the unit brains step them. Beside them, the bare
// reference: the same number of (time, length) pairs advanced and tested in one flat array,
// the least any cooldown step can cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "src/model/battle/objects/cooltime/cooltime.h"

namespace {

using ns_cooltime::cooltime;
using kind = ns_cooltime::cooltime_enum::type;

constexpr int SETS = 1000;
constexpr int ENTRIES = 20;
constexpr float FRAME = 1.0f / 60.0f;

// What a unit does with its set's events: counts the ticks and, on an end, starts the same kind
// again (the next attack interval, the next skill cooldown).
struct owner {
  cooltime set;
  int ticks = 0;
  void onEnd(kind in_type, int, const obj_list&) { set.add_item(in_type, 0.5f, false, false, true, false, false); }
  void onSec(kind, float, int) { ++ticks; }
  void onPassed(kind, float, int) { ++ticks; }
};

std::vector<std::unique_ptr<owner>> make_sets(float in_base_duration, float in_step) {
  std::vector<std::unique_ptr<owner>> sets;
  sets.reserve(SETS);
  for (int s = 0; s < SETS; ++s) {
    auto o = std::make_unique<owner>();
    o->set.event_cooltime_end.add(o.get(), &owner::onEnd);
    o->set.event_cooltime_1sec_passed.add(o.get(), &owner::onSec);
    o->set.event_cooltime_passed.add(o.get(), &owner::onPassed);
    for (int e = 0; e < ENTRIES; ++e) {
      // Unit timers, buff kinds and ability kinds; a quarter tick every second, one advances
      // its gauge every frame.
      const auto k = static_cast<kind>((e * 4 + s) % static_cast<int>(kind::END));
      const bool is_buff = k >= kind::BUFF_ATK_SPEED_ADD && k <= kind::BUFF_DAZZLE_ATTACK;
      o->set.add_item(k, in_base_duration + in_step * static_cast<float>(e), is_buff, false, e % 4 == 0, e == 0,
                      false);
    }
    sets.push_back(std::move(o));
  }
  return sets;
}

void report(benchmark::State& state) {
  state.counters["ns_per_entry"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * SETS * ENTRIES,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Long cooldowns: every entry advances, a few raise events, none ends.
void BM_CooltimeSetsSteady(benchmark::State& state) {
  auto sets = make_sets(1.0e6f, 1.0f);
  for (auto _ : state) {
    for (auto& o : sets) o->set.update(FRAME, kind::NONE, false);
  }
  benchmark::DoNotOptimize(sets.front()->ticks);
  report(state);
}
BENCHMARK(BM_CooltimeSetsSteady)->Unit(benchmark::kMicrosecond);

// Short cooldowns that end and start again all the time (once settled, each entry ends every
// 30 frames).
void BM_CooltimeSetsWithEnds(benchmark::State& state) {
  auto sets = make_sets(0.1f, 0.05f);
  for (auto _ : state) {
    for (auto& o : sets) o->set.update(FRAME, kind::NONE, false);
  }
  benchmark::DoNotOptimize(sets.front()->ticks);
  report(state);
}
BENCHMARK(BM_CooltimeSetsWithEnds)->Unit(benchmark::kMicrosecond);

// The reference: the same entries as bare pairs, advanced and tested, ending ones restarted.
void BM_ReferenceFlatPairs(benchmark::State& state) {
  struct pair {
    float time;
    float length;
  };
  std::vector<pair> pairs(static_cast<std::size_t>(SETS) * ENTRIES);
  for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = {0.0f, 0.1f + 0.05f * static_cast<float>(i % ENTRIES)};
  int ended = 0;
  for (auto _ : state) {
    for (pair& p : pairs) {
      p.time += FRAME;
      if (p.time >= p.length) {
        p.time = 0.0f;
        ++ended;
      }
    }
    benchmark::DoNotOptimize(pairs.data());
  }
  benchmark::DoNotOptimize(ended);
  report(state);
}
BENCHMARK(BM_ReferenceFlatPairs)->Unit(benchmark::kMicrosecond);

}  // namespace
