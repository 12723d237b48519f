// A PvP opponent's save loaded before a battle: a played account's blob of about 60 KB (every
// kind the composition root registers, its equipment and trophies filled up) unpacked, parsed,
// each opponent kind checked by its store and loaded (ns_pvp::load_enemy_save, as the opponent
// loading calls it), side by side with the player's own server copy of the same blob applied as
// the login applies it (util_server::load_from_server: every kind checked, applied and written).
// Goal: under 20 ms an opponent. Measured on the development machine (15 shared cores, the
// bench preset, data folder in /dev/shm), a blob of 61.8 KB: the opponent's save 4.2 ms, the own
// copy applied 9.3 ms (most of it the files written).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/resources/resources.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/pvp/enemy_save_reader.h"
#include "src/features/trophy/local_data.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/main/composition_root.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/time_updater.h"
#include "src/services/game/timer.h"
#include "src/services/save/save_data_mgr.h"
#include "src/services/save/util_server.h"

namespace {

constexpr std::size_t BLOB_BYTES = 60 * 1024;

struct world {
  std::filesystem::path dir;
  std::unique_ptr<engine::app> app;
  ns_save_data::save_data_mgr* mgr = nullptr;
  std::string blob;

  world() {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    dir = base / ("tw_pvp_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    engine::resources::set_root(TW_BENCH_RES_DIR);
    engine::application::set_persistent_data_path(dir);
    app = std::make_unique<engine::app>();
    game_info_mgr::instance().init();
    tenthwave::composition_root::register_content(*app);
    engine::game_object* root = engine::game_object::create("persistent");
    root->add_component<time_updater>();
    root->add_component<ns_timer::timer>();
    mgr = root->add_component<ns_save_data::save_data_mgr>();
    game_mgr::instance().load_json_data();
    mgr->reset_all();
    ns_unit::hero::hero_info_mgr_my::instance().add_item(ns_unit::hero::hero_enum::index::DEVO);
    grow_to(BLOB_BYTES);
  }
  ~world() {
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  std::string make_blob() const {
    ns_save_data::util_server::blob_table table;
    for (auto k : mgr->index_list()) table.add(k, mgr->get_item(k)->save_to_data());
    return ns_save_data::util_server::make_blob(table);
  }
  // Equipment of every row, then trophies of made-up rows, until the blob is that large.
  void grow_to(std::size_t in_bytes) {
    auto& equipment = ns_equipment::equipment_info_mgr_my::instance();
    for (int i = 0; i < 4000; ++i) equipment.add_item(i, false, false);
    auto& rows = ns_trophy::local_data::instance();
    const auto model = rows.get_data_using_index(0);
    auto& trophies = ns_trophy::trophy_info_mgr_my::instance();
    blob = make_blob();
    for (int i = 0; model && blob.size() < in_bytes && i < 20000; ++i) {
      auto row = std::make_shared<ns_trophy::trophy_data>(*model);
      row->index = 10000 + i;
      rows.add_data(row->index, row);
      trophies.add_item(row->index, false, false);
      if (i % 50 == 49) blob = make_blob();
    }
    blob = make_blob();
  }
};

world& the_world() {
  static world w;
  return w;
}

void BM_OpponentSaveLoad(benchmark::State& state) {
  world& w = the_world();
  for (auto _ : state) {
    if (!ns_pvp::load_enemy_save(w.blob)) state.SkipWithError("the opponent's save was refused");
  }
  state.counters["blob_bytes"] = static_cast<double>(w.blob.size());
}
BENCHMARK(BM_OpponentSaveLoad)->Unit(benchmark::kMillisecond);

void BM_OwnServerCopyApply(benchmark::State& state) {
  world& w = the_world();
  const std::string text = ns_save_data::util_server::to_save_text(w.blob);
  for (auto _ : state) {
    if (!ns_save_data::util_server::load_from_server(*w.mgr, text)) state.SkipWithError("the own copy was refused");
  }
  state.counters["blob_bytes"] = static_cast<double>(w.blob.size());
}
BENCHMARK(BM_OwnServerCopyApply)->Unit(benchmark::kMillisecond);

}  // namespace
