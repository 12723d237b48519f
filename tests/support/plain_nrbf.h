// plain_nrbf: a small MS-NRBF reader written from the format's record layouts alone, sharing no
// code with engine/nrbf, so that a test can read what the game wrote the way another program
// would. Every record becomes a plain object (class name, member names and values) under its
// object id; references stay ids. The stream also lists each class record it defines with its
// member names and member types, as the stream names them. Refuses what it does not know;
// bounds every read. Tests only.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plain_nrbf {

struct value {
  enum class kind { null, integer, real, text, ref };
  kind k = kind::null;
  std::int64_t i = 0;
  double d = 0;
  std::string s;
  std::int32_t ref = 0;
};

struct object {
  std::string cls;  // "System.String" for strings, "[]" for arrays
  std::vector<std::string> names;
  std::vector<value> values;  // members, or array elements
  std::vector<std::uint8_t> bytes;  // the elements of a byte array
};

// A class record as the stream defines it: its name, its members and their types ("Int32",
// "String", "Object", "Int64[]", or the class name of a class-typed member; "" where the record
// carries no member types).
struct class_record {
  std::string name;
  std::vector<std::string> names;
  std::vector<std::string> types;
};

struct stream {
  std::map<std::int32_t, object> objects;
  std::int32_t root = 0;
  std::vector<class_record> classes;  // in the order the stream defines them

  const object* get(std::int32_t in_id) const {
    auto it = objects.find(in_id);
    return it == objects.end() ? nullptr : &it->second;
  }
  // The object a value refers to; null for a value that is not a reference.
  const object* deref(const value& in_value) const {
    return in_value.k == value::kind::ref ? get(in_value.ref) : nullptr;
  }
  static const value* member(const object& in_obj, const std::string& in_name) {
    for (std::size_t i = 0; i < in_obj.names.size() && i < in_obj.values.size(); ++i) {
      if (in_obj.names[i] == in_name) return &in_obj.values[i];
    }
    return nullptr;
  }
};

class reader {
 public:
  explicit reader(std::span<const std::uint8_t> in_bytes) : b_(in_bytes) {}

  std::optional<stream> read() {
    stream out;
    if (u8() != 0) return std::nullopt;  // the header
    out.root = i32();
    i32();  // header id
    if (i32() != 1 || i32() != 0) return std::nullopt;
    for (int guard = 0; ok_ && guard < 1000000; ++guard) {
      const std::uint8_t type = u8();
      if (type == 11) return ok_ && at_ == b_.size() ? std::optional<stream>(std::move(out)) : std::nullopt;
      value v;
      if (!record(type, out, v)) return std::nullopt;
    }
    return std::nullopt;
  }

 private:
  struct member_type {
    std::uint8_t binary = 2;
    std::uint8_t primitive = 0;
  };
  struct class_shape {
    std::string name;
    std::vector<std::string> names;
    std::vector<member_type> types;
    std::vector<std::string> type_names;
    bool typed = false;
  };

  static std::string primitive_name(std::uint8_t in_type) {
    static const char* const names[] = {"",       "Boolean", "Byte",   "Char",  "",       "Decimal",  "Double",
                                        "Int16",  "Int32",   "Int64",  "SByte", "Single", "TimeSpan", "DateTime",
                                        "UInt16", "UInt32",  "UInt64", "Null",  "String"};
    return in_type < sizeof(names) / sizeof(names[0]) ? names[in_type] : "";
  }

  std::uint8_t u8() {
    if (at_ + 1 > b_.size()) return fail<std::uint8_t>();
    return b_[at_++];
  }
  template <class T>
  T raw() {
    T v{};
    if (at_ + sizeof(T) > b_.size()) return fail<T>();
    std::memcpy(&v, b_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return v;
  }
  std::int32_t i32() { return raw<std::int32_t>(); }
  template <class T>
  T fail() {
    ok_ = false;
    at_ = b_.size();
    return T{};
  }
  std::string text() {
    std::uint32_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const std::uint8_t c = u8();
      length |= static_cast<std::uint32_t>(c & 0x7f) << shift;
      if (!(c & 0x80)) break;
      if (shift == 28) return fail<std::string>();
    }
    if (at_ + length > b_.size()) return fail<std::string>();
    std::string s(reinterpret_cast<const char*>(b_.data() + at_), length);
    at_ += length;
    return s;
  }

  // A primitive of that type as it stands in a member or an array.
  bool primitive(std::uint8_t in_type, value& out) {
    out.k = value::kind::integer;
    switch (in_type) {
      case 1: case 2: out.i = u8(); break;             // boolean, byte
      case 10: out.i = static_cast<std::int8_t>(u8()); break;
      case 7: out.i = raw<std::int16_t>(); break;
      case 14: out.i = raw<std::uint16_t>(); break;
      case 8: out.i = raw<std::int32_t>(); break;
      case 15: out.i = raw<std::uint32_t>(); break;
      case 9: case 12: case 13: out.i = raw<std::int64_t>(); break;
      case 16: out.i = static_cast<std::int64_t>(raw<std::uint64_t>()); break;
      case 6: out.k = value::kind::real; out.d = raw<double>(); break;
      case 11: out.k = value::kind::real; out.d = raw<float>(); break;
      case 5: case 18: out.k = value::kind::text; out.s = text(); break;  // decimal, string
      default: return fail<bool>();
    }
    return ok_;
  }

  bool shape(class_shape& out, bool in_typed) {
    out.name = text();
    const std::int32_t count = i32();
    if (count < 0 || count > 10000) return fail<bool>();
    for (int i = 0; i < count; ++i) out.names.push_back(text());
    out.types.resize(static_cast<std::size_t>(count));
    out.type_names.resize(static_cast<std::size_t>(count));
    out.typed = in_typed;
    if (!in_typed) return ok_;
    for (auto& t : out.types) t.binary = u8();
    for (std::size_t i = 0; i < out.types.size(); ++i) {
      member_type& t = out.types[i];
      std::string& named = out.type_names[i];
      switch (t.binary) {
        case 0:
          t.primitive = u8();
          named = primitive_name(t.primitive);
          break;
        case 7:
          t.primitive = u8();
          named = primitive_name(t.primitive) + "[]";
          break;
        case 3:
          named = text();
          break;
        case 4:
          named = text();
          i32();
          break;
        case 1:
          named = "String";
          break;
        case 2:
          named = "Object";
          break;
        case 5:
          named = "Object[]";
          break;
        case 6:
          named = "String[]";
          break;
        default: return fail<bool>();
      }
    }
    return ok_;
  }

  bool members(std::int32_t in_id, const class_shape& in_shape, stream& io) {
    object obj;
    obj.cls = in_shape.name;
    obj.names = in_shape.names;
    for (const member_type& t : in_shape.types) {
      value v;
      if (in_shape.typed && t.binary == 0) {
        if (!primitive(t.primitive, v)) return false;
      } else if (!record(u8(), io, v)) {
        return false;
      }
      obj.values.push_back(std::move(v));
    }
    io.objects[in_id] = std::move(obj);
    return ok_;
  }

  bool elements(std::int32_t in_id, std::int32_t in_length, int in_primitive, stream& io) {
    if (in_length < 0 || static_cast<std::size_t>(in_length) > b_.size()) return fail<bool>();
    object arr;
    arr.cls = "[]";
    if (in_primitive == 2) {
      if (at_ + static_cast<std::size_t>(in_length) > b_.size()) return fail<bool>();
      arr.bytes.assign(b_.begin() + static_cast<std::ptrdiff_t>(at_),
                       b_.begin() + static_cast<std::ptrdiff_t>(at_ + static_cast<std::size_t>(in_length)));
      at_ += static_cast<std::size_t>(in_length);
    } else {
      while (ok_ && static_cast<std::int32_t>(arr.values.size()) < in_length) {
        value v;
        if (in_primitive > 0) {
          if (!primitive(static_cast<std::uint8_t>(in_primitive), v)) return false;
          arr.values.push_back(std::move(v));
          continue;
        }
        const std::uint8_t type = u8();
        if (type == 13 || type == 14) {
          const std::int32_t nulls = type == 13 ? u8() : i32();
          if (nulls < 0 || arr.values.size() + static_cast<std::size_t>(nulls) > static_cast<std::size_t>(in_length))
            return fail<bool>();
          arr.values.resize(arr.values.size() + static_cast<std::size_t>(nulls));
          continue;
        }
        if (!record(type, io, v)) return false;
        arr.values.push_back(std::move(v));
      }
    }
    io.objects[in_id] = std::move(arr);
    return ok_;
  }

  // One record: objects land in io under their id and out refers to them.
  bool record(std::uint8_t in_type, stream& io, value& out) {
    const auto define = [&](std::int32_t in_id) {
      out.k = value::kind::ref;
      out.ref = in_id;
    };
    switch (in_type) {
      case 12:  // library
        i32();
        text();
        return ok_ && record(u8(), io, out);
      case 1: {  // an object of a class seen before
        const std::int32_t id = i32();
        auto it = shapes_.find(i32());
        if (it == shapes_.end()) return fail<bool>();
        const class_shape s = it->second;
        shapes_[id] = s;
        define(id);
        return members(id, s, io);
      }
      case 2: case 3: case 4: case 5: {  // system or user class, with or without member types
        const std::int32_t id = i32();
        class_shape s;
        if (!shape(s, in_type == 4 || in_type == 5)) return false;
        if (in_type == 3 || in_type == 5) i32();  // library id
        shapes_[id] = s;
        io.classes.push_back(class_record{s.name, s.names, s.type_names});
        define(id);
        return members(id, s, io);
      }
      case 6: {
        const std::int32_t id = i32();
        object str;
        str.cls = "System.String";
        value v;
        v.k = value::kind::text;
        v.s = text();
        str.values.push_back(std::move(v));
        io.objects[id] = std::move(str);
        define(id);
        return ok_;
      }
      case 7: {  // binary array: single dimension only
        const std::int32_t id = i32();
        const std::uint8_t kind = u8();
        const std::int32_t rank = i32();
        if (kind != 0 || rank != 1) return fail<bool>();
        const std::int32_t length = i32();
        const std::uint8_t element = u8();
        int prim = 0;
        if (element == 0) prim = u8();
        else if (element == 3) text();
        else if (element == 4) { text(); i32(); }
        else if (element == 7) u8();
        define(id);
        return elements(id, length, prim, io);
      }
      case 8: {
        const std::uint8_t prim = u8();
        return primitive(prim, out);
      }
      case 9:
        define(i32());
        return ok_;
      case 10:
        out = value{};
        return ok_;
      case 15: {
        const std::int32_t id = i32();
        const std::int32_t length = i32();
        const std::uint8_t prim = u8();
        if (prim == 0 || prim == 17 || prim == 18) return fail<bool>();
        define(id);
        return elements(id, length, prim, io);
      }
      case 16: case 17: {
        const std::int32_t id = i32();
        const std::int32_t length = i32();
        define(id);
        return elements(id, length, 0, io);
      }
      default:
        return fail<bool>();
    }
  }

  std::span<const std::uint8_t> b_;
  std::size_t at_ = 0;
  bool ok_ = true;
  std::map<std::int32_t, class_shape> shapes_;
};

inline std::optional<stream> read(std::span<const std::uint8_t> in_bytes) { return reader(in_bytes).read(); }

}  // namespace plain_nrbf
