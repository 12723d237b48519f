// The player's saved data. A full save of all 36 kinds (10 KB each) through the save-data
// manager, side by side with bare writes and flushes of the same 36 files (open, write, flush,
// close: no temporary file, no backup, no rename) and with bare writes under one flush of the
// file system, each in a memory folder (/dev/shm: the CPU cost of the steps) and on the disk of
// the temporary folder (the flushes themselves). Then one kind's file read back, and the blob of
// 36 kinds at each gzip level (size against time: how the blob's level was chosen).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/codec/base64.h"
#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/nrbf/binding.h"
#include "engine/platform/application.h"
#include "src/framework/core/serializer_codec.h"
#include "src/framework/core/util_string.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/save/util_save.h"
#include "src/services/save/util_server.h"

namespace {

namespace fs = std::filesystem;
namespace nrbf = engine::nrbf;
using kind = ns_save_data::save_data_enum::type;

// A kind's record: a table of entries as the feature managers keep them (ids, levels, counts,
// flags, a few names), about 10 KB as a stream.
struct bench_entry {
  std::int32_t id = 0;
  std::int32_t level = 0;
  std::int64_t count = 0;
  bool is_new = false;
  std::string key;
  static constexpr const char* nrbf_name = "bench_kind+entry";
  static constexpr auto nrbf_members() {
    return std::make_tuple(nrbf::field("id", &bench_entry::id), nrbf::field("level", &bench_entry::level),
                           nrbf::field("count", &bench_entry::count), nrbf::field("is_new", &bench_entry::is_new),
                           nrbf::field("key", &bench_entry::key));
  }
};

struct bench_record {
  data_struct<int, std::shared_ptr<bench_entry>> items_;
  static constexpr const char* nrbf_name = "bench_kind+saved_data";
  static constexpr auto nrbf_members() { return std::make_tuple(nrbf::field("items_", &bench_record::items_)); }
};

std::vector<std::uint8_t> kind_bytes(int in_kind, std::size_t in_size) {
  bench_record r;
  std::vector<std::uint8_t> out;
  for (int i = 0; out.size() < in_size; ++i) {
    auto e = std::make_shared<bench_entry>();
    e->id = 1000 * in_kind + i;
    e->level = (i * 7 + in_kind) % 60;
    e->count = (static_cast<std::int64_t>(i) * 7919 + in_kind * 104729) % 1000000;
    e->is_new = (i + in_kind) % 5 == 0;
    e->key = "k" + std::to_string((i * 31 + in_kind) % 97);
    r.items_.add(i, e);
    if (i % 16 == 15) out = serializer::ObjectToByteArraySerialize(r);
  }
  return out;
}

// A manager whose record is ready: its save costs what building the bytes once costs (a copy).
class bench_kind : public ns_save_data::save_data_interface {
 public:
  explicit bench_kind(std::vector<std::uint8_t> in_bytes) : bytes_(std::move(in_bytes)) {}
  bool reset() override { return true; }
  std::vector<std::uint8_t> save_to_data() override { return bytes_; }
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool) override { return !in_bytes.empty(); }
  bool save(bool) override { return true; }
  bool check_data(std::span<const std::uint8_t> in_bytes) const override { return !in_bytes.empty(); }

 private:
  std::vector<std::uint8_t> bytes_;
};

constexpr std::size_t KIND_BYTES = 10 * 1024;

struct all_kinds {
  all_kinds() {
    const auto& order = ns_save_data::save_data_enum::registry_order();
    for (std::size_t i = 0; i < order.size(); ++i) {
      items.push_back(std::make_unique<bench_kind>(kind_bytes(static_cast<int>(i), KIND_BYTES)));
    }
  }
  std::vector<std::unique_ptr<bench_kind>> items;
};

all_kinds& kinds() {
  static all_kinds k;
  return k;
}

// The folder of one run: memory (/dev/shm) or the disk of the temporary folder.
struct data_folder {
  explicit data_folder(bool in_memory)
      : path((in_memory ? fs::path("/dev/shm") : fs::temp_directory_path()) / "tw_save_data_bench") {
    fs::remove_all(path);
    fs::create_directories(path);
    engine::application::set_persistent_data_path(path);
    ns_save_data::util_save::forget_files();
  }
  ~data_folder() {
    fs::remove_all(path);
    engine::application::reset();
  }
  fs::path path;
};

bool memory_arg(const benchmark::State& state) { return state.range(0) == 0; }

void label(benchmark::State& state) { state.SetLabel(memory_arg(state) ? "/dev/shm" : "disk"); }

// The save-data manager with all 36 kinds registered, in a running app.
struct running_mgr {
  running_mgr() : app(std::make_unique<engine::app>()) {
    ns_save_data::save_data_mgr::clear_kinds();
    const auto& order = ns_save_data::save_data_enum::registry_order();
    for (std::size_t i = 0; i < order.size(); ++i) {
      ns_save_data::save_data_mgr::register_kind(order[i], kinds().items[i].get());
    }
    mgr = engine::game_object::create("persistent")->add_component<ns_save_data::save_data_mgr>();
  }
  ~running_mgr() {
    app.reset();
    ns_save_data::save_data_mgr::clear_kinds();
  }
  std::unique_ptr<engine::app> app;
  ns_save_data::save_data_mgr* mgr = nullptr;
};

void BM_SaveAll36Kinds(benchmark::State& state) {
  data_folder folder(memory_arg(state));
  running_mgr running;
  if (!running.mgr->save_all()) state.SkipWithError(running.mgr->last_error().c_str());  // files and backups exist
  for (auto _ : state) {
    if (!running.mgr->save_all()) state.SkipWithError(running.mgr->last_error().c_str());
  }
  label(state);
}
BENCHMARK(BM_SaveAll36Kinds)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same 36 files' bytes (as the save writes them), each written over its file and flushed.
std::vector<std::vector<std::uint8_t>> file_bytes() {
  std::vector<std::vector<std::uint8_t>> out;
  for (const auto& item : kinds().items) out.push_back(ns_save_data::util_save::wrap_payload(item->save_to_data()));
  return out;
}

std::vector<std::string> file_paths() {
  std::vector<std::string> out;
  for (kind k : ns_save_data::save_data_enum::registry_order()) out.push_back(ns_save_data::util_save::get_path(k));
  return out;
}

bool bare_write(const std::string& in_path, const std::vector<std::uint8_t>& in_bytes, bool in_flush, int* out_fd) {
  const int fd = ::open(in_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, in_bytes.data(), in_bytes.size()) == static_cast<ssize_t>(in_bytes.size());
  if (in_flush) ok = ::fsync(fd) == 0 && ok;
  if (out_fd) {
    *out_fd = fd;
    return ok;
  }
  return ::close(fd) == 0 && ok;
}

void BM_BareWriteAndFlush36Files(benchmark::State& state) {
  data_folder folder(memory_arg(state));
  const auto bytes = file_bytes();
  const auto paths = file_paths();
  for (auto _ : state) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
      if (!bare_write(paths[i], bytes[i], true, nullptr)) state.SkipWithError("bare write failed");
    }
  }
  label(state);
}
BENCHMARK(BM_BareWriteAndFlush36Files)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor of a flush-together save: the same writes under one flush of the file system.
void BM_BareWrite36FilesOneSync(benchmark::State& state) {
  data_folder folder(memory_arg(state));
  const auto bytes = file_bytes();
  const auto paths = file_paths();
  std::vector<int> fds(paths.size(), -1);
  for (auto _ : state) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
      if (!bare_write(paths[i], bytes[i], false, &fds[i])) state.SkipWithError("bare write failed");
    }
    if (::syncfs(fds[0]) != 0) state.SkipWithError("syncfs failed");
    for (int fd : fds) ::close(fd);
  }
  label(state);
}
BENCHMARK(BM_BareWrite36FilesOneSync)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LoadUserFile(benchmark::State& state) {
  data_folder folder(true);
  auto& wallet = ns_user::user_info_mgr::instance();
  ns_save_data::util_save::save(kind::USER, &wallet);
  for (auto _ : state) benchmark::DoNotOptimize(ns_save_data::util_save::load(kind::USER, &wallet));
}
BENCHMARK(BM_LoadUserFile)->Unit(benchmark::kMicrosecond);

// The blob compressed at each gzip level, with the size it comes to (bytes and percent of the
// save text) and what it costs (time): the 36 kinds of 10 KB (/0), and the kinds the game keeps
// today as a new account has them (/1: wallet, play records, pick keys).
ns_save_data::util_server::blob_table blob_of_36() {
  ns_save_data::util_server::blob_table table;
  const auto& order = ns_save_data::save_data_enum::registry_order();
  for (std::size_t i = 0; i < order.size(); ++i) table.add(order[i], kinds().items[i]->save_to_data());
  return table;
}

ns_save_data::util_server::blob_table blob_of_the_game() {
  ns_save_data::util_server::blob_table table;
  ns_user::user_info_mgr::instance().init();
  ns_record::record_info_mgr::instance().init();
  ns_pick_key::pick_key_info_mgr::instance().init();
  table.add(kind::USER, ns_user::user_info_mgr::instance().save_to_data());
  table.add(kind::RECORD, ns_record::record_info_mgr::instance().save_to_data());
  table.add(kind::PICK_KEY, ns_pick_key::pick_key_info_mgr::instance().save_to_data());
  return table;
}

void BM_BlobGzipLevel(benchmark::State& state) {
  const std::string text =
      ns_save_data::util_server::make_save_text(state.range(1) == 0 ? blob_of_36() : blob_of_the_game());
  const int level = static_cast<int>(state.range(0));
  std::size_t packed = 0;
  for (auto _ : state) {
    std::string blob = util_string::instance().compress(text, level);
    packed = blob.size();
    benchmark::DoNotOptimize(blob.data());
  }
  state.counters["blob_bytes"] = static_cast<double>(packed);
  state.counters["percent"] = 100.0 * static_cast<double>(packed) / static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BlobGzipLevel)->ArgsProduct({benchmark::CreateDenseRange(1, 9, 1), {0, 1}})->Unit(benchmark::kMicrosecond);

// The blob as the game builds it (its chosen level) and reads it back.
void BM_BlobBuildAndParse(benchmark::State& state) {
  const ns_save_data::util_server::blob_table table = blob_of_36();
  for (auto _ : state) {
    std::string blob = ns_save_data::util_server::make_blob(table);
    auto parsed = ns_save_data::util_server::parse_save_text(ns_save_data::util_server::to_save_text(blob));
    if (!parsed || parsed->count() != 36) state.SkipWithError("the blob did not read back");
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK(BM_BlobBuildAndParse)->Unit(benchmark::kMicrosecond);

}  // namespace
