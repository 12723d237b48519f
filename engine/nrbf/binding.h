// Declared record classes to MS-NRBF bytes and back. A record class declares itself once, next
// to its fields, and that one declaration drives both directions:
//
//   struct saved_data {
//     std::string uid; std::int32_t login_count = -1; lang_type lang = lang_type::NONE;
//     static constexpr const char* nrbf_name = "game_info_mgr+saved_data";
//     static constexpr auto nrbf_members() {
//       return std::make_tuple(engine::nrbf::field("uid", &saved_data::uid), ...);
//     }
//   };
//   enum class lang_type : std::int32_t { ... };
//   constexpr const char* nrbf_enum_name(lang_type) { return "lang_enum+lang_type"; }  // found by ADL
//
// A generic record class also names its type arguments (`using nrbf_generic = std::tuple<Index>;`
// with nrbf_name "ns_goods.goods_info`1"): it is written and read by its closed name, as a
// standard writer names it ("ns_goods.goods_info`1[[ns_pick_key.pick_key_enum+index, lib]]").
//
// Field types map to the wire as a standard writer lays out the matching shapes: fixed-width
// integers, float, double and bool as primitives; std::string (null reads as "") and
// std::optional<std::string> as strings; declared enums as value-type records with one
// member value__; declared records by value or as std::shared_ptr (shared objects are written
// once); std::vector<std::uint8_t> as a byte array; other std::vector<T> as List<T>, or as T[]
// with field(..., form::array). Further types plug in by specialising engine::nrbf::codec.
//
// Writing goes straight to bytes (byte_writer.h); the same records can also be laid out as an
// object graph (write_stream_through_graph, for tests that hold the two to the same bytes).
// Reading decodes typed values straight from the checked stream (stream_index.h). It never
// creates a class by its name: only the declared classes at each position are accepted,
// members are matched by name (a missing member keeps its default), a shared object is decoded
// once, and a record met again inside itself (a loop) refuses the stream.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/nrbf/byte_writer.h"
#include "engine/nrbf/field.h"
#include "engine/nrbf/graph.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/stream_index.h"
#include "engine/nrbf/writer.h"

namespace engine::nrbf {

// A decimal in the invariant text form the format carries ("-12345.678900"); the game's
// decimal type converts to and from it.
struct decimal_text {
  std::string text = "0";
  friend bool operator==(const decimal_text&, const decimal_text&) = default;
};

enum class wire_kind { primitive, string, primitive_array, string_array, user_class, system_class };

// --- writing through an object graph ---

class write_context {
 public:
  explicit write_context(std::string in_library) : library_(std::move(in_library)) {}

  const std::string& library() const { return library_; }
  graph& out() { return g_; }

  std::int32_t add(node in_node) { return g_.add(std::move(in_node)); }
  // Equal texts share one string record, as interned texts do for a standard writer.
  value string(const std::string& in_text) {
    auto it = strings_.find(in_text);
    if (it != strings_.end()) return value::of_node(it->second);
    node n;
    n.k = node::kind::string;
    n.text = in_text;
    std::int32_t index = add(std::move(n));
    strings_.emplace(in_text, index);
    return value::of_node(index);
  }
  // The node already made for a shared object, or -1.
  std::int32_t shared(const void* in_object) const {
    auto it = shared_.find(in_object);
    return it == shared_.end() ? -1 : it->second;
  }
  void remember(const void* in_object, std::int32_t in_node) { shared_.emplace(in_object, in_node); }
  // Objects that a standard writer's runtime holds once per type (default comparers, the empty
  // array of an empty list): one node per name in a stream.
  template <class F>
  value singleton(const std::string& in_name, F&& in_make) {
    auto it = singletons_.find(in_name);
    if (it != singletons_.end()) return value::of_node(it->second);
    std::int32_t index = in_make();
    singletons_.emplace(in_name, index);
    return value::of_node(index);
  }
  // One shape per class name (with this library), built once per stream.
  template <class F>
  std::shared_ptr<const class_info> shape(const std::string& in_name, F&& in_make) {
    auto it = shapes_.find(in_name);
    if (it != shapes_.end()) return it->second;
    auto made = std::make_shared<const class_info>(in_make());
    shapes_.emplace(in_name, made);
    return made;
  }

 private:
  std::string library_;
  graph g_;
  std::unordered_map<std::string, std::int32_t> strings_;
  std::unordered_map<const void*, std::int32_t> shared_;
  std::unordered_map<std::string, std::int32_t> singletons_;
  std::unordered_map<std::string, std::shared_ptr<const class_info>> shapes_;
};

// --- reading ---

// One member or element value as a codec reads it: a primitive (its type and byte offset), a
// null, or a record (its number in the stream's index).
struct slot {
  enum class kind : std::uint8_t { null, primitive, record };
  kind k = kind::null;
  primitive_type primitive = primitive_type::none;
  std::uint32_t at = 0;
};

class read_context {
 public:
  // Guards against payloads that are small on the wire but large once copied out (a long
  // text referenced many times) and against nesting the declared types cannot have.
  static constexpr int max_depth = 64;
  static constexpr std::size_t max_units = std::size_t{1} << 26;

  explicit read_context(const stream_index& in_index) : in_(in_index) {}

  const stream_index& in() const { return in_; }
  slot root() const { return slot{slot::kind::record, primitive_type::none, in_.root()}; }
  // The record a slot holds, or null.
  [[gnu::always_inline]] const stream_index::record* record_of(const slot& s) const {
    return s.k == slot::kind::record ? &in_.at(s.at) : nullptr;
  }
  // Member k of an object record.
  slot member(const stream_index::record& r, std::int32_t k) const { return member(members_of(r), k); }
  // The same for many members of one record, looked up once.
  struct members_view {
    const stream_index::cell* cells;
    const primitive_type* primitives;
  };
  [[gnu::always_inline]] members_view members_of(const stream_index::record& r) const {
    return members_view{in_.cells() + r.first, in_.shape_of(r).primitives.data()};
  }
  [[gnu::always_inline]] slot member(const members_view& m, std::int32_t k) const {
    return of_cell(m.cells[k], m.primitives[k]);
  }
  // Element k of an array record.
  [[gnu::always_inline]] slot element(const stream_index::record& r, std::uint32_t k) const {
    if (r.k == node::kind::primitive_array) {
      if (r.primitive == primitive_type::char_ || r.primitive == primitive_type::decimal) {
        return slot{slot::kind::primitive, r.primitive, in_.cell_at(r.first + k).payload()};
      }
      return slot{slot::kind::primitive, r.primitive,
                  r.at + k * static_cast<std::uint32_t>(stream_index::fixed_size(r.primitive))};
    }
    const member_type& e = in_.element_of(r);
    return of_cell(in_.cell_at(r.first + k), e.type == binary_type::primitive ? e.primitive : primitive_type::none);
  }

  [[gnu::cold, gnu::noinline]] bool fail(std::string in_error) {
    if (error_.empty()) error_ = std::move(in_error);
    return false;
  }
  [[gnu::cold, gnu::noinline]] bool fail(const char* in_error) { return fail(std::string(in_error)); }
  // The failure "expected <name>", its text made only when it happens.
  [[gnu::cold, gnu::noinline]] bool expected(std::string (*in_name)(const std::string&),
                                             const char* in_prefix = "expected ") {
    return fail(in_prefix + in_name(std::string()));
  }
  const std::string& error() const { return error_; }
  bool charge(std::size_t n) {
    if (n > max_units - units_) return fail("payload expands beyond the read budget");
    units_ += n;
    return true;
  }
  // Around the decoding of a record that holds others: refused beyond the depth the declared
  // types can have, and for a record met again inside itself.
  bool begin(std::uint32_t in_record) {
    if (depth_ >= max_depth) return fail("records nest too deeply");
    // Only a record held in more than one slot can be met again inside itself.
    if (in_.at(in_record).shared()) {
      if (marks_.size() < in_.size()) marks_.resize(in_.size());
      if (marks_[in_record] & busy) return fail("records nest in a loop");
      marks_[in_record] |= busy;
    }
    ++depth_;
    return true;
  }
  void end(std::uint32_t in_record) {
    if (in_.at(in_record).shared()) marks_[in_record] &= ~busy;
    --depth_;
  }

  // What a codec worked out once for a class shape: whether the class is the one it reads, and
  // where the members it wants stand (-1: the shape lacks one).
  struct view {
    bool accepted = false;
    std::vector<std::int32_t> members;
  };
  template <class Tag, class F>
  const view& view_of(const stream_index::record& r, F&& in_make) {
    const std::size_t tag = type_number<Tag>();
    if (views_.size() <= r.type) views_.resize(in_.shape_count());
    // Mostly one codec reads a shape: its view is the shape's first.
    shape_views& known = views_[r.type];
    if (known.first_tag == tag + 1) return *known.first;
    return other_view(known, tag, [&] { return in_make(in_.shape_of(r)); });
  }
  // The object record a slot holds, read by codec C as a class of C's name with the named
  // members: the record and its view, or null (failing) for anything else.
  template <class C>
  const view* open_object(const slot& s, std::initializer_list<const char*> in_members,
                          const stream_index::record*& out_record, const char* in_prefix = "expected ") {
    out_record = record_of(s);
    if (!out_record || out_record->k != node::kind::object) {
      expected(&C::name, in_prefix);
      return nullptr;
    }
    const view& v =
        view_of<C>(*out_record, [&](const stream_index::shape& sh) { return named(sh, C::name({}), in_members); });
    if (!v.accepted) {
      expected(&C::name, in_prefix);
      return nullptr;
    }
    return &v;
  }
  // A view accepting shapes of the given bare name, with the named members.
  static view named(const stream_index::shape& in_shape, const std::string& in_name,
                    std::initializer_list<const char*> in_members) {
    view v;
    v.accepted = in_shape.bare_name == in_name;
    for (const char* m : in_members) v.members.push_back(position(in_shape, m));
    return v;
  }
  static std::int32_t position(const stream_index::shape& in_shape, const char* in_member) {
    const auto& names = in_shape.info->member_names;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == in_member) return static_cast<std::int32_t>(i);
    }
    return -1;
  }

  // The object already decoded from a record as a T, or null. Only a record held in more than
  // one slot is remembered.
  template <class T>
  std::shared_ptr<T> memo(std::uint32_t in_record) const {
    if (!in_.at(in_record).shared()) return nullptr;
    const std::size_t type = type_number<T>();
    const std::uint32_t k = in_record < marks_.size() ? marks_[in_record] & ~busy : 0;
    if (k == 0) return nullptr;
    if (memo_[k - 1].type == type) return std::static_pointer_cast<T>(memo_[k - 1].object);
    auto it = other_memo_.find({in_record, type});
    return it == other_memo_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  template <class T>
  void remember(std::uint32_t in_record, std::shared_ptr<T> in_object) {
    if (!in_.at(in_record).shared()) return;
    if (marks_.size() < in_.size()) marks_.resize(in_.size());
    if ((marks_[in_record] & ~busy) == 0) {
      memo_.push_back(memo_entry{type_number<T>(), std::move(in_object)});
      marks_[in_record] |= static_cast<std::uint32_t>(memo_.size());
    } else {
      other_memo_.emplace(std::make_pair(in_record, type_number<T>()), std::move(in_object));
    }
  }

 private:
  static constexpr std::uint32_t busy = std::uint32_t{1} << 31;
  struct memo_entry {
    std::size_t type;
    std::shared_ptr<void> object;
  };

  [[gnu::always_inline]] slot of_cell(stream_index::cell c, primitive_type in_declared) const {
    using k = stream_index::cell::kind;
    if (c.k() == k::record) return slot{slot::kind::record, primitive_type::none, c.payload()};
    if (c.k() == k::primitive) return slot{slot::kind::primitive, in_declared, c.payload()};
    if (c.k() == k::typed_primitive) {
      return slot{slot::kind::primitive, static_cast<primitive_type>(in_.bytes()[c.payload()]), c.payload() + 1};
    }
    return slot{};
  }

  const stream_index& in_;
  std::string error_;
  std::size_t units_ = 0;
  int depth_ = 0;
  // Per record: whether it is being decoded (busy), and 1 + its entry in memo_ (0: none).
  std::vector<std::uint32_t> marks_;
  struct shape_views {
    std::size_t first_tag = 0;  // 1 + the tag of first, 0: none yet
    std::unique_ptr<view> first;
    std::vector<std::pair<std::size_t, std::unique_ptr<view>>> others;
  };
  template <class F>
  const view& other_view(shape_views& io_known, std::size_t in_tag, F&& in_make) {
    if (io_known.first_tag == 0) {
      io_known.first_tag = in_tag + 1;
      io_known.first = std::make_unique<view>(in_make());
      return *io_known.first;
    }
    for (const auto& [t, v] : io_known.others) {
      if (t == in_tag) return *v;
    }
    io_known.others.emplace_back(in_tag, std::make_unique<view>(in_make()));
    return *io_known.others.back().second;
  }
  std::vector<shape_views> views_;
  std::vector<memo_entry> memo_;
  std::map<std::pair<std::uint32_t, std::size_t>, std::shared_ptr<void>> other_memo_;
};

template <class T, class Enable = void>
struct codec;

// --- names and member types derived from a codec ---

template <class C>
member_type wire_type(const std::string& lib) {
  member_type t;
  switch (C::kind) {
    case wire_kind::primitive:
      t.type = binary_type::primitive;
      t.primitive = C::primitive;
      break;
    case wire_kind::string:
      t.type = binary_type::string;
      break;
    case wire_kind::primitive_array:
      t.type = binary_type::primitive_array;
      t.primitive = C::primitive;
      break;
    case wire_kind::string_array:
      t.type = binary_type::string_array;
      break;
    case wire_kind::user_class:
      t.type = binary_type::class_;
      t.class_name = C::name(lib);
      t.library = lib;
      break;
    case wire_kind::system_class:
      t.type = binary_type::system_class;
      t.class_name = C::name(lib);
      break;
  }
  return t;
}

// The name as a generic argument carries it: "name, library" (bare when lib is empty, the
// form that names are matched in after strip_qualifiers).
template <class C>
std::string qualified_name(const std::string& lib) {
  if (lib.empty()) return C::name(lib);
  return C::name(lib) + ", " + (C::kind == wire_kind::user_class ? lib : std::string(system_library));
}

// The type arguments of a closed generic name: "[[A, lib],[B, lib]]".
template <class... A>
std::string generic_arguments(const std::string& lib) {
  std::string out = "[";
  ((out += (out.size() > 1 ? ",[" : "[") + qualified_name<codec<A>>(lib) + "]"), ...);
  return out + "]";
}
template <class Tuple>
struct generic_arguments_of;
template <class... A>
struct generic_arguments_of<std::tuple<A...>> {
  static std::string get(const std::string& lib) { return generic_arguments<A...>(lib); }
};

// A value read from the bytes of a fixed-size primitive of type P.
template <class T, primitive_type P>
T primitive_at(const stream_index& in, std::uint32_t at) {
  if constexpr (P == primitive_type::single) {
    const std::uint32_t bits = in.u32(at);
    float f;
    std::memcpy(&f, &bits, 4);
    return static_cast<T>(f);
  } else if constexpr (P == primitive_type::double_) {
    const std::uint64_t bits = in.u64(at);
    double d;
    std::memcpy(&d, &bits, 8);
    return static_cast<T>(d);
  } else if constexpr (P == primitive_type::boolean) {
    return in.bytes()[at] != 0;
  } else if constexpr (sizeof(T) == 1) {
    return static_cast<T>(in.bytes()[at]);
  } else if constexpr (sizeof(T) == 2) {
    return static_cast<T>(static_cast<std::uint16_t>(in.bytes()[at] | (in.bytes()[at + 1] << 8)));
  } else if constexpr (sizeof(T) == 4) {
    return static_cast<T>(in.u32(at));
  } else {
    return static_cast<T>(in.u64(at));
  }
}

// --- primitives ---

// The C++ types that are primitives on the wire, their wire codes and their system names.
using primitive_types = std::tuple<bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                                   std::uint32_t, std::int64_t, std::uint64_t, float, double>;
inline constexpr primitive_type primitive_codes[] = {
    primitive_type::boolean, primitive_type::byte,   primitive_type::sbyte,  primitive_type::int16,
    primitive_type::uint16,  primitive_type::int32,  primitive_type::uint32, primitive_type::int64,
    primitive_type::uint64,  primitive_type::single, primitive_type::double_};
inline constexpr const char* primitive_names[] = {"System.Boolean", "System.Byte",   "System.SByte",  "System.Int16",
                                                  "System.UInt16",  "System.Int32",  "System.UInt32", "System.Int64",
                                                  "System.UInt64",  "System.Single", "System.Double"};

template <class T, class List = primitive_types>
struct primitive_index;
template <class T, class... L>
struct primitive_index<T, std::tuple<L...>> {
  static constexpr int value = [] {
    int i = 0;
    int found = -1;
    ((std::is_same_v<T, L>&& found < 0 ? found = i : 0, ++i), ...);
    return found;
  }();
};
template <class T>
concept wire_primitive = primitive_index<T>::value >= 0;

template <wire_primitive T>
struct codec<T> {
  static constexpr wire_kind kind = wire_kind::primitive;
  static constexpr primitive_type primitive = primitive_codes[primitive_index<T>::value];
  static std::string name(const std::string&) { return primitive_names[primitive_index<T>::value]; }
  static value write(write_context&, const T& v) {
    value out;
    out.k = value::kind::primitive;
    out.primitive = primitive;
    if constexpr (std::is_floating_point_v<T>) {
      out.d = v;
    } else {
      out.i = static_cast<std::int64_t>(v);
    }
    return out;
  }
  static void put(byte_writer& w, const T& v) { w.fixed(v); }
  static T at(const stream_index& in, std::uint32_t in_at) { return primitive_at<T, primitive>(in, in_at); }
  static bool read(read_context& ctx, const slot& s, T& out) {
    if (s.k != slot::kind::primitive || s.primitive != primitive) return ctx.expected(&name);
    out = at(ctx.in(), s.at);
    return true;
  }
};

template <>
struct codec<decimal_text> {
  static constexpr wire_kind kind = wire_kind::primitive;
  static constexpr primitive_type primitive = primitive_type::decimal;
  static std::string name(const std::string&) { return "System.Decimal"; }
  static value write(write_context& ctx, const decimal_text& v) {
    auto& texts = ctx.out().decimals;
    value out = value::of_int(primitive_type::decimal, static_cast<std::int64_t>(texts.size()));
    texts.push_back(v.text);
    return out;
  }
  static void put(byte_writer& w, const decimal_text& v) { w.lps(v.text); }
  static bool read(read_context& ctx, const slot& s, decimal_text& out) {
    if (s.k != slot::kind::primitive || s.primitive != primitive_type::decimal) {
      return ctx.fail("expected System.Decimal");
    }
    const std::string_view text = ctx.in().decimal_text(s.at);
    if (!ctx.charge(text.size())) return false;
    out.text = text;
    return true;
  }
};

// --- strings ---

template <>
struct codec<std::string> {
  static constexpr wire_kind kind = wire_kind::string;
  static constexpr primitive_type primitive = primitive_type::none;
  static std::string name(const std::string&) { return "System.String"; }
  static value write(write_context& ctx, const std::string& v) { return ctx.string(v); }
  static void put(byte_writer& w, const std::string& v) { w.string(v); }
  // A null reads as "".
  static bool read(read_context& ctx, const slot& s, std::string& out) {
    if (s.k == slot::kind::null) {
      out.clear();
      return true;
    }
    const stream_index::record* r = ctx.record_of(s);
    if (!r || r->k != node::kind::string) return ctx.fail("expected a string");
    if (!ctx.charge(r->count + std::size_t{1})) return false;
    out = ctx.in().text(*r);
    return true;
  }
};

template <>
struct codec<std::optional<std::string>> {
  static constexpr wire_kind kind = wire_kind::string;
  static constexpr primitive_type primitive = primitive_type::none;
  static std::string name(const std::string&) { return "System.String"; }
  static value write(write_context& ctx, const std::optional<std::string>& v) {
    return v ? ctx.string(*v) : value::null_value();
  }
  static void put(byte_writer& w, const std::optional<std::string>& v) { v ? w.string(*v) : w.null(); }
  static bool is_null(const std::optional<std::string>& v) { return !v; }
  static bool read(read_context& ctx, const slot& s, std::optional<std::string>& out) {
    if (s.k == slot::kind::null) {
      out.reset();
      return true;
    }
    std::string text;
    if (!codec<std::string>::read(ctx, s, text)) return false;
    out = std::move(text);
    return true;
  }
};

// --- declared enums ---

template <class E>
concept declared_enum = std::is_enum_v<E> && requires(E e) {
  { nrbf_enum_name(e) } -> std::convertible_to<const char*>;
};

template <declared_enum E>
struct codec<E> {
  using underlying = std::underlying_type_t<E>;
  static constexpr wire_kind kind = wire_kind::user_class;
  static constexpr primitive_type primitive = primitive_type::none;
  static std::string name(const std::string&) { return nrbf_enum_name(E{}); }
  static class_info shape(const std::string& lib) {
    return class_info{name(lib), lib, {"value__"}, {wire_type<codec<underlying>>(lib)}};
  }
  static value write(write_context& ctx, const E& v) {
    node n;
    n.value_type = true;
    n.cls = ctx.shape(name(ctx.library()), [&] { return shape(ctx.library()); });
    n.values.push_back(codec<underlying>::write(ctx, static_cast<underlying>(v)));
    return value::of_node(ctx.add(std::move(n)));
  }
  // Inline, under a negative id of its own.
  static void put(byte_writer& w, const E& v) {
    const std::int32_t id = w.inline_id();
    w.object_header(w.shape<codec>([&] { return shape(w.library()); }), id);
    codec<underlying>::put(w, static_cast<underlying>(v));
  }
  static bool read(read_context& ctx, const slot& s, E& out) {
    const stream_index::record* r = nullptr;
    const read_context::view* v = ctx.open_object<codec>(s, {"value__"}, r, "expected enum ");
    if (!v) return false;
    if (v->members[0] < 0) return ctx.fail("enum without value__");
    underlying u{};
    if (!codec<underlying>::read(ctx, ctx.member(*r, v->members[0]), u)) return false;
    out = static_cast<E>(u);
    return true;
  }
};

// --- declared records ---

template <class T>
concept declared_record = std::is_class_v<T> && requires {
  { T::nrbf_name } -> std::convertible_to<const char*>;
  T::nrbf_members();
};

template <class T>
struct array_codec;

// The codec of one declared field (a vector field may ask for the array form).
template <class M>
struct field_codec_of {
  static constexpr bool has_array_form = requires { typename array_codec<M>::element; };
  static value write(write_context& ctx, const M& v, form how) {
    if constexpr (has_array_form) {
      if (how == form::array) return array_codec<M>::write(ctx, v);
    }
    return codec<M>::write(ctx, v);
  }
  static void put(byte_writer& w, const M& v, form how) {
    if constexpr (has_array_form) {
      if (how == form::array) return array_codec<M>::put(w, v);
    }
    codec<M>::put(w, v);
  }
  static member_type type(const std::string& lib, form how) {
    if constexpr (has_array_form) {
      if (how == form::array) return wire_type<array_codec<M>>(lib);
    }
    return wire_type<codec<M>>(lib);
  }
  static bool read(read_context& ctx, const slot& s, M& out, form how) {
    if constexpr (has_array_form) {
      if (how == form::array) return array_codec<M>::read(ctx, s, out);
    }
    return codec<M>::read(ctx, s, out);
  }
};

template <class T, class F>
void for_each_field(F&& in_f) {
  std::apply([&](const auto&... f) { (in_f(f), ...); }, T::nrbf_members());
}
template <class T, class F>
using field_codec = field_codec_of<std::remove_cvref_t<decltype(std::declval<T&>().*(std::declval<F>().member))>>;

// The type arguments a class name calls for: the sum of the arities after its backquotes
// ("outer`1+inner`2" takes three).
constexpr std::size_t generic_arity(const char* in_name) {
  std::size_t n = 0;
  for (; *in_name; ++in_name) {
    if (*in_name != '`') continue;
    std::size_t arity = 0;
    while (in_name[1] >= '0' && in_name[1] <= '9') arity = arity * 10 + static_cast<std::size_t>(*++in_name - '0');
    n += arity;
  }
  return n;
}
template <class T>
constexpr std::size_t declared_arguments() {
  if constexpr (requires { typename T::nrbf_generic; }) {
    return std::tuple_size_v<typename T::nrbf_generic>;
  } else {
    return 0;
  }
}

template <declared_record T>
struct record_codec {
  // A generic class is always named closed, as a standard writer names it.
  static_assert(generic_arity(T::nrbf_name) == declared_arguments<T>(),
                "a generic record class names each of its type arguments in nrbf_generic");
  static constexpr wire_kind kind = wire_kind::user_class;
  static constexpr primitive_type primitive = primitive_type::none;
  static std::string name(const std::string& lib) {
    if constexpr (requires { typename T::nrbf_generic; }) {
      return T::nrbf_name + generic_arguments_of<typename T::nrbf_generic>::get(lib);
    } else {
      return T::nrbf_name;
    }
  }

  static class_info shape(const std::string& lib) {
    class_info c{name(lib), lib, {}, {}};
    for_each_field<T>([&](const auto& f) {
      c.member_names.push_back(f.name);
      c.member_types.push_back(field_codec<T, decltype(f)>::type(lib, f.how));
    });
    return c;
  }
  // in_identity: the shared object being written, remembered before its members so that a
  // member leading back to it becomes a reference.
  static std::int32_t make(write_context& ctx, const T& v, const void* in_identity = nullptr) {
    node n;
    n.cls = ctx.shape(name(ctx.library()), [&] { return shape(ctx.library()); });
    std::int32_t index = ctx.add(std::move(n));
    if (in_identity) ctx.remember(in_identity, index);
    std::vector<value> values;
    for_each_field<T>(
        [&](const auto& f) { values.push_back(field_codec<T, decltype(f)>::write(ctx, v.*(f.member), f.how)); });
    ctx.out().nodes[static_cast<std::size_t>(index)].values = std::move(values);
    return index;
  }
  // The record of a T (queued by a put), members in declaration order.
  static void emit(byte_writer& w, const void* in_object, std::size_t, std::int32_t in_id) {
    const T& v = *static_cast<const T*>(in_object);
    w.object_header(w.shape<record_codec>([&] { return shape(w.library()); }), in_id);
    for_each_field<T>([&](const auto& f) { field_codec<T, decltype(f)>::put(w, v.*(f.member), f.how); });
  }
  // The members of record in_record (an object) into out.
  static bool fill(read_context& ctx, std::uint32_t in_record, T& out) {
    const stream_index::record& r = ctx.in().at(in_record);
    const auto& v = ctx.view_of<record_codec>(r, [](const stream_index::shape& s) {
      read_context::view made;
      made.accepted = s.bare_name == name({});
      for_each_field<T>([&](const auto& f) { made.members.push_back(read_context::position(s, f.name)); });
      return made;
    });
    if (!v.accepted) return refused(ctx, r);
    if (!ctx.charge(1) || !ctx.begin(in_record)) return false;
    bool ok = true;
    std::size_t i = 0;
    const read_context::members_view m = ctx.members_of(r);
    for_each_field<T>([&](const auto& f) {
      const std::int32_t k = v.members[i++];
      // A member the record was written without keeps its default.
      if (ok && k >= 0) ok = field_codec<T, decltype(f)>::read(ctx, ctx.member(m, k), out.*(f.member), f.how);
    });
    ctx.end(in_record);
    return ok;
  }
  [[gnu::cold, gnu::noinline]] static bool refused(read_context& ctx, const stream_index::record& r) {
    return ctx.fail("expected " + name({}) + " but found " + ctx.in().shape_of(r).info->name);
  }
  // The object record a slot holds, or null (failing).
  static const stream_index::record* object_of(read_context& ctx, const slot& s) {
    const stream_index::record* r = ctx.record_of(s);
    if (!r || r->k != node::kind::object) {
      ctx.expected(&name);
      return nullptr;
    }
    return r;
  }
};

template <declared_record T>
struct codec<T> : record_codec<T> {
  static value write(write_context& ctx, const T& v) { return value::of_node(record_codec<T>::make(ctx, v)); }
  static void put(byte_writer& w, const T& v) { w.object(nullptr, &record_codec<T>::emit, &v); }
  static void emit_root(byte_writer& w, const void* in_object, std::int32_t in_id) {
    record_codec<T>::emit(w, in_object, 0, in_id);
  }
  // A null reads as the default record.
  static bool read(read_context& ctx, const slot& s, T& out) {
    if (s.k == slot::kind::null) {
      out = T{};
      return true;
    }
    return record_codec<T>::object_of(ctx, s) && record_codec<T>::fill(ctx, s.at, out);
  }
};

template <declared_record T>
struct codec<std::shared_ptr<T>> : record_codec<T> {
  static value write(write_context& ctx, const std::shared_ptr<T>& v) {
    if (!v) return value::null_value();
    std::int32_t known = ctx.shared(v.get());
    if (known >= 0) return value::of_node(known);
    return value::of_node(record_codec<T>::make(ctx, *v, v.get()));
  }
  // A shared object is written once, wherever it is met again. One no other pointer holds
  // can be met only here, so the writer need not remember it.
  static void put(byte_writer& w, const std::shared_ptr<T>& v) {
    if (!v) return w.null();
    w.object(v.use_count() > 1 ? v.get() : nullptr, &record_codec<T>::emit, v.get());
  }
  static bool is_null(const std::shared_ptr<T>& v) { return !v; }
  // A record met again is the object decoded the first time.
  static bool read(read_context& ctx, const slot& s, std::shared_ptr<T>& out) {
    if (s.k == slot::kind::null) {
      out = nullptr;
      return true;
    }
    if (!record_codec<T>::object_of(ctx, s)) return false;
    if (auto known = ctx.memo<T>(s.at)) {
      out = std::move(known);
      return true;
    }
    auto made = std::make_shared<T>();
    if (!record_codec<T>::fill(ctx, s.at, *made)) return false;
    ctx.remember<T>(s.at, made);
    out = std::move(made);
    return true;
  }
};

// --- arrays and lists ---

template <class T>
struct array_codec<std::vector<T>> {
  using element = T;
  using ec = codec<T>;
  static constexpr wire_kind kind = ec::kind == wire_kind::primitive    ? wire_kind::primitive_array
                                    : ec::kind == wire_kind::string     ? wire_kind::string_array
                                    : ec::kind == wire_kind::user_class ? wire_kind::user_class
                                                                        : wire_kind::system_class;
  static constexpr primitive_type primitive = ec::primitive;
  static std::string name(const std::string& lib) { return ec::name(lib) + "[]"; }

  // An array node of the elements, padded with empty slots up to in_length.
  static std::int32_t make(write_context& ctx, const std::vector<T>& v, std::size_t in_length) {
    node n;
    if constexpr (ec::kind == wire_kind::primitive) {
      n.k = node::kind::primitive_array;
      n.element.type = binary_type::primitive;
      n.element.primitive = ec::primitive;
      if constexpr (std::is_same_v<T, std::uint8_t>) {
        n.bytes.assign(v.begin(), v.end());
        n.bytes.resize(in_length);
      } else {
        for (const T& x : v) n.values.push_back(ec::write(ctx, x));
        n.values.resize(in_length, ec::write(ctx, T{}));
      }
      return ctx.add(std::move(n));
    } else {
      n.k = node::kind::array;
      if constexpr (ec::kind == wire_kind::string) {
        n.element.type = binary_type::string;
      } else {
        n.element = wire_type<ec>(ctx.library());
      }
      std::vector<value> values;
      values.reserve(in_length);
      for (const T& x : v) values.push_back(ec::write(ctx, x));
      // Spare slots hold null, or the zero value of a value type (an enum).
      while (values.size() < in_length) values.push_back(declared_enum<T> ? ec::write(ctx, T{}) : value::null_value());
      n.values = std::move(values);
      return ctx.add(std::move(n));
    }
  }
  static value write(write_context& ctx, const std::vector<T>& v) { return value::of_node(make(ctx, v, v.size())); }

  static bool element_is_null(const T& x) {
    if constexpr (requires { ec::is_null(x); }) {
      return ec::is_null(x);
    } else {
      (void)x;
      return false;
    }
  }
  // The array record of the elements, padded with empty slots up to in_length.
  static void emit(byte_writer& w, const void* in_object, std::size_t in_length, std::int32_t in_id) {
    const auto& v = *static_cast<const std::vector<T>*>(in_object);
    const std::size_t spare = in_length - v.size();
    if constexpr (ec::kind == wire_kind::primitive) {
      w.u8(static_cast<std::uint8_t>(record_type::array_single_primitive));
      w.i32(in_id);
      w.i32(static_cast<std::int32_t>(in_length));
      w.u8(static_cast<std::uint8_t>(ec::primitive));
      if constexpr (std::is_same_v<T, std::uint8_t> ||
                    (std::endian::native == std::endian::little && std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
        // Already the bytes of the stream.
        w.raw(v.data(), v.size() * sizeof(T));
        w.zeros(spare * sizeof(T));
      } else {
        for (const T& x : v) ec::put(w, x);
        for (std::size_t i = 0; i < spare; ++i) ec::put(w, T{});
      }
    } else {
      if constexpr (ec::kind == wire_kind::string) {
        w.u8(static_cast<std::uint8_t>(record_type::array_single_string));
        w.i32(in_id);
        w.i32(static_cast<std::int32_t>(in_length));
      } else {
        const member_type element = wire_type<ec>(w.library());
        if (element.type == binary_type::class_) w.library_id(element.library);
        w.u8(static_cast<std::uint8_t>(record_type::binary_array));
        w.i32(in_id);
        w.u8(0);  // single-dimensional
        w.i32(1);
        w.i32(static_cast<std::int32_t>(in_length));
        w.u8(static_cast<std::uint8_t>(element.type));
        w.type_info(element);
      }
      // Runs of nulls go as one record; spare slots are null, or the zero value of a value type.
      std::size_t nulls = 0;
      for (const T& x : v) {
        if (element_is_null(x)) {
          ++nulls;
          continue;
        }
        w.null_run(nulls);
        nulls = 0;
        ec::put(w, x);
      }
      if constexpr (declared_enum<T>) {
        w.null_run(nulls);
        for (std::size_t i = 0; i < spare; ++i) ec::put(w, T{});
      } else {
        w.null_run(nulls + spare);
      }
    }
  }
  static void put(byte_writer& w, const std::vector<T>& v) { w.object(nullptr, &emit, &v, v.size()); }
  static void emit_root(byte_writer& w, const void* in_object, std::int32_t in_id) {
    emit(w, in_object, static_cast<const std::vector<T>*>(in_object)->size(), in_id);
  }

  // The first in_count elements (all of them when in_count is negative).
  static bool read_prefix(read_context& ctx, const slot& s, std::vector<T>& out, std::int64_t in_count) {
    out.clear();
    if (s.k == slot::kind::null) return in_count <= 0 ? true : ctx.fail("missing array");
    const stream_index::record* r = ctx.record_of(s);
    if (!r) return ctx.fail("expected an array");
    if constexpr (ec::kind == wire_kind::primitive) {
      if (r->k != node::kind::primitive_array || r->primitive != ec::primitive) {
        return ctx.fail("expected a primitive array");
      }
    } else {
      if (r->k != node::kind::array) return ctx.fail("expected an array");
    }
    const std::size_t count = in_count < 0 ? r->count : static_cast<std::size_t>(in_count);
    if (count > r->count) return ctx.fail("count beyond the array");
    if (!ctx.charge(count)) return false;
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      const std::uint8_t* first = ctx.in().bytes().data() + r->at;
      out.assign(first, first + count);
      return true;
    } else if constexpr (requires(const stream_index& in) { ec::at(in, 0u); }) {
      // Fixed-size primitives, straight from their bytes.
      out.reserve(count);
      const auto size = static_cast<std::uint32_t>(stream_index::fixed_size(ec::primitive));
      for (std::uint32_t i = 0, at = r->at; i < count; ++i, at += size) out.push_back(ec::at(ctx.in(), at));
      return true;
    } else {
      if constexpr (ec::kind != wire_kind::primitive) {
        if (!ctx.begin(s.at)) return false;
      }
      out.reserve(count);
      bool ok = true;
      for (std::uint32_t i = 0; ok && i < count; ++i) {
        T item{};  // through a local: std::vector<bool> has no element references
        ok = ec::read(ctx, ctx.element(*r, i), item);
        if (ok) out.push_back(std::move(item));
      }
      if constexpr (ec::kind != wire_kind::primitive) ctx.end(s.at);
      return ok;
    }
  }
  static bool read(read_context& ctx, const slot& s, std::vector<T>& out) { return read_prefix(ctx, s, out, -1); }
};

// Capacity that a growing list reaches after adding n items one by one.
inline std::size_t list_capacity(std::size_t n) {
  if (n == 0) return 0;
  std::size_t c = 4;
  while (c < n) c *= 2;
  return c;
}

template <class T>
struct list_codec {
  using items = array_codec<std::vector<T>>;
  static constexpr wire_kind kind = wire_kind::system_class;
  static constexpr primitive_type primitive = primitive_type::none;
  static std::string name(const std::string& lib) {
    return "System.Collections.Generic.List`1" + generic_arguments<T>(lib);
  }
  static class_info shape(const std::string& lib) {
    return class_info{name(lib),
                      "",
                      {"_items", "_size", "_version"},
                      {wire_type<items>(lib), wire_type<codec<std::int32_t>>(""), wire_type<codec<std::int32_t>>("")}};
  }
  static value write(write_context& ctx, const std::vector<T>& v) {
    node n;
    n.cls = ctx.shape(name(ctx.library()), [&] { return shape(ctx.library()); });
    std::int32_t index = ctx.add(std::move(n));
    std::int32_t size = static_cast<std::int32_t>(v.size());
    value arr = v.empty() ? ctx.singleton(items::name(ctx.library()), [&] { return items::make(ctx, v, 0); })
                          : value::of_node(items::make(ctx, v, list_capacity(v.size())));
    auto& vals = ctx.out().nodes[static_cast<std::size_t>(index)].values;
    vals = {arr, codec<std::int32_t>::write(ctx, size), codec<std::int32_t>::write(ctx, size)};
    return value::of_node(index);
  }
  static void emit(byte_writer& w, const void* in_object, std::size_t, std::int32_t in_id) {
    const auto& v = *static_cast<const std::vector<T>*>(in_object);
    const std::string& lib = w.library();
    w.object_header(w.shape<list_codec>([&] { return shape(lib); }), in_id);
    if (v.empty()) {
      static const std::vector<T> none;
      w.singleton(items::name(lib), &items::emit, &none, 0);
    } else {
      w.object(nullptr, &items::emit, &v, list_capacity(v.size()));
    }
    const auto size = static_cast<std::int32_t>(v.size());
    codec<std::int32_t>::put(w, size);
    codec<std::int32_t>::put(w, size);
  }
  static void put(byte_writer& w, const std::vector<T>& v) { w.object(nullptr, &emit, &v); }
  static void emit_root(byte_writer& w, const void* in_object, std::int32_t in_id) { emit(w, in_object, 0, in_id); }
  // The list a slot holds: its items array and size (a null list has size 0).
  static bool open(read_context& ctx, const slot& s, slot& out_items, std::int32_t& out_size) {
    out_items = slot{};
    out_size = 0;
    if (s.k == slot::kind::null) return true;
    const stream_index::record* r = nullptr;
    const read_context::view* v = ctx.open_object<list_codec>(s, {"_items", "_size"}, r);
    if (!v) return false;
    if (v->members[0] < 0 || v->members[1] < 0) return ctx.fail("list without _items or _size");
    if (!codec<std::int32_t>::read(ctx, ctx.member(*r, v->members[1]), out_size)) return false;
    if (out_size < 0) return ctx.fail("negative list size");
    out_items = ctx.member(*r, v->members[0]);
    return true;
  }
  static bool read(read_context& ctx, const slot& s, std::vector<T>& out) {
    out.clear();
    slot elements;
    std::int32_t size = 0;
    if (!open(ctx, s, elements, size)) return false;
    if (s.k == slot::kind::null) return true;
    if (!ctx.begin(s.at)) return false;
    const bool ok = items::read_prefix(ctx, elements, out, size);
    ctx.end(s.at);
    return ok;
  }
};

template <>
struct codec<std::vector<std::uint8_t>> : array_codec<std::vector<std::uint8_t>> {};

template <class T>
struct codec<std::vector<T>, std::enable_if_t<!std::is_same_v<T, std::uint8_t>>> : list_codec<T> {};

// --- dictionaries (the system's generic dictionary, as written through its serialisation
// members Version, Comparer, HashSize and KeyValuePairs) ---

// The bucket count a dictionary reaches after n additions (the prime table of the system
// collections, grown to the first listed prime of at least twice the old size).
std::int32_t dictionary_hash_size(std::size_t n);

// The comparer written with a dictionary: the system's default for the key type, or a
// user comparer class (a record without members) named here.
struct comparer_name {
  const char* user_class = nullptr;
};

template <class K, class V>
struct dictionary_codec {
  static constexpr wire_kind kind = wire_kind::system_class;
  static constexpr primitive_type primitive = primitive_type::none;
  static std::string args(const std::string& lib) { return generic_arguments<K, V>(lib); }
  static std::string name(const std::string& lib) { return "System.Collections.Generic.Dictionary`2" + args(lib); }
  static std::string pair_name(const std::string& lib) {
    return "System.Collections.Generic.KeyValuePair`2" + args(lib);
  }
  static std::string default_comparer(const std::string& lib) {
    const char* kind_name =
        codec<K>::kind == wire_kind::user_class ? "EnumEqualityComparer`1" : "GenericEqualityComparer`1";
    return std::string("System.Collections.Generic.") + kind_name + generic_arguments<K>(lib);
  }
  static member_type comparer_type(comparer_name cmp, const std::string& lib) {
    return cmp.user_class ? member_type{binary_type::class_, primitive_type::none, cmp.user_class, lib}
                          : member_type{binary_type::system_class, primitive_type::none, default_comparer(lib), ""};
  }
  static class_info shape(comparer_name cmp, bool has_pairs, const std::string& lib) {
    class_info c{name(lib),
                 "",
                 {"Version", "Comparer", "HashSize"},
                 {wire_type<codec<std::int32_t>>(""), comparer_type(cmp, lib), wire_type<codec<std::int32_t>>("")}};
    if (has_pairs) {
      c.member_names.push_back("KeyValuePairs");
      c.member_types.push_back(member_type{binary_type::system_class, primitive_type::none, pair_name(lib) + "[]", ""});
    }
    return c;
  }
  static class_info pair_shape(const std::string& lib) {
    return class_info{pair_name(lib), "", {"key", "value"}, {wire_type<codec<K>>(lib), wire_type<codec<V>>(lib)}};
  }

  // Entries in their order (pointers into the caller's storage).
  static value write(write_context& ctx, const std::vector<std::pair<const K*, const V*>>& entries, comparer_name cmp) {
    const std::string& lib = ctx.library();
    value cmp_value;
    if (cmp.user_class) {
      // Each table made with the game's comparer holds a comparer object of its own.
      node cmp_node;
      cmp_node.cls = ctx.shape(cmp.user_class, [&] { return class_info{cmp.user_class, lib, {}, {}}; });
      cmp_value = value::of_node(ctx.add(std::move(cmp_node)));
    } else {
      std::string cname = default_comparer(lib);
      cmp_value = ctx.singleton(cname, [&] {
        node cmp_node;
        cmp_node.cls = ctx.shape(cname, [&] { return class_info{cname, "", {}, {}}; });
        return ctx.add(std::move(cmp_node));
      });
    }
    const bool has_pairs = !entries.empty();
    node d;
    d.cls = ctx.shape(
        name(lib) + (cmp.user_class ? std::string("\n") + cmp.user_class : std::string()) + (has_pairs ? "" : "\n0"),
        [&] { return shape(cmp, has_pairs, lib); });
    std::int32_t index = ctx.add(std::move(d));
    std::vector<value> vals;
    vals.push_back(codec<std::int32_t>::write(ctx, static_cast<std::int32_t>(entries.size())));
    vals.push_back(cmp_value);
    vals.push_back(codec<std::int32_t>::write(ctx, has_pairs ? dictionary_hash_size(entries.size()) : 0));
    if (has_pairs) {
      node arr;
      arr.k = node::kind::array;
      arr.element = member_type{binary_type::system_class, primitive_type::none, pair_name(lib), ""};
      auto pshape = ctx.shape(pair_name(lib), [&] { return pair_shape(lib); });
      std::vector<value> items;
      items.reserve(entries.size());
      for (const auto& [k, v] : entries) {
        node p;
        p.value_type = true;
        p.cls = pshape;
        value kv = codec<K>::write(ctx, *k);
        value vv = codec<V>::write(ctx, *v);
        p.values = {std::move(kv), std::move(vv)};
        items.push_back(value::of_node(ctx.add(std::move(p))));
      }
      arr.values = std::move(items);
      vals.push_back(value::of_node(ctx.add(std::move(arr))));
    }
    ctx.out().nodes[static_cast<std::size_t>(index)].values = std::move(vals);
    return value::of_node(index);
  }

  // What a queued dictionary write needs: its entries and its comparer (kept by the writer).
  struct job {
    std::vector<std::pair<const K*, const V*>> entries;
    comparer_name cmp;
  };
  template <bool HasPairs>
  struct shape_of_table;
  struct pair_tag;
  struct default_comparer_tag;
  static void emit_user_comparer(byte_writer& w, const void* in_name, std::size_t, std::int32_t in_id) {
    const char* user_class = static_cast<const char*>(in_name);
    w.object_header(w.shape<comparer_name>(user_class,
                                           [&] {
                                             return class_info{user_class, w.library(), {}, {}};
                                           }),
                    in_id);
  }
  static void emit_default_comparer(byte_writer& w, const void*, std::size_t, std::int32_t in_id) {
    w.object_header(w.shape<default_comparer_tag>([&] {
      return class_info{default_comparer(w.library()), "", {}, {}};
    }),
                    in_id);
  }
  static void emit_pairs(byte_writer& w, const void* in_job, std::size_t, std::int32_t in_id) {
    const job& j = *static_cast<const job*>(in_job);
    const std::string& lib = w.library();
    w.u8(static_cast<std::uint8_t>(record_type::binary_array));
    w.i32(in_id);
    w.u8(0);
    w.i32(1);
    w.i32(static_cast<std::int32_t>(j.entries.size()));
    w.u8(static_cast<std::uint8_t>(binary_type::system_class));
    w.lps(pair_name(lib));
    auto& sh = w.shape<pair_tag>([&] { return pair_shape(lib); });
    for (const auto& [k, v] : j.entries) {
      w.object_header(sh, w.inline_id());
      codec<K>::put(w, *k);
      codec<V>::put(w, *v);
    }
  }
  static void emit(byte_writer& w, const void* in_job, std::size_t, std::int32_t in_id) {
    const job& j = *static_cast<const job*>(in_job);
    const std::string& lib = w.library();
    const bool has_pairs = !j.entries.empty();
    auto make = [&] { return shape(j.cmp, has_pairs, lib); };
    w.object_header(has_pairs ? w.shape<shape_of_table<true>>(j.cmp.user_class, make)
                              : w.shape<shape_of_table<false>>(j.cmp.user_class, make),
                    in_id);
    codec<std::int32_t>::put(w, static_cast<std::int32_t>(j.entries.size()));
    if (j.cmp.user_class) {
      // Each table made with the game's comparer holds a comparer object of its own.
      w.object(nullptr, &emit_user_comparer, j.cmp.user_class);
    } else {
      w.singleton(default_comparer(lib), &emit_default_comparer, nullptr);
    }
    codec<std::int32_t>::put(w, has_pairs ? dictionary_hash_size(j.entries.size()) : 0);
    if (has_pairs) w.object(nullptr, &emit_pairs, &j);
  }
  static void put(byte_writer& w, std::vector<std::pair<const K*, const V*>> entries, comparer_name cmp) {
    auto j = std::make_shared<job>(job{std::move(entries), cmp});
    w.object(nullptr, &emit, j.get());
    w.keep(std::move(j));
  }

  // Calls in_f(key, value) for every pair, in their order; false (failing) for a malformed
  // table or a false from in_f.
  template <class F>
  static bool for_each_pair(read_context& ctx, const slot& s, F&& in_f) {
    if (s.k == slot::kind::null) return true;
    const stream_index::record* r = nullptr;
    const read_context::view* v = ctx.open_object<dictionary_codec>(s, {"KeyValuePairs"}, r);
    if (!v) return false;
    if (v->members[0] < 0) return true;  // never filled
    const slot pairs = ctx.member(*r, v->members[0]);
    if (pairs.k == slot::kind::null) return true;
    const stream_index::record* arr = ctx.record_of(pairs);
    if (!arr || arr->k != node::kind::array) return ctx.fail("dictionary pairs are not an array");
    if (!ctx.charge(arr->count) || !ctx.begin(pairs.at)) return false;
    bool ok = true;
    for (std::uint32_t i = 0; ok && i < arr->count; ++i) {
      const stream_index::record* p = ctx.record_of(ctx.element(*arr, i));
      const read_context::view* pv = nullptr;
      if (p && p->k == node::kind::object) {
        pv = &ctx.view_of<pair_tag>(*p, [](const stream_index::shape& sh) {
          return read_context::named(sh, pair_name({}), {"key", "value"});
        });
      }
      if (!pv || !pv->accepted) {
        ok = ctx.expected(&pair_name);
      } else if (pv->members[0] < 0 || pv->members[1] < 0) {
        ok = ctx.fail("key-value pair without key or value");
      } else {
        K key{};
        V value{};
        const read_context::members_view m = ctx.members_of(*p);
        ok = codec<K>::read(ctx, ctx.member(m, pv->members[0]), key) &&
             codec<V>::read(ctx, ctx.member(m, pv->members[1]), value) && in_f(std::move(key), std::move(value));
      }
    }
    ctx.end(pairs.at);
    return ok;
  }
  static bool read(read_context& ctx, const slot& s, std::vector<std::pair<K, V>>& out) {
    out.clear();
    return for_each_pair(ctx, s, [&](K&& k, V&& v) {
      out.emplace_back(std::move(k), std::move(v));
      return true;
    });
  }
};

// --- whole streams ---

// The stream of a root object, straight to bytes; a root the byte writer has no form for goes
// through the object graph (the same bytes).
template <class T>
std::vector<std::uint8_t> write_stream(const T& in_root, const std::string& in_library) {
  if constexpr (requires { &codec<T>::emit_root; }) {
    byte_writer w(in_library);
    return w.run([](byte_writer& bw, const void* p, std::size_t, std::int32_t id) { codec<T>::emit_root(bw, p, id); },
                 &in_root);
  } else {
    write_context ctx(in_library);
    ctx.out().root = codec<T>::write(ctx, in_root);
    return writer::write(ctx.out());
  }
}

// The same stream through the object graph (tests hold the two writers to the same bytes).
template <class T>
std::vector<std::uint8_t> write_stream_through_graph(const T& in_root, const std::string& in_library) {
  write_context ctx(in_library);
  ctx.out().root = codec<T>::write(ctx, in_root);
  return writer::write(ctx.out());
}

// Reads a stream whose root must be a T; false with the reason in out_error otherwise.
template <class T>
bool read_stream(std::span<const std::uint8_t> in_bytes, T& out, std::string& out_error) {
  stream_index in;
  if (!stream_index::build(in_bytes, read_limits{}, in, out_error)) return false;
  read_context ctx(in);
  if (!codec<T>::read(ctx, ctx.root(), out)) {
    out_error = ctx.error().empty() ? "unreadable root" : ctx.error();
    return false;
  }
  return true;
}

}  // namespace engine::nrbf
