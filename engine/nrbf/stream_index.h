// engine::nrbf::stream_index: the first pass over one MS-NRBF stream from untrusted bytes. It
// checks the whole stream and notes where everything is, copying nothing out: every record
// (class records with their shape, strings, arrays) by its position in the stream, and for each
// member and element one cell saying where its value lies. Readers then decode typed values
// straight from the bytes (binding.h) or lay the stream out as an object graph (reader.h).
//
// Every payload is taken as hostile: records are read with an explicit stack (no recursion on
// the payload's depth), every count is checked against the bytes actually left before anything
// is sized by it, cells grow only as values arrive, each record is parsed once, and references
// are resolved only after the whole stream has been read (one that names no record refuses the
// stream).
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/scratch_pool.h"

namespace engine::nrbf {

struct read_limits {
  // Members and elements over the whole stream. Null runs can claim many slots from a few
  // bytes, so the stream's size bounds them too: a standard writer's null runs are list
  // padding, never more slots than the elements beside them.
  std::size_t max_slots = std::size_t{1} << 21;
  std::size_t slots_per_byte = 32;
};

class stream_index {
 public:
  // Where one member or element value lies: the bytes of a primitive of the declared type, a
  // typed primitive (its type byte first), a null, or a record (inline or referenced).
  class cell {
   public:
    enum class kind : std::uint8_t { primitive = 0, typed_primitive = 1, null = 2, record = 3, reference = 4 };
    static constexpr std::uint32_t max_payload = (std::uint32_t{1} << 29) - 1;

    cell() = default;
    cell(kind in_kind, std::uint32_t in_payload) : bits_((static_cast<std::uint32_t>(in_kind) << 29) | in_payload) {}

    kind k() const { return static_cast<kind>(bits_ >> 29); }
    // Byte offset (primitives) or record number (records).
    std::uint32_t payload() const { return bits_ & max_payload; }

   private:
    std::uint32_t bits_;  // left as made: every cell of the index is set before it is read
  };

  // A class record's shape, shared by every record of that class in the stream.
  struct shape {
    std::shared_ptr<const class_info> info;
    std::string bare_name;                   // the name without assembly qualifiers
    std::vector<primitive_type> primitives;  // per member: its primitive, or none
    std::vector<std::uint8_t> sizes;         // per member: the bytes of a fixed-size primitive, or 0
    bool all_fixed = false;                  // every member a fixed-size primitive (an enum's value__)
  };

  struct record {
    node::kind k = node::kind::object;
    bool value_type = false;                          // an inline value (enum, key-value pair): negative id
    primitive_type primitive = primitive_type::none;  // element type of a primitive array
    std::uint8_t meetings = 0;                        // the slots (and root) that hold it, counted up to 2
    bool shared() const { return meetings > 1; }
    std::uint32_t type = 0;   // object: shape number; array: element type number
    std::uint32_t at = 0;     // string: first text byte; primitive array: first element byte
    std::uint32_t count = 0;  // members, elements, or text bytes
    std::uint32_t first = 0;  // first cell (objects, object arrays, char and decimal arrays)
  };

  // The index of the stream, or false with the reason in out_error.
  static bool build(std::span<const std::uint8_t> in_bytes, const read_limits& in_limits, stream_index& out,
                    std::string& out_error);

  stream_index() = default;
  ~stream_index();
  stream_index(stream_index&&) noexcept = default;
  stream_index& operator=(stream_index&&) noexcept;

  std::span<const std::uint8_t> bytes() const { return bytes_; }
  std::uint32_t root() const { return root_; }
  std::size_t size() const { return t_ ? t_->records.size() : 0; }
  const record& at(std::uint32_t in_record) const { return t_->records[in_record]; }
  const shape& shape_of(const record& in_record) const { return *t_->shapes[in_record.type]; }
  std::size_t shape_count() const { return t_ ? t_->shapes.size() : 0; }
  const member_type& element_of(const record& in_record) const { return t_->element_types[in_record.type]; }
  const cell& cell_at(std::uint32_t in_index) const { return t_->cells[in_index]; }
  const cell* cells() const { return t_->cells.data.get(); }
  // Bytes of one fixed-size primitive; 1 for char and decimal (whose elements have cells).
  static std::size_t fixed_size(primitive_type in_type);

  // --- primitive values, at offsets the index has checked ---
  std::uint32_t u32(std::uint32_t in_at) const {
    std::uint32_t v;
    std::memcpy(&v, bytes_.data() + in_at, 4);
    return le(v);
  }
  std::uint64_t u64(std::uint32_t in_at) const {
    std::uint64_t v;
    std::memcpy(&v, bytes_.data() + in_at, 8);
    return le(v);
  }
  // Every integer type (uint64 as its bit pattern), boolean, char (a UTF-16 unit), timespan
  // and datetime; 0 for the rest.
  std::int64_t integer(std::uint32_t in_at, primitive_type in_type) const;
  // single and double.
  double floating(std::uint32_t in_at, primitive_type in_type) const;
  // A decimal's invariant text, or a string's text.
  std::string_view decimal_text(std::uint32_t in_at) const;
  std::string_view text(const record& in_string) const {
    return {reinterpret_cast<const char*>(bytes_.data() + in_string.at), in_string.count};
  }

 private:
  friend class stream_parser;

  template <class T>
  static T le(T v) {
    if constexpr (std::endian::native == std::endian::big) {
      T r = 0;
      for (std::size_t k = 0; k < sizeof(T); ++k) r = (r << 8) | ((v >> (8 * k)) & 0xFF);
      return r;
    }
    return v;
  }

  // What the index holds, kept for the next stream once this one is done (scratch_pool.h).
  struct tables {
    std::vector<record> records;
    std::vector<std::unique_ptr<shape>> shapes;
    std::vector<member_type> element_types;
    // The cells, grown without setting those not written yet (each is set before it is read).
    struct cell_buffer {
      std::unique_ptr<cell[]> data;
      std::size_t size = 0;
      std::size_t capacity = 0;
      cell& operator[](std::size_t i) { return data[i]; }
      const cell& operator[](std::size_t i) const { return data[i]; }
      // Room for n more; answers the first.
      std::uint32_t grow_by(std::size_t n) {
        if (capacity - size < n) reserve(std::max({capacity * 2, size + n, std::size_t{1024}}));
        const auto first = static_cast<std::uint32_t>(size);
        size += n;
        return first;
      }
      void reserve(std::size_t in_capacity);
    } cells;
    void clear();
    std::size_t capacity_bytes() const;
  };

  std::span<const std::uint8_t> bytes_;
  std::uint32_t root_ = 0;
  std::unique_ptr<tables> t_;
};

}  // namespace engine::nrbf
