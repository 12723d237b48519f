#include "engine/nrbf/reader.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace engine::nrbf {

namespace {

struct parse_error {
  std::string what;
};

[[noreturn]] void fail(std::string in_what) { throw parse_error{std::move(in_what)}; }

struct frame {
  std::int32_t node;
  std::size_t total;  // slots to fill
  bool is_array;
};

class stream_reader {
 public:
  stream_reader(std::span<const std::uint8_t> in_bytes, const read_limits& in_limits)
      : data_(in_bytes), max_slots_(std::min(in_limits.max_slots, 1024 + in_bytes.size() * in_limits.slots_per_byte)) {}

  graph run() {
    if (u8() != static_cast<std::uint8_t>(record_type::header)) fail("stream does not start with a header record");
    std::int32_t root_id = i32();
    i32();  // header id
    std::int32_t major = i32();
    std::int32_t minor = i32();
    if (major != 1 || minor != 0) fail("unsupported format version");

    for (;;) {
      if (stack_.empty()) {
        std::uint8_t tag = u8();
        if (tag == static_cast<std::uint8_t>(record_type::message_end)) break;
        if (tag == static_cast<std::uint8_t>(record_type::binary_library)) {
          library();
          continue;
        }
        if (!object_record(tag, nullptr)) fail("unexpected record " + std::to_string(tag) + " at top level");
        continue;
      }
      frame f = stack_.back();
      node* nd = &g_.nodes[static_cast<std::size_t>(f.node)];
      std::size_t slot = nd->values.size();
      if (slot >= f.total) {
        stack_.pop_back();
        continue;
      }
      const member_type& t = f.is_array ? nd->element : nd->cls->member_types[slot];
      if (t.type == binary_type::primitive) {
        value v = primitive_value(t.primitive);
        g_.nodes[static_cast<std::size_t>(f.node)].values.push_back(std::move(v));
        continue;
      }
      slot_value(f);
    }
    if (pos_ != data_.size()) fail("bytes after the end of the stream");
    resolve(root_id);
    return std::move(g_);
  }

 private:
  // --- primitive reads, all bounds-checked ---
  std::size_t left() const { return data_.size() - pos_; }
  void need(std::size_t n) const {
    if (left() < n) fail("stream ends inside a record");
  }
  std::uint8_t u8() {
    need(1);
    return data_[pos_++];
  }
  std::int32_t i32() {
    need(4);
    std::uint32_t v = std::uint32_t{data_[pos_]} | (std::uint32_t{data_[pos_ + 1]} << 8) |
                      (std::uint32_t{data_[pos_ + 2]} << 16) | (std::uint32_t{data_[pos_ + 3]} << 24);
    pos_ += 4;
    return static_cast<std::int32_t>(v);
  }
  std::uint64_t u64() {
    need(8);
    std::uint64_t v = 0;
    for (int k = 7; k >= 0; --k) v = (v << 8) | data_[pos_ + static_cast<std::size_t>(k)];
    pos_ += 8;
    return v;
  }
  std::int32_t count() {
    std::int32_t n = i32();
    if (n < 0) fail("negative count");
    return n;
  }
  std::string lps() {
    std::uint32_t n = 0;
    int shift = 0;
    for (;;) {
      std::uint8_t b = u8();
      if (shift == 28 && (b & 0xF0) != 0) fail("string length out of range");
      n |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
      shift += 7;
    }
    need(n);
    std::string s(reinterpret_cast<const char*>(data_.data() + pos_), n);
    pos_ += n;
    return s;
  }

  static std::size_t fixed_size(primitive_type t) {
    switch (t) {
      case primitive_type::boolean:
      case primitive_type::byte:
      case primitive_type::sbyte:
        return 1;
      case primitive_type::int16:
      case primitive_type::uint16:
        return 2;
      case primitive_type::int32:
      case primitive_type::uint32:
      case primitive_type::single:
        return 4;
      case primitive_type::int64:
      case primitive_type::uint64:
      case primitive_type::double_:
      case primitive_type::timespan:
      case primitive_type::datetime:
        return 8;
      case primitive_type::char_:
      case primitive_type::decimal:
        return 1;  // at least
      default:
        return 0;  // not a primitive that can be stored
    }
  }

  primitive_type primitive_code() {
    auto t = static_cast<primitive_type>(u8());
    if (fixed_size(t) == 0) fail("bad primitive type");
    return t;
  }

  value primitive_value(primitive_type t) {
    value v;
    v.k = value::kind::primitive;
    v.primitive = t;
    switch (t) {
      case primitive_type::boolean:
        v.i = u8() != 0;
        break;
      case primitive_type::byte:
        v.i = u8();
        break;
      case primitive_type::sbyte:
        v.i = static_cast<std::int8_t>(u8());
        break;
      case primitive_type::int16: {
        std::uint16_t lo = u8();
        std::uint16_t hi = u8();
        v.i = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
        break;
      }
      case primitive_type::uint16: {
        std::uint16_t lo = u8();
        std::uint16_t hi = u8();
        v.i = static_cast<std::uint16_t>(lo | (hi << 8));
        break;
      }
      case primitive_type::int32:
        v.i = i32();
        break;
      case primitive_type::uint32:
        v.i = static_cast<std::uint32_t>(i32());
        break;
      case primitive_type::int64:
      case primitive_type::timespan:
      case primitive_type::datetime:
        v.i = static_cast<std::int64_t>(u64());
        break;
      case primitive_type::uint64:
        v.i = static_cast<std::int64_t>(u64());
        break;
      case primitive_type::single: {
        std::uint32_t bits = static_cast<std::uint32_t>(i32());
        float f;
        std::memcpy(&f, &bits, 4);
        v.d = f;
        break;
      }
      case primitive_type::double_: {
        std::uint64_t bits = u64();
        std::memcpy(&v.d, &bits, 8);
        break;
      }
      case primitive_type::char_: {
        std::uint8_t b = u8();
        std::uint32_t c = b;
        int more = 0;
        if (b >= 0xF0) {
          fail("char outside the basic plane");
        } else if (b >= 0xE0) {
          c = b & 0x0F;
          more = 2;
        } else if (b >= 0xC0) {
          c = b & 0x1F;
          more = 1;
        } else if (b >= 0x80) {
          fail("bad char");
        }
        for (int k = 0; k < more; ++k) {
          std::uint8_t n = u8();
          if ((n & 0xC0) != 0x80) fail("bad char");
          c = (c << 6) | (n & 0x3F);
        }
        v.i = c;
        break;
      }
      case primitive_type::decimal:
        v.i = static_cast<std::int64_t>(g_.decimals.size());
        g_.decimals.push_back(lps());
        break;
      default:
        fail("bad primitive type");
    }
    return v;
  }

  // --- records ---
  void library() {
    std::int32_t id = i32();
    std::string name = lps();
    if (!libraries_.emplace(id, std::move(name)).second) fail("library id used twice");
  }

  std::int32_t new_node(std::int32_t id, node in_node) {
    if (id == 0) fail("object id 0");
    std::int32_t index = g_.add(std::move(in_node));
    if (!objects_.emplace(id, index).second) fail("object id used twice");
    return index;
  }

  void charge(std::size_t n) {
    if (n > max_slots_ - slots_) fail("too many members and elements");
    slots_ += n;
  }

  member_type type_info(binary_type bt) {
    member_type t;
    t.type = bt;
    switch (bt) {
      case binary_type::primitive:
      case binary_type::primitive_array:
        t.primitive = primitive_code();
        break;
      case binary_type::system_class:
        t.class_name = lps();
        break;
      case binary_type::class_: {
        t.class_name = lps();
        auto lib = libraries_.find(i32());
        if (lib == libraries_.end()) fail("class type names an unknown library");
        t.library = lib->second;
        break;
      }
      case binary_type::string:
      case binary_type::object:
      case binary_type::object_array:
      case binary_type::string_array:
        break;
      default:
        fail("bad binary type");
    }
    return t;
  }

  std::shared_ptr<const class_info> class_shape(bool with_types, bool system) {
    auto c = std::make_shared<class_info>();
    c->name = lps();
    std::int32_t n = count();
    need(static_cast<std::size_t>(n));  // every member name takes at least one byte
    c->member_names.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) c->member_names.push_back(lps());
    c->member_types.resize(static_cast<std::size_t>(n));
    if (with_types) {
      need(static_cast<std::size_t>(n));
      std::vector<binary_type> kinds;
      kinds.reserve(static_cast<std::size_t>(n));
      for (std::int32_t k = 0; k < n; ++k) kinds.push_back(static_cast<binary_type>(u8()));
      for (std::int32_t k = 0; k < n; ++k)
        c->member_types[static_cast<std::size_t>(k)] = type_info(kinds[static_cast<std::size_t>(k)]);
    }
    if (!system) {
      auto lib = libraries_.find(i32());
      if (lib == libraries_.end()) fail("class names an unknown library");
      c->library = lib->second;
    }
    return c;
  }

  // Reads an object-producing record; answers false for a tag that is none.
  bool object_record(std::uint8_t tag, std::int32_t* out_index) {
    node nd;
    std::int32_t id = 0;
    std::size_t slots = 0;
    bool is_array = false;
    switch (static_cast<record_type>(tag)) {
      case record_type::class_with_id: {
        id = i32();
        auto meta = objects_.find(i32());
        if (meta == objects_.end() || !g_.nodes[static_cast<std::size_t>(meta->second)].cls) {
          fail("class record refers to unknown metadata");
        }
        nd.cls = g_.nodes[static_cast<std::size_t>(meta->second)].cls;
        slots = nd.cls->member_names.size();
        break;
      }
      case record_type::system_class_with_members:
      case record_type::class_with_members:
      case record_type::system_class_with_members_and_types:
      case record_type::class_with_members_and_types: {
        auto rt = static_cast<record_type>(tag);
        id = i32();
        bool typed =
            rt == record_type::system_class_with_members_and_types || rt == record_type::class_with_members_and_types;
        bool system =
            rt == record_type::system_class_with_members || rt == record_type::system_class_with_members_and_types;
        nd.cls = class_shape(typed, system);
        slots = nd.cls->member_names.size();
        break;
      }
      case record_type::binary_object_string:
        id = i32();
        nd.k = node::kind::string;
        nd.text = lps();
        break;
      case record_type::array_single_primitive: {
        id = i32();
        std::int32_t n = count();
        nd.k = node::kind::primitive_array;
        nd.element.type = binary_type::primitive;
        nd.element.primitive = primitive_code();
        if (nd.element.primitive == primitive_type::null || nd.element.primitive == primitive_type::string) {
          fail("bad primitive array type");
        }
        std::size_t un = static_cast<std::size_t>(n);
        need(un * fixed_size(nd.element.primitive));
        charge(un);
        if (nd.element.primitive == primitive_type::byte) {
          nd.bytes.assign(data_.begin() + static_cast<std::ptrdiff_t>(pos_),
                          data_.begin() + static_cast<std::ptrdiff_t>(pos_ + un));
          pos_ += un;
        } else {
          nd.values.reserve(un);
          for (std::size_t k = 0; k < un; ++k) nd.values.push_back(primitive_value(nd.element.primitive));
        }
        break;
      }
      case record_type::array_single_object:
      case record_type::array_single_string: {
        id = i32();
        slots = static_cast<std::size_t>(count());
        nd.k = node::kind::array;
        nd.element.type = static_cast<record_type>(tag) == record_type::array_single_string ? binary_type::string
                                                                                            : binary_type::object;
        is_array = true;
        break;
      }
      case record_type::binary_array: {
        id = i32();
        std::uint8_t shape = u8();
        std::int32_t rank = i32();
        if ((shape != 0 && shape != 1) || rank != 1) fail("only single-dimensional arrays are read");
        slots = static_cast<std::size_t>(count());
        nd.k = node::kind::array;
        nd.element = type_info(static_cast<binary_type>(u8()));
        is_array = true;
        break;
      }
      default:
        return false;
    }
    if (nd.k == node::kind::object) charge(slots);
    if (is_array) {
      // Elements arrive one by one; only a bounded prefix is reserved ahead of them.
      charge(slots);
      nd.values.reserve(std::min(slots, left()));
    } else if (nd.k == node::kind::object) {
      nd.values.reserve(slots);
    }
    std::int32_t index = new_node(id, std::move(nd));
    if (id < 0) g_.nodes[static_cast<std::size_t>(index)].value_type = true;
    if (out_index) *out_index = index;
    if (slots > 0) stack_.push_back(frame{index, slots, is_array});
    return true;
  }

  void slot_value(const frame& f) {
    for (;;) {
      std::uint8_t tag = u8();
      auto rt = static_cast<record_type>(tag);
      std::vector<value>& vs = g_.nodes[static_cast<std::size_t>(f.node)].values;
      switch (rt) {
        case record_type::binary_library:
          library();
          continue;
        case record_type::object_null:
          vs.emplace_back();
          return;
        case record_type::object_null_multiple_256:
        case record_type::object_null_multiple: {
          std::size_t n = rt == record_type::object_null_multiple_256 ? u8() : static_cast<std::size_t>(count());
          if (!f.is_array || n == 0 || n > f.total - vs.size()) fail("null run does not fit");
          vs.resize(vs.size() + n);
          return;
        }
        case record_type::member_reference: {
          value v;
          v.k = value::kind::node;
          v.node = -1;
          v.i = i32();
          vs.push_back(std::move(v));
          return;
        }
        case record_type::member_primitive_typed: {
          primitive_type t = primitive_code();
          value v = primitive_value(t);
          g_.nodes[static_cast<std::size_t>(f.node)].values.push_back(std::move(v));
          return;
        }
        default: {
          // Reserve the slot first: the record may push its own frame and grow the graph.
          vs.emplace_back();
          std::size_t slot = vs.size() - 1;
          std::int32_t index = -1;
          if (!object_record(tag, &index)) fail("unexpected record " + std::to_string(tag) + " in a value");
          g_.nodes[static_cast<std::size_t>(f.node)].values[slot] = value::of_node(index);
          return;
        }
      }
    }
  }

  void resolve(std::int32_t root_id) {
    for (node& nd : g_.nodes) {
      for (value& v : nd.values) {
        if (v.k == value::kind::node && v.node < 0) {
          auto it = objects_.find(static_cast<std::int32_t>(v.i));
          if (it == objects_.end()) fail("reference to an object the stream does not hold");
          v.node = it->second;
          v.i = 0;
        }
      }
    }
    auto root = objects_.find(root_id);
    if (root == objects_.end()) fail("the root object is missing");
    g_.root = value::of_node(root->second);
  }

  std::span<const std::uint8_t> data_;
  std::size_t max_slots_;
  std::size_t pos_ = 0;
  std::size_t slots_ = 0;
  graph g_;
  std::vector<frame> stack_;
  std::unordered_map<std::int32_t, std::string> libraries_;
  std::unordered_map<std::int32_t, std::int32_t> objects_;
};

}  // namespace

read_result reader::read(std::span<const std::uint8_t> in_bytes, const read_limits& in_limits) {
  read_result r;
  try {
    r.value = stream_reader(in_bytes, in_limits).run();
  } catch (const parse_error& e) {
    r.error = e.what;
  } catch (const std::bad_alloc&) {
    r.error = "out of memory";
  }
  return r;
}

}  // namespace engine::nrbf
