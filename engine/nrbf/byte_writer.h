// engine::nrbf::byte_writer: lays declared records out as MS-NRBF bytes as it walks them, with
// no object graph in between. The layout is the one writer.h describes (root first, then every
// referenced object breadth-first in the order it was first met; strings inline at first use;
// value types inline; one library record per library, one full class record per class shape),
// and so are the ids, byte for byte: the codecs' put operations (binding.h) call the same steps
// in the same order as the graph writer's walk. Objects met are queued as (emit, object) pairs,
// so everything queued must outlive the write: the caller's data, or what keep() holds.
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/graph.h"

namespace engine::nrbf {

class byte_writer {
 public:
  using emit_fn = void (*)(byte_writer&, const void* in_object, std::size_t in_arg, std::int32_t in_id);

  explicit byte_writer(std::string in_library) : library_(std::move(in_library)) { out_.reserve(4096); }

  const std::string& library() const { return library_; }

  // The whole stream, with in_root (written by in_emit) as the root object.
  std::vector<std::uint8_t> run(emit_fn in_emit, const void* in_root, std::size_t in_arg = 0);

  // --- plain bytes ---
  void u8(std::uint8_t v) { out_.push_back(v); }
  void raw(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    out_.insert(out_.end(), b, b + n);
  }
  void i32(std::int32_t v) {
    std::uint32_t u = static_cast<std::uint32_t>(v);
    std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                         static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    raw(b, 4);
  }
  void u64(std::uint64_t u) {
    std::uint8_t b[8];
    for (int k = 0; k < 8; ++k) b[k] = static_cast<std::uint8_t>(u >> (8 * k));
    raw(b, 8);
  }
  void lps(std::string_view s);
  // A primitive of the given type from an integer (every integer type, bool) or a float.
  void primitive_int(primitive_type t, std::int64_t v);
  void primitive_float(primitive_type t, double v);

  // --- class records ---
  // A class shape, made once per writer under a tag unique to its C++ side (and a second key
  // where one C++ side has several shapes).
  struct shape_entry {
    class_info info;
    std::string meta_key;
    std::int32_t meta_id = 0;  // the object whose record carried the metadata, once written
  };
  template <class F>
  shape_entry& shape(const void* in_tag, F&& in_make, const void* in_variant = nullptr) {
    auto it = shapes_.find(shape_key{in_tag, in_variant});
    if (it != shapes_.end()) return it->second;
    return add_shape(shape_key{in_tag, in_variant}, in_make());
  }
  // The record header of an object of that shape (libraries first, then the metadata or a
  // reference to it); its member values follow.
  void object_header(shape_entry& in_shape, std::int32_t in_id);

  // --- member and element values ---
  void null() { u8(static_cast<std::uint8_t>(record_type::object_null)); }
  // n consecutive null elements of an array.
  void null_run(std::size_t n);
  // A string in an object-typed slot: inline at first use, referenced afterwards.
  void string(std::string_view in_text);
  // An object in an object-typed slot: queued at first meeting, referenced. in_key names the
  // object (a shared object's address, a singleton's name); null for an object met only here.
  void object(const void* in_key, emit_fn in_emit, const void* in_object, std::size_t in_arg = 0);
  // A singleton object (one per name in a stream: default comparers, the empty array of empty
  // lists).
  void singleton(const std::string& in_name, emit_fn in_emit, const void* in_object, std::size_t in_arg = 0);
  // A value type written inline under a fresh negative id.
  std::int32_t inline_id() { return -next_id(); }

  std::int32_t library_id(const std::string& in_name);
  void type_info(const member_type& t);

  // Keeps a value alive until the stream is done (a record made on the fly for a queued write).
  void keep(std::shared_ptr<const void> in_value) { kept_.push_back(std::move(in_value)); }

 private:
  struct pending {
    emit_fn emit;
    const void* object;
    std::size_t arg;
    std::int32_t id;
  };
  // The identity of the last string or object looked up (0: none).
  using identity = std::uintptr_t;
  struct shape_key {
    const void* tag;
    const void* variant;
    friend bool operator==(const shape_key&, const shape_key&) = default;
  };
  struct shape_hash {
    std::size_t operator()(const shape_key& k) const {
      return std::hash<const void*>{}(k.tag) * 31u + std::hash<const void*>{}(k.variant);
    }
  };

  std::int32_t next_id() { return ++counter_; }
  shape_entry& add_shape(shape_key in_key, class_info in_info);
  void reference(std::int32_t id) {
    u8(static_cast<std::uint8_t>(record_type::member_reference));
    i32(id);
  }
  // Spends ids as the reference writer does: every look-up of a string or object takes one,
  // new or not, except a repeat of the one looked up just before. Answers whether this is the
  // first meeting (then io_id is set to the new id).
  bool look_up(identity in_key, std::int32_t& io_id);

  std::string library_;
  std::vector<std::uint8_t> out_;
  std::int32_t counter_ = 0;
  identity previous_ = 0;
  std::uintptr_t fresh_ = 0;
  std::deque<pending> queue_;
  std::vector<std::pair<std::string, std::int32_t>> libraries_;
  std::unordered_map<std::string, std::int32_t> metadata_;
  std::unordered_map<shape_key, shape_entry, shape_hash> shapes_;
  std::unordered_map<std::string_view, std::int32_t> strings_;
  std::unordered_map<const void*, std::int32_t> objects_;
  std::unordered_map<std::string, std::int32_t> singletons_;
  std::vector<std::shared_ptr<const void>> kept_;
};

}  // namespace engine::nrbf
