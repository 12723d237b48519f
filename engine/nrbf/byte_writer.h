// engine::nrbf::byte_writer: lays records out as MS-NRBF bytes as it walks them, with no object
// graph in between. The layout is the one a standard writer uses: the root first, then every
// referenced object breadth-first in the order it was first met; strings inline at first use
// and referenced afterwards; value types inline under negative ids; one library record per
// library and one full class record per class shape (later objects of the shape refer to its
// metadata). Ids are spent as the standard writer spends them, so the bytes match its own.
// Declared records (binding.h) and plain object graphs (writer.h) both write through it.
// Objects met are queued as (emit, object) pairs, so everything queued must outlive the write:
// the caller's data, or what keep() holds.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/nrbf/flat_table.h"
#include "engine/nrbf/graph.h"
#include "engine/nrbf/scratch_pool.h"

namespace engine::nrbf {

// A number per type (dense from 0): a writer keeps a codec's class shape under its codec's
// number, a reader what it worked out for a shape under the reading codec's.
std::size_t next_type_number();
template <class T>
std::size_t type_number() {
  static const std::size_t number = next_type_number();
  return number;
}

class byte_writer {
 public:
  using emit_fn = void (*)(byte_writer&, const void* in_object, std::size_t in_arg, std::int32_t in_id);

  explicit byte_writer(std::string in_library);
  ~byte_writer();
  byte_writer(const byte_writer&) = delete;
  byte_writer& operator=(const byte_writer&) = delete;

  const std::string& library() const { return library_; }

  // The whole stream, with in_root (written by in_emit) as the root object. in_key names the
  // root for members that lead back to it (null: none can).
  std::vector<std::uint8_t> run(emit_fn in_emit, const void* in_root, std::size_t in_arg = 0,
                                const void* in_key = nullptr);

  // --- plain bytes ---
  void u8(std::uint8_t v) { *room(1) = v; }
  void raw(const void* p, std::size_t n) {
    std::uint8_t* to = room(n);
    const auto* from = static_cast<const std::uint8_t*>(p);
    if (n > 16) {
      std::memcpy(to, from, n);
    } else {
      for (std::size_t k = 0; k < n; ++k) to[k] = from[k];
    }
  }
  void zeros(std::size_t n) {
    if (n != 0) std::memset(room(n), 0, n);
  }
  void i32(std::int32_t v) { fixed(v); }
  void u64(std::uint64_t u) { fixed(u); }
  // A fixed-size primitive (integer, bool, float, double) as its little-endian bytes.
  template <class T>
  void fixed(T v) {
    if constexpr (std::is_same_v<T, bool>) {
      u8(v ? 1 : 0);
    } else if constexpr (std::is_same_v<T, float>) {
      std::uint32_t bits;
      std::memcpy(&bits, &v, 4);
      fixed(bits);
    } else if constexpr (std::is_same_v<T, double>) {
      std::uint64_t bits;
      std::memcpy(&bits, &v, 8);
      fixed(bits);
    } else {
      auto u = static_cast<std::make_unsigned_t<T>>(v);
      std::uint8_t* p = room(sizeof(T));
      if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &u, sizeof(T));
      } else {
        for (std::size_t k = 0; k < sizeof(T); ++k) p[k] = static_cast<std::uint8_t>(u >> (8 * k));
      }
    }
  }
  void lps(std::string_view s);
  // A primitive of the given type from an integer (every integer type, bool, timespan,
  // datetime) or a float (single, double).
  void primitive_int(primitive_type t, std::int64_t v);
  void primitive_float(primitive_type t, double v);
  // A char: one UTF-16 unit as its UTF-8 bytes, as the format's writer does.
  void primitive_char(std::uint32_t in_unit);

  // --- class records ---
  // A class shape, made once per writer: the shape of codec C, or one of several shapes a
  // codec has (told apart by in_variant).
  struct shape_entry {
    class_info info;
    std::string meta_key;
    std::int32_t meta_id = 0;      // the object whose record carried the metadata, once written
    bool libraries_known = false;  // its libraries have their records in this stream
  };
  template <class C, class F>
  shape_entry& shape(F&& in_make) {
    const std::size_t slot = type_number<C>();
    if (slot < shapes_.size() && shapes_[slot]) return *shapes_[slot];
    return add_shape(slot, in_make());
  }
  template <class C, class F>
  shape_entry& shape(const void* in_variant, F&& in_make) {
    auto& s = variant_shapes_[variant_key{type_number<C>(), in_variant}];
    if (!s) s = make_shape(in_make());
    return *s;
  }
  // The record header of an object of that shape (libraries first, then the metadata or a
  // reference to it); its member values follow.
  void object_header(shape_entry& in_shape, std::int32_t in_id) {
    if (in_shape.meta_id == 0 || !in_shape.libraries_known) return first_object_header(in_shape, in_id);
    u8(static_cast<std::uint8_t>(record_type::class_with_id));
    i32(in_id);
    i32(in_shape.meta_id);
  }

  // --- member and element values ---
  void null() { u8(static_cast<std::uint8_t>(record_type::object_null)); }
  // n consecutive null elements of an array.
  void null_run(std::size_t n);
  // A string in an object-typed slot: inline at first use, referenced afterwards. Equal texts
  // are one string, as interned texts are for a standard writer.
  void string(std::string_view in_text);
  // The same for a string object of its own identity (equal texts under other keys are other
  // strings).
  void string(const void* in_key, std::string_view in_text);
  // An object in an object-typed slot: queued at first meeting, referenced. in_key names the
  // object (a shared object's address); null for an object met only here.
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
  // What a look-up is of: an object's address, a string's number (top bit set), or a fresh
  // object met once (second bit set); 0 for none.
  using identity = std::uint64_t;
  static constexpr identity string_bit = identity{1} << 63;
  static constexpr identity fresh_bit = identity{1} << 62;
  struct variant_key {
    std::size_t slot;
    const void* variant;
    friend bool operator==(const variant_key&, const variant_key&) = default;
  };
  struct variant_hash {
    std::size_t operator()(const variant_key& k) const { return std::hash<const void*>{}(k.variant) * 31u + k.slot; }
  };
  struct interned {
    std::string_view text;
    std::size_t hash;
    std::int32_t id;
  };

  // The working tables of a stream, kept for the next one (scratch_pool.h).
  struct tables {
    std::vector<std::uint8_t> out;  // the stream as it grows: all of it is room
    std::vector<pending> queue;
    flat_table objects;
    std::vector<interned> strings;
    std::vector<std::uint32_t> string_slots;  // open addressing: 1 + the string's number, 0 empty
    void clear();
    std::size_t capacity_bytes() const;
  };

  std::uint8_t* room(std::size_t n) {
    if (capacity_ - size_ < n) grow(n);
    std::uint8_t* p = out_ + size_;
    size_ += n;
    return p;
  }
  void grow(std::size_t n);
  std::int32_t next_id() { return ++counter_; }
  identity fresh() { return fresh_bit | ++fresh_; }
  std::unique_ptr<shape_entry> make_shape(class_info in_info);
  shape_entry& add_shape(std::size_t in_slot, class_info in_info);
  void first_object_header(shape_entry& in_shape, std::int32_t in_id);
  void reference(std::int32_t id) {
    u8(static_cast<std::uint8_t>(record_type::member_reference));
    i32(id);
  }
  void string_record(std::int32_t in_id, std::string_view in_text);
  // Spends ids as the reference writer does: every look-up of a string or object takes one,
  // new or not, except a repeat of the one looked up just before. Answers whether this is the
  // first meeting (then io_id is set to the new id); otherwise the reference is written.
  bool look_up(identity in_key, std::int32_t& io_id);

  std::string library_;
  std::unique_ptr<tables> t_;
  std::uint8_t* out_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::int32_t counter_ = 0;
  identity previous_ = 0;
  std::uint64_t fresh_ = 0;
  std::size_t head_ = 0;
  std::vector<std::pair<std::string, std::int32_t>> libraries_;
  std::unordered_map<std::string, std::int32_t> metadata_;
  std::vector<std::unique_ptr<shape_entry>> shapes_;
  std::unordered_map<variant_key, std::unique_ptr<shape_entry>, variant_hash> variant_shapes_;
  std::unordered_map<std::string, std::int32_t> singletons_;
  std::vector<std::shared_ptr<const void>> kept_;
};

}  // namespace engine::nrbf
