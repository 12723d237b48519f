// The player's saved data: one kind's durable file write (temporary file, flush to disk, backup
// copy, rename), reading it back, and the blob of the player data kinds built and applied.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/platform/application.h"
#include "src/player/record_info_mgr.h"
#include "src/player/user_info_mgr.h"
#include "src/player/util_save.h"
#include "src/player/util_server.h"

namespace {

namespace fs = std::filesystem;
using kind = ns_save_data::save_data_enum::type;

struct data_folder {
  data_folder() : path(fs::temp_directory_path() / "tw_save_data_bench") {
    fs::remove_all(path);
    fs::create_directories(path);
    engine::application::set_persistent_data_path(path);
  }
  ~data_folder() { fs::remove_all(path); }
  fs::path path;
};

void BM_SaveRecordFile(benchmark::State& state) {
  data_folder folder;
  auto& record = ns_record::record_info_mgr::instance();
  for (auto _ : state) {
    record.init();
    benchmark::DoNotOptimize(ns_save_data::util_save::save(kind::RECORD, &record));
  }
}
BENCHMARK(BM_SaveRecordFile)->Unit(benchmark::kMicrosecond);

void BM_LoadUserFile(benchmark::State& state) {
  data_folder folder;
  auto& wallet = ns_user::user_info_mgr::instance();
  ns_save_data::util_save::save(kind::USER, &wallet);
  for (auto _ : state) benchmark::DoNotOptimize(ns_save_data::util_save::load(kind::USER, &wallet));
}
BENCHMARK(BM_LoadUserFile)->Unit(benchmark::kMicrosecond);

void BM_SaveTextBuildAndParse(benchmark::State& state) {
  ns_save_data::util_server::blob_table table;
  table.add(kind::USER, ns_user::user_info_mgr::instance().save_to_data());
  table.add(kind::RECORD, ns_record::record_info_mgr::instance().save_to_data());
  for (auto _ : state) {
    std::string blob = ns_save_data::util_server::make_blob(table);
    auto parsed = ns_save_data::util_server::parse_save_text(ns_save_data::util_server::to_save_text(blob));
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK(BM_SaveTextBuildAndParse)->Unit(benchmark::kMicrosecond);

}  // namespace
