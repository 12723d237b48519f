// Feeds arbitrary bytes to the MS-NRBF reader and through the declared-record binding, the
// path an opponent's save takes. Anything but a clean refusal or a clean read is a bug.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/nrbf/binding.h"

namespace {

namespace nrbf = engine::nrbf;

// The fixed underlying type lets this hold any 32-bit value, so a number that matches neither
// enumerator is still a valid kind rather than undefined behaviour.
enum class kind : std::int32_t { NONE = -1, A = 0 };
constexpr const char* nrbf_enum_name(kind) { return "ns_goods.goods_enum+goods_type"; }

struct leaf {
  std::int32_t n = 0;
  std::string t;
  static constexpr const char* nrbf_name = "shapes_leaf";
  static constexpr auto nrbf_members() {
    return std::make_tuple(nrbf::field("n", &leaf::n), nrbf::field("t", &leaf::t));
  }
};

// Spreads the binding's cases over one record. ints and list_i share a C++ type and differ only in
// the form given in nrbf_members, so the same kind of vector is reached through two bindings.
struct shapes {
  std::int32_t i32 = 0;
  std::int64_t i64 = 0;
  float f = 0;
  bool b = false;
  std::optional<std::string> s;
  std::vector<std::int32_t> ints;
  std::vector<std::uint8_t> bytes;
  std::vector<std::optional<std::string>> strs;
  std::vector<std::int32_t> list_i;
  std::vector<std::string> list_s;
  std::vector<std::shared_ptr<leaf>> list_leaf;
  std::shared_ptr<leaf> leaf1;
  nrbf::decimal_text dec;
  kind k = kind::NONE;
  static constexpr const char* nrbf_name = "shapes_record";
  static constexpr auto nrbf_members() {
    using r = shapes;
    // Each entry pairs a name with a member, and the two need not agree: k is bound as value__.
    return std::make_tuple(nrbf::field("i32", &r::i32), nrbf::field("i64", &r::i64), nrbf::field("f", &r::f),
                           nrbf::field("b", &r::b), nrbf::field("s", &r::s),
                           nrbf::field("ints", &r::ints, nrbf::form::array), nrbf::field("bytes", &r::bytes),
                           nrbf::field("strs", &r::strs, nrbf::form::array), nrbf::field("list_i", &r::list_i),
                           nrbf::field("list_s", &r::list_s), nrbf::field("list_leaf", &r::list_leaf),
                           nrbf::field("leaf1", &r::leaf1), nrbf::field("dec", &r::dec), nrbf::field("value__", &r::k));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  std::string error;
  shapes s;
  (void)nrbf::read_stream(bytes, s, error);
  std::vector<std::uint8_t> payload;
  (void)nrbf::read_stream(bytes, payload, error);
  std::vector<std::pair<kind, std::vector<std::uint8_t>>> pairs;
  {
    // The dictionary codec is called directly here, so its index is built first, and a failed
    // build skips the read. in is declared before ctx and so outlives it.
    nrbf::stream_index in;
    if (nrbf::stream_index::build(bytes, nrbf::read_limits{}, in, error)) {
      nrbf::read_context ctx(in);
      (void)nrbf::dictionary_codec<kind, std::vector<std::uint8_t>>::read(ctx, ctx.root(), pairs);
    }
  }
  (void)nrbf::reader::read(bytes);  // the graph form of the same bytes
  // Results and error text are dropped, since a refusal and a read count alike; a fault shows only
  // as a crash, an escaping exception or a sanitizer report.
  return 0;
}
