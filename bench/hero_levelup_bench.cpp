// The hero's max-buy of stat levels: one call reaches up to 10,000 levels. Measured with the
// price memo cold (a new rules object each time) and warm, for the closed-form max-buy and for
// the level-by-level walk (each big-number price memoised, added to a running total and compared
// with the gold held), beside the bare reference: the same 10,000 prices summed and compared as
// plain 64-bit integers, the least such a walk can cost.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/resources/resources.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "src/model/battle/unit/hero/util_levelup.h"
#include "src/model/player/user_info_mgr.h"

namespace {

using levelup_index = ns_unit::hero::hero_enum::levelup_index;
using number = lib_infinity_number::infinity_number;
constexpr std::int64_t COST_BASE = 100;
constexpr std::int64_t COST_ADD = 25;

// The shipped ATTACK row (price 100, rising by 25, no cap), the stat owned at level 1 and more
// gold than 10,000 levels cost: the screens' max-buy of the attack stat, walking every level.
void set_up() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::resources::add_text("data/hero_levelup", R"({"infos": [{"i": 0, "n": "A", "c_b": 100, "c_a": 25, "m_l": 0}]})");
  ns_unit::hero::local_levelup_data::instance().load_data();
  ns_unit::hero::hero_levelup_info_mgr_my::instance().add_item(levelup_index::ATTACK, 1);
  const number gold(std::int64_t{1} << 50);
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::goods_type::GOLD, &gold, "bench");
}

void max_buy(benchmark::State& state, bool in_is_warm, bool in_by_level = false) {
  set_up();
  ns_unit::hero::util_levelup warm;
  const number zero;
  for (auto _ : state) {
    ns_unit::hero::util_levelup cold;
    ns_unit::hero::util_levelup& rules = in_is_warm ? warm : cold;
    ns_reward::reward_data price(ns_reward::reward_enum::type::GOODS, 0, &zero);
    std::int64_t lv = 0;
    if (in_by_level) {
      rules.get_cost_max_by_level(levelup_index::ATTACK, lv, &price);
    } else {
      rules.get_cost_max(levelup_index::ATTACK, lv, &price);
    }
    benchmark::DoNotOptimize(lv);
  }
  state.SetItemsProcessed(state.iterations() * ns_unit::hero::util_levelup::COST_MAX_ROUNDS);
}

void BM_max_buy_memo_cold(benchmark::State& state) { max_buy(state, false); }
void BM_max_buy_memo_warm(benchmark::State& state) { max_buy(state, true); }
void BM_max_buy_by_level_memo_cold(benchmark::State& state) { max_buy(state, false, true); }
void BM_max_buy_by_level_memo_warm(benchmark::State& state) { max_buy(state, true, true); }

void BM_reference_int64_walk(benchmark::State& state) {
  const std::int64_t gold = std::int64_t{1} << 50;
  for (auto _ : state) {
    std::int64_t total = 0;
    std::int64_t lv = 1;
    for (int round = 0; round < ns_unit::hero::util_levelup::COST_MAX_ROUNDS; ++round) {
      total += COST_BASE + COST_ADD * (lv - 1);
      if (total > gold) break;
      ++lv;
    }
    benchmark::DoNotOptimize(lv);
  }
  state.SetItemsProcessed(state.iterations() * ns_unit::hero::util_levelup::COST_MAX_ROUNDS);
}

BENCHMARK(BM_max_buy_memo_cold);
BENCHMARK(BM_max_buy_memo_warm);
BENCHMARK(BM_max_buy_by_level_memo_cold);
BENCHMARK(BM_max_buy_by_level_memo_warm);
BENCHMARK(BM_reference_int64_walk);

}  // namespace

BENCHMARK_MAIN();
