// A COUNT_100 trophy draw as the pick tab starts it once the server's check has passed
// (util_pick::draw): the price, 110 stars by the trophy odds, the candidates of each star over a
// 300-row trophy table (every 5-star trophy at its maximum level, so each 5-star roll falls back
// to the lower stars), the whole list's grant check and the grants into the trophy store, whose
// saves are scheduled and not written (no frame runs). Beside it the bare reference: 110 weighted
// choices over the same star table and a uniform pick among 60 indices each. Goal: under 200 us a
// draw.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/app.h"
#include "engine/resources/resources.h"
#include "src/features/pick/pick_mgr.h"
#include "src/features/pick/pick_odds.h"
#include "src/features/pick/util_pick.h"
#include "src/features/trophy/local_data.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/framework/core/game_random.h"
#include "src/main/composition_root.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"

namespace {

using kind = ns_pick::pick_enum::index;
using count = ns_pick::pick_enum::count_type;

constexpr int TROPHY_ROWS = 300;
constexpr int ITEMS = 110;

// The shipped tables, then trophy rows up to 300 in all, 60 of each star, drawn by the gacha; the
// 5-star ones owned at their cap.
bool set_up(std::unique_ptr<engine::app>& out_app) {
  engine::resources::set_root(TW_BENCH_RES_DIR);
  out_app = std::make_unique<engine::app>();
  game_info_mgr::instance().init();
  tenthwave::composition_root::register_content(*out_app);
  tenthwave::composition_root::build_services();
  if (!game_mgr::instance().load_json_data()) return false;
  auto& rows = ns_trophy::local_data::instance();
  const auto model = rows.get_data_using_index(0);
  if (!model) return false;
  auto& store = ns_trophy::trophy_info_mgr_my::instance();
  for (int i = 0; i < TROPHY_ROWS; ++i) {
    auto row = std::make_shared<ns_trophy::trophy_data>(*model);
    row->index = i;
    row->star = 1 + i % 5;
    row->max_lv = 10;
    row->pick_enable = true;
    if (!rows.add_data(i, row)) return false;
    if (row->star == 5) {
      if (!store.add_item(i, false, false)) return false;
      store.get_item(i)->set_lv(row->max_lv);
    }
  }
  game_random::instance().seed(77);
  return true;
}

void BM_TrophyDrawCount100(benchmark::State& state) {
  std::unique_ptr<engine::app> a;
  if (!set_up(a)) {
    state.SkipWithError("the tables could not be set up");
    return;
  }
  auto& wallet = ns_user::user_info_mgr::instance();
  for (auto _ : state) {
    state.PauseTiming();
    wallet.set_goods(ns_goods::goods_enum::goods_type::STAR_STONE, 30000, "bench");
    state.ResumeTiming();
    if (ns_pick::util_pick::draw(kind::TROPHY, count::COUNT_100) != ns_pick::util_pick::result::OK) {
      state.SkipWithError("a draw failed");
      return;
    }
  }
}
BENCHMARK(BM_TrophyDrawCount100)->Unit(benchmark::kMicrosecond);

void BM_ReferenceWeightedChoice110(benchmark::State& state) {
  const auto table = ns_pick::make_trophy_prob_list(kind::TROPHY);
  std::vector<int> indices(TROPHY_ROWS / 5);
  for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
  const auto& picks = ns_pick::pick_mgr::instance();
  auto& random = game_random::instance();
  for (auto _ : state) {
    int sum = 0;
    for (int i = 0; i < ITEMS; ++i) {
      const auto won = picks.pick_prob_data(*table);
      sum += won->star() + indices[static_cast<std::size_t>(random.range_inclusive(0, indices.size() - 1))];
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReferenceWeightedChoice110)->Unit(benchmark::kMicrosecond);

}  // namespace
