#include "engine/nrbf/writer.h"

#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>

namespace engine::nrbf {

namespace {

class stream_writer {
 public:
  explicit stream_writer(const graph& in_graph) : g_(in_graph), ids_(in_graph.nodes.size(), 0) {}

  std::vector<std::uint8_t> run() {
    const value& root = g_.root;
    if (root.k != value::kind::node || root.node < 0 || static_cast<std::size_t>(root.node) >= g_.nodes.size()) {
      return {};
    }
    std::int32_t root_id = next_id();
    ids_[static_cast<std::size_t>(root.node)] = root_id;
    previous_ = root.node;
    u8(static_cast<std::uint8_t>(record_type::header));
    i32(root_id);
    i32(-1);
    i32(1);
    i32(0);
    queue_.push_back(root.node);
    while (!queue_.empty()) {
      std::int32_t n = queue_.front();
      queue_.pop_front();
      write_node(n, ids_[static_cast<std::size_t>(n)]);
    }
    u8(static_cast<std::uint8_t>(record_type::message_end));
    return std::move(out_);
  }

 private:
  std::int32_t next_id() { return ++counter_; }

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
  void lps(const std::string& s) {
    std::size_t n = s.size();
    do {
      std::uint8_t b = static_cast<std::uint8_t>(n & 0x7F);
      n >>= 7;
      if (n != 0) b |= 0x80;
      u8(b);
    } while (n != 0);
    raw(s.data(), s.size());
  }

  void primitive(primitive_type t, const value& v) {
    switch (t) {
      case primitive_type::boolean:
      case primitive_type::byte:
      case primitive_type::sbyte:
        u8(static_cast<std::uint8_t>(v.i));
        break;
      case primitive_type::int16:
      case primitive_type::uint16: {
        std::uint16_t s = static_cast<std::uint16_t>(v.i);
        u8(static_cast<std::uint8_t>(s));
        u8(static_cast<std::uint8_t>(s >> 8));
        break;
      }
      case primitive_type::int32:
      case primitive_type::uint32:
        i32(static_cast<std::int32_t>(static_cast<std::uint32_t>(v.i)));
        break;
      case primitive_type::int64:
      case primitive_type::timespan:
      case primitive_type::datetime:
        u64(static_cast<std::uint64_t>(v.i));
        break;
      case primitive_type::uint64:
        u64(static_cast<std::uint64_t>(v.i));
        break;
      case primitive_type::single: {
        float f = static_cast<float>(v.d);
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        i32(static_cast<std::int32_t>(bits));
        break;
      }
      case primitive_type::double_: {
        std::uint64_t bits;
        std::memcpy(&bits, &v.d, 8);
        u64(bits);
        break;
      }
      case primitive_type::char_: {
        // A UTF-16 unit written as its UTF-8 bytes, as the format's writer does.
        std::uint32_t c = static_cast<std::uint32_t>(v.i) & 0xFFFF;
        if (c < 0x80) {
          u8(static_cast<std::uint8_t>(c));
        } else if (c < 0x800) {
          u8(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
          u8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else {
          u8(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
          u8(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
          u8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        }
        break;
      }
      case primitive_type::decimal: {
        std::size_t k = static_cast<std::size_t>(v.i);
        lps(k < g_.decimals.size() ? g_.decimals[k] : std::string("0"));
        break;
      }
      case primitive_type::string:
      case primitive_type::none:
      case primitive_type::null:
        break;
    }
  }

  std::int32_t library_id(const std::string& name) {
    auto it = libraries_.find(name);
    if (it != libraries_.end()) return it->second;
    std::int32_t id = next_id();
    previous_ = -1;
    libraries_.emplace(name, id);
    u8(static_cast<std::uint8_t>(record_type::binary_library));
    i32(id);
    lps(name);
    return id;
  }

  void type_info(const member_type& t) {
    switch (t.type) {
      case binary_type::primitive:
      case binary_type::primitive_array:
        u8(static_cast<std::uint8_t>(t.primitive));
        break;
      case binary_type::system_class:
        lps(t.class_name);
        break;
      case binary_type::class_:
        lps(t.class_name);
        i32(libraries_.at(t.library));
        break;
      default:
        break;
    }
  }

  void write_node(std::int32_t n, std::int32_t id) {
    const node& nd = g_.nodes[static_cast<std::size_t>(n)];
    switch (nd.k) {
      case node::kind::object:
        write_object(nd, id);
        break;
      case node::kind::string:
        u8(static_cast<std::uint8_t>(record_type::binary_object_string));
        i32(id);
        lps(nd.text);
        break;
      case node::kind::primitive_array: {
        u8(static_cast<std::uint8_t>(record_type::array_single_primitive));
        i32(id);
        bool is_bytes = nd.element.primitive == primitive_type::byte;
        i32(static_cast<std::int32_t>(is_bytes ? nd.bytes.size() : nd.values.size()));
        u8(static_cast<std::uint8_t>(nd.element.primitive));
        if (is_bytes) {
          raw(nd.bytes.data(), nd.bytes.size());
        } else {
          for (const value& v : nd.values) primitive(nd.element.primitive, v);
        }
        break;
      }
      case node::kind::array:
        if (nd.element.type == binary_type::string) {
          u8(static_cast<std::uint8_t>(record_type::array_single_string));
          i32(id);
          i32(static_cast<std::int32_t>(nd.values.size()));
        } else {
          if (nd.element.type == binary_type::class_) library_id(nd.element.library);
          u8(static_cast<std::uint8_t>(record_type::binary_array));
          i32(id);
          u8(0);  // single-dimensional
          i32(1);
          i32(static_cast<std::int32_t>(nd.values.size()));
          u8(static_cast<std::uint8_t>(nd.element.type));
          type_info(nd.element);
        }
        write_values(nd.element, nd.values, true);
        break;
    }
  }

  void write_object(const node& nd, std::int32_t id) {
    const class_info& c = *nd.cls;
    if (!c.library.empty()) library_id(c.library);
    for (const member_type& t : c.member_types) {
      if (t.type == binary_type::class_) library_id(t.library);
    }
    // Metadata is reused only by an object of the same class with the same members.
    std::string key = c.name + '\n' + c.library;
    for (std::size_t i = 0; i < c.member_names.size(); ++i) {
      key += '\n';
      key += c.member_names[i];
      key += static_cast<char>(c.member_types[i].type);
      key += c.member_types[i].class_name;
    }
    auto meta = metadata_.find(key);
    if (meta != metadata_.end()) {
      u8(static_cast<std::uint8_t>(record_type::class_with_id));
      i32(id);
      i32(meta->second);
    } else {
      metadata_.emplace(std::move(key), id);
      bool system = c.library.empty();
      u8(static_cast<std::uint8_t>(system ? record_type::system_class_with_members_and_types
                                          : record_type::class_with_members_and_types));
      i32(id);
      lps(c.name);
      i32(static_cast<std::int32_t>(c.member_names.size()));
      for (const std::string& m : c.member_names) lps(m);
      for (const member_type& t : c.member_types) u8(static_cast<std::uint8_t>(t.type));
      for (const member_type& t : c.member_types) type_info(t);
      if (!system) i32(libraries_.at(c.library));
    }
    for (std::size_t i = 0; i < c.member_types.size(); ++i) write_value(c.member_types[i], nd.values[i]);
  }

  void write_values(const member_type& t, const std::vector<value>& vs, bool runs) {
    for (std::size_t i = 0; i < vs.size();) {
      if (runs && vs[i].k == value::kind::null && t.type != binary_type::primitive) {
        std::size_t j = i;
        while (j < vs.size() && vs[j].k == value::kind::null) ++j;
        std::size_t n = j - i;
        if (n == 1) {
          u8(static_cast<std::uint8_t>(record_type::object_null));
        } else if (n < 256) {
          u8(static_cast<std::uint8_t>(record_type::object_null_multiple_256));
          u8(static_cast<std::uint8_t>(n));
        } else {
          u8(static_cast<std::uint8_t>(record_type::object_null_multiple));
          i32(static_cast<std::int32_t>(n));
        }
        i = j;
        continue;
      }
      write_value(t, vs[i]);
      ++i;
    }
  }

  void write_value(const member_type& t, const value& v) {
    if (t.type == binary_type::primitive) {
      primitive(t.primitive, v);
      return;
    }
    if (v.k == value::kind::null) {
      u8(static_cast<std::uint8_t>(record_type::object_null));
      return;
    }
    if (v.k == value::kind::primitive) {
      u8(static_cast<std::uint8_t>(record_type::member_primitive_typed));
      u8(static_cast<std::uint8_t>(v.primitive));
      primitive(v.primitive, v);
      return;
    }
    std::size_t n = static_cast<std::size_t>(v.node);
    const node& nd = g_.nodes[n];
    if (nd.value_type) {
      // Inline, under a negative id of its own; never referenced again.
      write_node(v.node, -next_id());
      return;
    }
    // Ids follow the reference writer exactly: every look-up of a string or object spends one
    // id, new or not, except a repeat of the object looked up just before.
    if (v.node != previous_) {
      std::int32_t fresh = next_id();
      if (ids_[n] == 0) {
        ids_[n] = fresh;
        previous_ = v.node;
        if (nd.k == node::kind::string) {
          write_node(v.node, fresh);
        } else {
          queue_.push_back(v.node);
          reference(fresh);
        }
        return;
      }
      previous_ = v.node;
    }
    reference(ids_[n]);
  }

  void reference(std::int32_t id) {
    u8(static_cast<std::uint8_t>(record_type::member_reference));
    i32(id);
  }

  const graph& g_;
  std::vector<std::int32_t> ids_;
  std::deque<std::int32_t> queue_;
  std::unordered_map<std::string, std::int32_t> libraries_;
  std::unordered_map<std::string, std::int32_t> metadata_;
  std::vector<std::uint8_t> out_;
  std::int32_t counter_ = 0;
  std::int32_t previous_ = -1;  // the node of the last string or object look-up
};

}  // namespace

std::vector<std::uint8_t> writer::write(const graph& in_graph) { return stream_writer(in_graph).run(); }

}  // namespace engine::nrbf
