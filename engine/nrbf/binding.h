// Declared record classes onto the object graph and back. A record class declares itself once,
// next to its fields, and that one declaration drives both directions:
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
// Field types map to the wire as a standard writer lays out the matching shapes: fixed-width
// integers, float, double and bool as primitives; std::string (null reads as "") and
// std::optional<std::string> as strings; declared enums as value-type records with one
// member value__; declared records by value or as std::shared_ptr (shared objects are written
// once); std::vector<std::uint8_t> as a byte array; other std::vector<T> as List<T>, or as T[]
// with field(..., form::array). Further types plug in by specialising engine::nrbf::codec.
// Reading never creates a class by its name: only the declared classes at each position are
// accepted, members are matched by name (a missing member keeps its default).
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/nrbf/byte_writer.h"
#include "engine/nrbf/graph.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

namespace engine::nrbf {

// A decimal in the invariant text form the format carries ("-12345.678900"); the game's
// decimal type converts to and from it.
struct decimal_text {
  std::string text = "0";
  friend bool operator==(const decimal_text&, const decimal_text&) = default;
};

enum class wire_kind { primitive, string, primitive_array, string_array, user_class, system_class };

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

class read_context {
 public:
  // Guards against payloads that are small on the wire but large once copied out (a long
  // text referenced many times) and against nesting the declared types cannot have.
  static constexpr int max_depth = 64;
  static constexpr std::size_t max_units = std::size_t{1} << 26;

  explicit read_context(const graph& in_graph) : g_(in_graph) {}

  const graph& in() const { return g_; }
  const node* node_of(const value& v) const {
    if (v.k != value::kind::node || v.node < 0 || static_cast<std::size_t>(v.node) >= g_.nodes.size()) return nullptr;
    return &g_.nodes[static_cast<std::size_t>(v.node)];
  }
  bool fail(std::string in_error) {
    if (error_.empty()) error_ = std::move(in_error);
    return false;
  }
  const std::string& error() const { return error_; }
  bool charge(std::size_t n) {
    if (n > max_units - units_) return fail("payload expands beyond the read budget");
    units_ += n;
    return true;
  }
  bool enter() {
    if (++depth_ > max_depth) return fail("records nest too deeply");
    return true;
  }
  void leave() { --depth_; }

  std::shared_ptr<void> memo(std::int32_t in_node, std::type_index in_type) const {
    auto it = memo_.find({in_node, in_type});
    return it == memo_.end() ? nullptr : it->second;
  }
  void remember(std::int32_t in_node, std::type_index in_type, std::shared_ptr<void> in_object) {
    memo_.emplace(std::make_pair(in_node, in_type), std::move(in_object));
  }
  // A class's name without assembly qualifiers, worked out once per shape.
  const std::string& bare_name(const class_info& in_class) {
    auto it = bare_names_.find(&in_class);
    if (it != bare_names_.end()) return it->second;
    return bare_names_.emplace(&in_class, strip_qualifiers(in_class.name)).first->second;
  }
  // Member name -> slot for a class shape, built once per shape.
  const std::unordered_map<std::string, std::size_t>& slots(const class_info& in_class) {
    auto it = slots_.find(&in_class);
    if (it != slots_.end()) return it->second;
    std::unordered_map<std::string, std::size_t> m;
    for (std::size_t i = 0; i < in_class.member_names.size(); ++i) m.emplace(in_class.member_names[i], i);
    return slots_.emplace(&in_class, std::move(m)).first->second;
  }

 private:
  const graph& g_;
  std::string error_;
  std::size_t units_ = 0;
  int depth_ = 0;
  std::map<std::pair<std::int32_t, std::type_index>, std::shared_ptr<void>> memo_;
  std::unordered_map<const class_info*, std::unordered_map<std::string, std::size_t>> slots_;
  std::unordered_map<const class_info*, std::string> bare_names_;
};

template <class T, class Enable = void>
struct codec;

// One address per codec, naming its class shapes in a byte_writer.
template <class C>
inline constexpr char shape_tag = 0;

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

template <class C>
bool name_matches(read_context& ctx, const node& n) {
  return n.cls && ctx.bare_name(*n.cls) == C::name(std::string());
}

// --- primitives ---

template <class T, primitive_type P, const char* Name>
struct primitive_codec {
  static constexpr wire_kind kind = wire_kind::primitive;
  static constexpr primitive_type primitive = P;
  static std::string name(const std::string&) { return Name; }
  static value write(write_context&, const T& v) {
    value out;
    out.k = value::kind::primitive;
    out.primitive = P;
    if constexpr (std::is_floating_point_v<T>) {
      out.d = v;
    } else {
      out.i = static_cast<std::int64_t>(v);
    }
    return out;
  }
  static void put(byte_writer& w, const T& v) {
    if constexpr (std::is_floating_point_v<T>) {
      w.primitive_float(P, v);
    } else {
      w.primitive_int(P, static_cast<std::int64_t>(v));
    }
  }
  static bool read(read_context& ctx, const value& v, T& out) {
    if (v.k != value::kind::primitive || v.primitive != P) return ctx.fail(std::string("expected ") + Name);
    if constexpr (std::is_floating_point_v<T>) {
      out = static_cast<T>(v.d);
    } else if constexpr (std::is_same_v<T, bool>) {
      out = v.i != 0;
    } else {
      out = static_cast<T>(v.i);
    }
    return true;
  }
};

namespace names {
inline constexpr char boolean[] = "System.Boolean";
inline constexpr char byte[] = "System.Byte";
inline constexpr char sbyte[] = "System.SByte";
inline constexpr char int16[] = "System.Int16";
inline constexpr char uint16[] = "System.UInt16";
inline constexpr char int32[] = "System.Int32";
inline constexpr char uint32[] = "System.UInt32";
inline constexpr char int64[] = "System.Int64";
inline constexpr char uint64[] = "System.UInt64";
inline constexpr char single[] = "System.Single";
inline constexpr char double_[] = "System.Double";
}  // namespace names

template <>
struct codec<bool> : primitive_codec<bool, primitive_type::boolean, names::boolean> {};
template <>
struct codec<std::uint8_t> : primitive_codec<std::uint8_t, primitive_type::byte, names::byte> {};
template <>
struct codec<std::int8_t> : primitive_codec<std::int8_t, primitive_type::sbyte, names::sbyte> {};
template <>
struct codec<std::int16_t> : primitive_codec<std::int16_t, primitive_type::int16, names::int16> {};
template <>
struct codec<std::uint16_t> : primitive_codec<std::uint16_t, primitive_type::uint16, names::uint16> {};
template <>
struct codec<std::int32_t> : primitive_codec<std::int32_t, primitive_type::int32, names::int32> {};
template <>
struct codec<std::uint32_t> : primitive_codec<std::uint32_t, primitive_type::uint32, names::uint32> {};
template <>
struct codec<std::int64_t> : primitive_codec<std::int64_t, primitive_type::int64, names::int64> {};
template <>
struct codec<std::uint64_t> : primitive_codec<std::uint64_t, primitive_type::uint64, names::uint64> {};
template <>
struct codec<float> : primitive_codec<float, primitive_type::single, names::single> {};
template <>
struct codec<double> : primitive_codec<double, primitive_type::double_, names::double_> {};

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
  static bool read(read_context& ctx, const value& v, decimal_text& out) {
    const auto& texts = ctx.in().decimals;
    if (v.k != value::kind::primitive || v.primitive != primitive_type::decimal || v.i < 0 ||
        static_cast<std::size_t>(v.i) >= texts.size()) {
      return ctx.fail("expected System.Decimal");
    }
    const std::string& text = texts[static_cast<std::size_t>(v.i)];
    if (!ctx.charge(text.size())) return false;
    out.text = text;
    return true;
  }
};

// --- strings ---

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
  static bool read(read_context& ctx, const value& v, std::optional<std::string>& out) {
    if (v.k == value::kind::null) {
      out.reset();
      return true;
    }
    const node* n = ctx.node_of(v);
    if (!n || n->k != node::kind::string) return ctx.fail("expected a string");
    if (!ctx.charge(n->text.size() + 1)) return false;
    out = n->text;
    return true;
  }
};

template <>
struct codec<std::string> {
  static constexpr wire_kind kind = wire_kind::string;
  static constexpr primitive_type primitive = primitive_type::none;
  static std::string name(const std::string&) { return "System.String"; }
  static value write(write_context& ctx, const std::string& v) { return ctx.string(v); }
  static void put(byte_writer& w, const std::string& v) { w.string(v); }
  static bool read(read_context& ctx, const value& v, std::string& out) {
    std::optional<std::string> s;
    if (!codec<std::optional<std::string>>::read(ctx, v, s)) return false;
    out = s ? std::move(*s) : std::string();
    return true;
  }
};

// --- declared enums ---

template <class E>
concept declared_enum = std::is_enum_v<E> && requires(E e) {
  { nrbf_enum_name(e) } -> std::convertible_to<const char*>;
};

template <class E>
struct codec<E, std::enable_if_t<declared_enum<E>>> {
  using underlying = std::underlying_type_t<E>;
  static constexpr wire_kind kind = wire_kind::user_class;
  static constexpr primitive_type primitive = primitive_type::none;
  static std::string name(const std::string&) { return nrbf_enum_name(E{}); }
  static value write(write_context& ctx, const E& v) {
    node n;
    n.value_type = true;
    n.cls = ctx.shape(name(ctx.library()), [&] {
      return class_info{name(ctx.library()), ctx.library(), {"value__"}, {wire_type<codec<underlying>>(ctx.library())}};
    });
    n.values.push_back(codec<underlying>::write(ctx, static_cast<underlying>(v)));
    return value::of_node(ctx.add(std::move(n)));
  }
  // Inline, under a negative id of its own.
  static void put(byte_writer& w, const E& v) {
    const std::int32_t id = w.inline_id();
    auto& sh = w.shape(&shape_tag<codec>, [&] {
      return class_info{name(w.library()), w.library(), {"value__"}, {wire_type<codec<underlying>>(w.library())}};
    });
    w.object_header(sh, id);
    codec<underlying>::put(w, static_cast<underlying>(v));
  }
  static bool read(read_context& ctx, const value& v, E& out) {
    const node* n = ctx.node_of(v);
    if (!n || n->k != node::kind::object || !name_matches<codec>(ctx, *n)) return ctx.fail("expected enum " + name({}));
    const auto& slots = ctx.slots(*n->cls);
    auto it = slots.find("value__");
    if (it == slots.end()) return ctx.fail("enum without value__");
    underlying u{};
    if (!codec<underlying>::read(ctx, n->values[it->second], u)) return false;
    out = static_cast<E>(u);
    return true;
  }
};

// --- declared records ---

enum class form { standard, array };

template <class C, class M>
struct field_t {
  const char* name;
  M C::*member;
  form how;
};

template <class C, class M>
constexpr field_t<C, M> field(const char* in_name, M C::*in_member, form in_form = form::standard) {
  return {in_name, in_member, in_form};
}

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
  static value write(write_context& ctx, const M& v, form how) {
    if constexpr (requires { typename array_codec<M>::element; }) {
      if (how == form::array) return array_codec<M>::write(ctx, v);
    }
    (void)how;
    return codec<M>::write(ctx, v);
  }
  static void put(byte_writer& w, const M& v, form how) {
    if constexpr (requires { typename array_codec<M>::element; }) {
      if (how == form::array) return array_codec<M>::put(w, v);
    }
    (void)how;
    codec<M>::put(w, v);
  }
  static member_type type(const std::string& lib, form how) {
    if constexpr (requires { typename array_codec<M>::element; }) {
      if (how == form::array) return wire_type<array_codec<M>>(lib);
    }
    (void)how;
    return wire_type<codec<M>>(lib);
  }
  static bool read(read_context& ctx, const value& v, M& out, form how) {
    if constexpr (requires { typename array_codec<M>::element; }) {
      if (how == form::array) return array_codec<M>::read(ctx, v, out);
    }
    (void)how;
    return codec<M>::read(ctx, v, out);
  }
};

template <declared_record T>
struct record_codec {
  static constexpr wire_kind kind = wire_kind::user_class;
  static constexpr primitive_type primitive = primitive_type::none;
  static std::string name(const std::string&) { return T::nrbf_name; }

  static class_info shape(const std::string& lib) {
    class_info c{T::nrbf_name, lib, {}, {}};
    std::apply(
        [&](const auto&... f) {
          (c.member_names.push_back(f.name), ...);
          (c.member_types.push_back(
               field_codec_of<std::remove_cvref_t<decltype(std::declval<T&>().*(f.member))>>::type(lib, f.how)),
           ...);
        },
        T::nrbf_members());
    return c;
  }
  // in_identity: the shared object being written, remembered before its members so that a
  // member leading back to it becomes a reference.
  static std::int32_t make(write_context& ctx, const T& v, const void* in_identity = nullptr) {
    node n;
    n.cls = ctx.shape(T::nrbf_name, [&] { return shape(ctx.library()); });
    std::int32_t index = ctx.add(std::move(n));
    if (in_identity) ctx.remember(in_identity, index);
    std::vector<value> values;
    std::apply(
        [&](const auto&... f) {
          (values.push_back(
               field_codec_of<std::remove_cvref_t<decltype(v.*(f.member))>>::write(ctx, v.*(f.member), f.how)),
           ...);
        },
        T::nrbf_members());
    ctx.out().nodes[static_cast<std::size_t>(index)].values = std::move(values);
    return index;
  }
  // The record of a T (queued by a put), members in declaration order.
  static void emit(byte_writer& w, const void* in_object, std::size_t, std::int32_t in_id) {
    const T& v = *static_cast<const T*>(in_object);
    auto& sh = w.shape(&shape_tag<record_codec>, [&] { return shape(w.library()); });
    w.object_header(sh, in_id);
    std::apply(
        [&](const auto&... f) {
          (field_codec_of<std::remove_cvref_t<decltype(v.*(f.member))>>::put(w, v.*(f.member), f.how), ...);
        },
        T::nrbf_members());
  }
  static bool fill(read_context& ctx, const node& n, T& out) {
    const auto& slots = ctx.slots(*n.cls);
    bool ok = true;
    std::apply(
        [&](const auto&... f) {
          ((ok = ok &&
                 [&] {
                   auto it = slots.find(f.name);
                   if (it == slots.end()) return true;  // written before the member existed: keep the default
                   return field_codec_of<std::remove_cvref_t<decltype(out.*(f.member))>>::read(
                       ctx, n.values[it->second], out.*(f.member), f.how);
                 }()),
           ...);
        },
        T::nrbf_members());
    return ok;
  }
  static const node* object_node(read_context& ctx, const value& v) {
    const node* n = ctx.node_of(v);
    if (!n || n->k != node::kind::object || !name_matches<record_codec>(ctx, *n)) {
      ctx.fail(std::string("expected ") + T::nrbf_name + (n && n->cls ? " but found " + n->cls->name : std::string()));
      return nullptr;
    }
    return n;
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
  static bool read(read_context& ctx, const value& v, T& out) {
    if (v.k == value::kind::null) {
      out = T{};
      return true;
    }
    const node* n = record_codec<T>::object_node(ctx, v);
    if (!n || !ctx.charge(1) || !ctx.enter()) return false;
    bool ok = record_codec<T>::fill(ctx, *n, out);
    ctx.leave();
    return ok;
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
  // A shared object is written once, wherever it is met again.
  static void put(byte_writer& w, const std::shared_ptr<T>& v) {
    if (!v) return w.null();
    w.object(v.get(), &record_codec<T>::emit, v.get());
  }
  static bool is_null(const std::shared_ptr<T>& v) { return !v; }
  static bool read(read_context& ctx, const value& v, std::shared_ptr<T>& out) {
    if (v.k == value::kind::null) {
      out = nullptr;
      return true;
    }
    const node* n = record_codec<T>::object_node(ctx, v);
    if (!n) return false;
    if (auto known = ctx.memo(v.node, typeid(T))) {
      out = std::static_pointer_cast<T>(known);
      return true;
    }
    if (!ctx.charge(1) || !ctx.enter()) return false;
    auto made = std::make_shared<T>();
    bool ok = record_codec<T>::fill(ctx, *n, *made);
    ctx.leave();
    if (!ok) return false;
    // Remembered only once complete, so a cycle runs into the depth limit instead of a loop.
    ctx.remember(v.node, typeid(T), made);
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
      if constexpr (std::is_same_v<T, std::uint8_t>) {
        w.raw(v.data(), v.size());
        for (std::size_t i = 0; i < spare; ++i) w.u8(0);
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
  static bool read_prefix(read_context& ctx, const value& v, std::vector<T>& out, std::int64_t in_count) {
    out.clear();
    if (v.k == value::kind::null) return in_count <= 0 ? true : ctx.fail("missing array");
    const node* n = ctx.node_of(v);
    if (!n) return ctx.fail("expected an array");
    if constexpr (ec::kind == wire_kind::primitive) {
      if (n->k != node::kind::primitive_array || n->element.primitive != ec::primitive)
        return ctx.fail("expected a primitive array");
      std::size_t len = std::is_same_v<T, std::uint8_t> ? n->bytes.size() : n->values.size();
      std::size_t count = in_count < 0 ? len : static_cast<std::size_t>(in_count);
      if (count > len) return ctx.fail("count beyond the array");
      if (!ctx.charge(count)) return false;
      if constexpr (std::is_same_v<T, std::uint8_t>) {
        out.assign(n->bytes.begin(), n->bytes.begin() + static_cast<std::ptrdiff_t>(count));
      } else {
        out.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
          T item{};  // through a local: std::vector<bool> has no element references
          if (!ec::read(ctx, n->values[i], item)) return false;
          out.push_back(item);
        }
      }
      return true;
    } else {
      if (n->k != node::kind::array) return ctx.fail("expected an array");
      std::size_t len = n->values.size();
      std::size_t count = in_count < 0 ? len : static_cast<std::size_t>(in_count);
      if (count > len) return ctx.fail("count beyond the array");
      if (!ctx.charge(count)) return false;
      out.reserve(count);
      for (std::size_t i = 0; i < count; ++i) {
        T item{};
        if (!ec::read(ctx, n->values[i], item)) return false;
        out.push_back(std::move(item));
      }
      return true;
    }
  }
  static bool read(read_context& ctx, const value& v, std::vector<T>& out) { return read_prefix(ctx, v, out, -1); }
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
    return "System.Collections.Generic.List`1[[" + qualified_name<codec<T>>(lib) + "]]";
  }
  static value write(write_context& ctx, const std::vector<T>& v) {
    node n;
    n.cls = ctx.shape(name(ctx.library()), [&] {
      return class_info{
          name(ctx.library()),
          "",
          {"_items", "_size", "_version"},
          {wire_type<items>(ctx.library()), wire_type<codec<std::int32_t>>(""), wire_type<codec<std::int32_t>>("")}};
    });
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
    auto& sh = w.shape(&shape_tag<list_codec>, [&] {
      return class_info{
          name(lib),
          "",
          {"_items", "_size", "_version"},
          {wire_type<items>(lib), wire_type<codec<std::int32_t>>(""), wire_type<codec<std::int32_t>>("")}};
    });
    w.object_header(sh, in_id);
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
  static bool read(read_context& ctx, const value& v, std::vector<T>& out) {
    out.clear();
    if (v.k == value::kind::null) return true;
    const node* n = ctx.node_of(v);
    if (!n || n->k != node::kind::object || !name_matches<list_codec>(ctx, *n)) return ctx.fail("expected " + name({}));
    const auto& slots = ctx.slots(*n->cls);
    auto items_slot = slots.find("_items");
    auto size_slot = slots.find("_size");
    if (items_slot == slots.end() || size_slot == slots.end()) return ctx.fail("list without _items or _size");
    std::int32_t size = 0;
    if (!codec<std::int32_t>::read(ctx, n->values[size_slot->second], size)) return false;
    if (size < 0) return ctx.fail("negative list size");
    if (!ctx.enter()) return false;
    bool ok = items::read_prefix(ctx, n->values[items_slot->second], out, size);
    ctx.leave();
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
  static std::string args(const std::string& lib) {
    return "[[" + qualified_name<codec<K>>(lib) + "],[" + qualified_name<codec<V>>(lib) + "]]";
  }
  static std::string name(const std::string& lib) { return "System.Collections.Generic.Dictionary`2" + args(lib); }
  static std::string pair_name(const std::string& lib) {
    return "System.Collections.Generic.KeyValuePair`2" + args(lib);
  }
  static std::string default_comparer(const std::string& lib) {
    const char* kind_name =
        codec<K>::kind == wire_kind::user_class ? "EnumEqualityComparer`1" : "GenericEqualityComparer`1";
    return std::string("System.Collections.Generic.") + kind_name + "[[" + qualified_name<codec<K>>(lib) + "]]";
  }

  // Entries in their order (pointers into the caller's storage).
  static value write(write_context& ctx, const std::vector<std::pair<const K*, const V*>>& entries, comparer_name cmp) {
    const std::string& lib = ctx.library();
    member_type cmp_type;
    value cmp_value;
    if (cmp.user_class) {
      // Each table made with the game's comparer holds a comparer object of its own.
      cmp_type = member_type{binary_type::class_, primitive_type::none, cmp.user_class, lib};
      node cmp_node;
      cmp_node.cls = ctx.shape(cmp.user_class, [&] { return class_info{cmp.user_class, lib, {}, {}}; });
      cmp_value = value::of_node(ctx.add(std::move(cmp_node)));
    } else {
      std::string cname = default_comparer(lib);
      cmp_type = member_type{binary_type::system_class, primitive_type::none, cname, ""};
      cmp_value = ctx.singleton(cname, [&] {
        node cmp_node;
        cmp_node.cls = ctx.shape(cname, [&] { return class_info{cname, "", {}, {}}; });
        return ctx.add(std::move(cmp_node));
      });
    }
    bool has_pairs = !entries.empty();
    std::string dname = name(lib);
    node d;
    d.cls = ctx.shape(
        dname + (cmp.user_class ? std::string("\n") + cmp.user_class : std::string()) + (has_pairs ? "" : "\n0"), [&] {
          class_info c{dname,
                       "",
                       {"Version", "Comparer", "HashSize"},
                       {wire_type<codec<std::int32_t>>(""), cmp_type, wire_type<codec<std::int32_t>>("")}};
          if (has_pairs) {
            c.member_names.push_back("KeyValuePairs");
            c.member_types.push_back(
                member_type{binary_type::system_class, primitive_type::none, pair_name(lib) + "[]", ""});
          }
          return c;
        });
    std::int32_t index = ctx.add(std::move(d));
    std::vector<value> vals;
    vals.push_back(codec<std::int32_t>::write(ctx, static_cast<std::int32_t>(entries.size())));
    vals.push_back(cmp_value);
    vals.push_back(codec<std::int32_t>::write(ctx, has_pairs ? dictionary_hash_size(entries.size()) : 0));
    if (has_pairs) {
      node arr;
      arr.k = node::kind::array;
      std::string pname = pair_name(lib);
      arr.element = member_type{binary_type::system_class, primitive_type::none, pname, ""};
      auto pshape = ctx.shape(pname, [&] {
        return class_info{pname, "", {"key", "value"}, {wire_type<codec<K>>(lib), wire_type<codec<V>>(lib)}};
      });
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
  static void emit_user_comparer(byte_writer& w, const void* in_name, std::size_t, std::int32_t in_id) {
    const char* user_class = static_cast<const char*>(in_name);
    auto& sh = w.shape(
        &shape_tag<comparer_name>,
        [&] {
          return class_info{user_class, w.library(), {}, {}};
        },
        user_class);
    w.object_header(sh, in_id);
  }
  static void emit_default_comparer(byte_writer& w, const void*, std::size_t, std::int32_t in_id) {
    auto& sh = w.shape(&shape_tag<dictionary_codec>, [&] {
      return class_info{default_comparer(w.library()), "", {}, {}};
    });
    w.object_header(sh, in_id);
  }
  static void emit_pairs(byte_writer& w, const void* in_job, std::size_t, std::int32_t in_id) {
    const job& j = *static_cast<const job*>(in_job);
    const std::string& lib = w.library();
    const std::string pname = pair_name(lib);
    w.u8(static_cast<std::uint8_t>(record_type::binary_array));
    w.i32(in_id);
    w.u8(0);
    w.i32(1);
    w.i32(static_cast<std::int32_t>(j.entries.size()));
    w.u8(static_cast<std::uint8_t>(binary_type::system_class));
    w.lps(pname);
    auto& sh = w.shape(&shape_tag<std::pair<K, V>>, [&] {
      return class_info{pname, "", {"key", "value"}, {wire_type<codec<K>>(lib), wire_type<codec<V>>(lib)}};
    });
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
    static const char variants[4] = {};
    const void* variant = j.cmp.user_class ? static_cast<const void*>(j.cmp.user_class) : &variants[0];
    auto& sh = w.shape(
        has_pairs ? &variants[1] : &variants[2],
        [&] {
          member_type cmp_type =
              j.cmp.user_class
                  ? member_type{binary_type::class_, primitive_type::none, j.cmp.user_class, lib}
                  : member_type{binary_type::system_class, primitive_type::none, default_comparer(lib), ""};
          class_info c{name(lib),
                       "",
                       {"Version", "Comparer", "HashSize"},
                       {wire_type<codec<std::int32_t>>(""), cmp_type, wire_type<codec<std::int32_t>>("")}};
          if (has_pairs) {
            c.member_names.push_back("KeyValuePairs");
            c.member_types.push_back(
                member_type{binary_type::system_class, primitive_type::none, pair_name(lib) + "[]", ""});
          }
          return c;
        },
        variant);
    w.object_header(sh, in_id);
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

  static bool read(read_context& ctx, const value& v, std::vector<std::pair<K, V>>& out) {
    out.clear();
    if (v.k == value::kind::null) return true;
    const node* n = ctx.node_of(v);
    if (!n || n->k != node::kind::object || !name_matches<dictionary_codec>(ctx, *n))
      return ctx.fail("expected " + name({}));
    const auto& slots = ctx.slots(*n->cls);
    auto pairs = slots.find("KeyValuePairs");
    if (pairs == slots.end()) return true;  // never filled
    const node* arr = ctx.node_of(n->values[pairs->second]);
    if (n->values[pairs->second].k == value::kind::null) return true;
    if (!arr || arr->k != node::kind::array) return ctx.fail("dictionary pairs are not an array");
    if (!ctx.charge(arr->values.size()) || !ctx.enter()) return false;
    std::string pname = pair_name({});
    out.reserve(arr->values.size());
    for (const value& pv : arr->values) {
      const node* p = ctx.node_of(pv);
      if (!p || p->k != node::kind::object || !p->cls || ctx.bare_name(*p->cls) != pname) {
        ctx.leave();
        return ctx.fail("expected " + pname);
      }
      const auto& ps = ctx.slots(*p->cls);
      auto ks = ps.find("key");
      auto vs = ps.find("value");
      if (ks == ps.end() || vs == ps.end()) {
        ctx.leave();
        return ctx.fail("key-value pair without key or value");
      }
      std::pair<K, V> e{};
      if (!codec<K>::read(ctx, p->values[ks->second], e.first) ||
          !codec<V>::read(ctx, p->values[vs->second], e.second)) {
        ctx.leave();
        return false;
      }
      out.push_back(std::move(e));
    }
    ctx.leave();
    return true;
  }
};

// --- whole streams ---

// The stream of a root object. Records with a known layout go straight to bytes; a root the
// byte writer has no form for goes through the object graph (the same bytes).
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
  read_result r = reader::read(in_bytes);
  if (!r.value) {
    out_error = r.error;
    return false;
  }
  read_context ctx(*r.value);
  if (r.value->root.k == value::kind::null) {
    out_error = "null root";
    return false;
  }
  if (!codec<T>::read(ctx, r.value->root, out)) {
    out_error = ctx.error().empty() ? "unreadable root" : ctx.error();
    return false;
  }
  return true;
}

}  // namespace engine::nrbf
