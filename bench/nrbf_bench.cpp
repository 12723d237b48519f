// Throughput of the save path: a 10,000-entry keyed table of records through the MS-NRBF
// writer and reader, and the server text form (gzip + base64) of a 1 MB text.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/gzip.h"
#include "src/framework/core/serializer_codec.h"
#include "src/framework/core/util_string.h"

namespace {

namespace nrbf = engine::nrbf;

enum class item_kind : std::int32_t { NONE = -1, A = 0, B = 1 };
constexpr const char* nrbf_enum_name(item_kind) { return "bench_enum+item_kind"; }

struct bench_item {
  item_kind kind = item_kind::NONE;
  std::int32_t index = -1;
  std::int64_t count = 0;
  float ratio = 0;
  bool is_new = false;
  std::string name;
  decimal amount;
  static constexpr const char* nrbf_name = "bench_item";
  static constexpr auto nrbf_members() {
    return std::make_tuple(nrbf::field("kind", &bench_item::kind), nrbf::field("index", &bench_item::index),
                           nrbf::field("count", &bench_item::count), nrbf::field("ratio", &bench_item::ratio),
                           nrbf::field("is_new", &bench_item::is_new), nrbf::field("name", &bench_item::name),
                           nrbf::field("amount", &bench_item::amount));
  }
};

struct bench_saved {
  data_struct<int, std::shared_ptr<bench_item>> items_;
  static constexpr const char* nrbf_name = "bench_mgr+saved_data";
  static constexpr auto nrbf_members() { return std::make_tuple(nrbf::field("items_", &bench_saved::items_)); }
};

bench_saved make_table() {
  bench_saved s;
  for (int i = 0; i < 10000; ++i) {
    auto it = std::make_shared<bench_item>();
    it->kind = i % 2 ? item_kind::A : item_kind::B;
    it->index = i;
    it->count = 1000LL * i;
    it->ratio = static_cast<float>(i) / 7.0f;
    it->is_new = i % 3 == 0;
    it->name = "item_" + std::to_string(i % 500);
    it->amount = decimal(i);
    s.items_.add(i, it);
  }
  return s;
}

void BM_WriteKeyedTable(benchmark::State& state) {
  bench_saved s = make_table();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto out = serializer::ObjectToByteArraySerialize(s);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["stream_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteKeyedTable)->Unit(benchmark::kMillisecond);

void BM_ReadKeyedTable(benchmark::State& state) {
  auto bytes = serializer::ObjectToByteArraySerialize(make_table());
  for (auto _ : state) {
    auto back = serializer::Deserialize<bench_saved>(bytes);
    if (!back || back->items_.count() != 10000) state.SkipWithError("table did not read back");
    benchmark::DoNotOptimize(back.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadKeyedTable)->Unit(benchmark::kMillisecond);

// Write and read back in one go (the figure the save path lives with), next to a plain copy of
// the same number of bytes.
void BM_WriteReadKeyedTable(benchmark::State& state) {
  bench_saved s = make_table();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto out = serializer::ObjectToByteArraySerialize(s);
    auto back = serializer::Deserialize<bench_saved>(out);
    if (!back || back->items_.count() != 10000) state.SkipWithError("table did not read back");
    bytes = out.size();
    benchmark::DoNotOptimize(back.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteReadKeyedTable)->Unit(benchmark::kMillisecond);

void BM_MemcpyTableBytes(benchmark::State& state) {
  const auto bytes = serializer::ObjectToByteArraySerialize(make_table());
  std::vector<std::uint8_t> copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_MemcpyTableBytes)->Unit(benchmark::kMicrosecond);

std::string one_megabyte_text() {
  // Save-text-like content: base64 of varied bytes compresses about as a real save does.
  std::vector<std::uint8_t> raw(786432);
  std::uint32_t x = 12345;
  for (auto& b : raw) {
    x = x * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>((x >> 16) % 40);
  }
  return engine::codec::base64::encode(raw);
}

void BM_Compress1MB(benchmark::State& state) {
  std::string text = one_megabyte_text();
  for (auto _ : state) benchmark::DoNotOptimize(util_string::instance().compress(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Compress1MB)->Unit(benchmark::kMillisecond);

void BM_Decompress1MB(benchmark::State& state) {
  std::string text = one_megabyte_text();
  std::string packed = util_string::instance().compress(text);
  for (auto _ : state) {
    auto back = util_string::instance().decompress(packed);
    if (!back || back->size() != text.size()) state.SkipWithError("text did not come back");
    benchmark::DoNotOptimize(back);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Decompress1MB)->Unit(benchmark::kMillisecond);

// The gzip stage alone, next to zlib itself doing the same work with the same settings (one
// deflate into a buffer of deflateBound, one inflate into a buffer of the known size).
std::vector<std::uint8_t> one_megabyte_bytes() {
  std::string t = one_megabyte_text();
  return {t.begin(), t.end()};
}

// One zlib pass over in_bytes with the gzip stage's settings, into a buffer of its own (as the
// stage makes one): a deflate, or an inflate into in_inflated_size bytes. Empty when zlib does
// not finish.
std::optional<std::vector<std::uint8_t>> zlib_pass(bool in_deflate, const std::vector<std::uint8_t>& in_bytes,
                                                   std::size_t in_inflated_size) {
  z_stream zs{};
  const int init = in_deflate ? deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY)
                              : inflateInit2(&zs, 31);
  if (init != Z_OK) return std::nullopt;
  std::vector<std::uint8_t> out(in_deflate ? deflateBound(&zs, static_cast<uLong>(in_bytes.size())) : in_inflated_size);
  zs.next_in = const_cast<Bytef*>(in_bytes.data());
  zs.avail_in = static_cast<uInt>(in_bytes.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  const bool done = (in_deflate ? deflate(&zs, Z_FINISH) : inflate(&zs, Z_FINISH)) == Z_STREAM_END;
  out.resize(zs.total_out);
  in_deflate ? deflateEnd(&zs) : inflateEnd(&zs);
  if (!done) return std::nullopt;
  return out;
}

// The engine's gzip stage (in_ours) or zlib's own pass, compressing or inflating 1 MB.
void gzip_stage(benchmark::State& state, bool in_deflate, bool in_ours) {
  const auto raw = one_megabyte_bytes();
  const auto packed = *engine::codec::gzip::compress(raw);
  for (auto _ : state) {
    std::optional<std::vector<std::uint8_t>> out;
    if (!in_ours) {
      out = zlib_pass(in_deflate, in_deflate ? raw : packed, raw.size());
    } else if (in_deflate) {
      out = engine::codec::gzip::compress(raw);
    } else {
      out = engine::codec::gzip::decompress(packed, raw.size());
    }
    if (!out || (!in_deflate && out->size() != raw.size())) state.SkipWithError("the bytes did not come through");
    if (out) benchmark::DoNotOptimize(out->data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * raw.size()));
}

void BM_GzipCompress1MB(benchmark::State& state) { gzip_stage(state, true, true); }
BENCHMARK(BM_GzipCompress1MB)->Unit(benchmark::kMillisecond);
void BM_ZlibDeflate1MB(benchmark::State& state) { gzip_stage(state, true, false); }
BENCHMARK(BM_ZlibDeflate1MB)->Unit(benchmark::kMillisecond);
void BM_GzipDecompress1MB(benchmark::State& state) { gzip_stage(state, false, true); }
BENCHMARK(BM_GzipDecompress1MB)->Unit(benchmark::kMillisecond);
void BM_ZlibInflate1MB(benchmark::State& state) { gzip_stage(state, false, false); }
BENCHMARK(BM_ZlibInflate1MB)->Unit(benchmark::kMillisecond);

}  // namespace
