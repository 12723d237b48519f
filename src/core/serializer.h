// serializer: every saved record of the game to MS-NRBF bytes and back (engine/nrbf does the
// format). Record classes declare their wire name and members once (see engine/nrbf/binding.h);
// this header adds the game's own value types: decimal as the format's Decimal primitive, and
// data_struct as the keyed table record (members items_, a system dictionary, and
// index_list_, a system list of the keys). Failures never escape: they are logged as one line
// ("Serialize error : ..." / "Deserialize error : ...") and answered with an empty result.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/codec/base64.h"
#include "engine/nrbf/binding.h"
#include "src/core/data_struct.h"
#include "src/core/decimal.h"

namespace engine::nrbf {

template <>
struct codec<decimal> {
  static constexpr wire_kind kind = wire_kind::primitive;
  static constexpr primitive_type primitive = primitive_type::decimal;
  static std::string name(const std::string&) { return "System.Decimal"; }
  static value write(write_context& ctx, const decimal& v) {
    return codec<decimal_text>::write(ctx, decimal_text{v.to_string()});
  }
  static void put(byte_writer& w, const decimal& v) { w.lps(v.to_string()); }
  static bool read(read_context& ctx, const value& v, decimal& out) {
    decimal_text text;
    if (!codec<decimal_text>::read(ctx, v, text)) return false;
    auto parsed = decimal::parse(text.text);
    if (!parsed) return ctx.fail("not a decimal: " + text.text);
    out = *parsed;
    return true;
  }
};

// A key comparer written as the game's own comparer class names itself with a static
// nrbf_name (as ns_goods.goods_type_comparer); any other comparer is the system default.
template <class H, class E>
constexpr comparer_name data_struct_comparer() {
  if constexpr (requires { E::nrbf_name; }) {
    return comparer_name{E::nrbf_name};
  } else if constexpr (requires { H::nrbf_name; }) {
    return comparer_name{H::nrbf_name};
  } else {
    return comparer_name{};
  }
}

template <class K, class V, class H, class E>
struct codec<data_struct<K, V, H, E>> {
  using table = data_struct<K, V, H, E>;
  using dict = dictionary_codec<K, V>;
  using keys = list_codec<K>;
  static constexpr wire_kind kind = wire_kind::user_class;
  static constexpr primitive_type primitive = primitive_type::none;
  static std::string name(const std::string& lib) { return "data_struct`2" + dict::args(lib); }

  static value write(write_context& ctx, const table& v) {
    const std::string& lib = ctx.library();
    node n;
    n.cls = ctx.shape(name(lib), [&] {
      return class_info{name(lib), lib, {"items_", "index_list_"}, {wire_type<dict>(lib), wire_type<keys>(lib)}};
    });
    std::int32_t index = ctx.add(std::move(n));
    std::vector<std::pair<const K*, const V*>> entries;
    entries.reserve(v.index_list().size());
    for (const K& k : v.index_list()) {
      if (const V* item = v.find(k)) entries.emplace_back(&k, item);
    }
    value items = dict::write(ctx, entries, data_struct_comparer<H, E>());
    value list = keys::write(ctx, v.index_list());
    ctx.out().nodes[static_cast<std::size_t>(index)].values = {std::move(items), std::move(list)};
    return value::of_node(index);
  }

  static void emit(byte_writer& w, const void* in_table, std::size_t, std::int32_t in_id) {
    const table& v = *static_cast<const table*>(in_table);
    const std::string& lib = w.library();
    auto& sh = w.shape(&shape_tag<codec>, [&] {
      return class_info{name(lib), lib, {"items_", "index_list_"}, {wire_type<dict>(lib), wire_type<keys>(lib)}};
    });
    w.object_header(sh, in_id);
    std::vector<std::pair<const K*, const V*>> entries;
    entries.reserve(v.index_list().size());
    for (const K& k : v.index_list()) {
      if (const V* item = v.find(k)) entries.emplace_back(&k, item);
    }
    dict::put(w, std::move(entries), data_struct_comparer<H, E>());
    keys::put(w, v.index_list());
  }
  static void put(byte_writer& w, const table& v) { w.object(nullptr, &emit, &v); }
  static void emit_root(byte_writer& w, const void* in_table, std::int32_t in_id) { emit(w, in_table, 0, in_id); }

  // The keys come back in the order of index_list_; a key the list lacks follows in the
  // dictionary's order, and a listed key without an entry is dropped.
  static bool read(read_context& ctx, const value& v, table& out) {
    out.init();
    if (v.k == value::kind::null) return true;
    const node* n = ctx.node_of(v);
    if (!n || n->k != node::kind::object || !name_matches<codec>(ctx, *n)) return ctx.fail("expected " + name({}));
    const auto& slots = ctx.slots(*n->cls);
    auto items_slot = slots.find("items_");
    auto list_slot = slots.find("index_list_");
    if (!ctx.enter()) return false;
    std::vector<std::pair<K, V>> pairs;
    std::vector<K> order;
    bool ok = (items_slot == slots.end() || dict::read(ctx, n->values[items_slot->second], pairs)) &&
              (list_slot == slots.end() || keys::read(ctx, n->values[list_slot->second], order));
    ctx.leave();
    if (!ok) return false;
    table found;
    for (auto& [k, item] : pairs) found.add(k, std::move(item));
    for (const K& k : order) {
      if (!out.has_item(k) && found.has_item(k)) out.add(k, found.get_item(k));
    }
    for (const K& k : found.index_list()) {
      if (!out.has_item(k)) out.add(k, found.get_item(k));
    }
    return true;
  }
};

}  // namespace engine::nrbf

class serializer {
 public:
  static constexpr const char* TAG = "serializer";
  // The library name every record class of the game is written under.
  static constexpr const char* LIBRARY = "tenthwave, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  // The MS-NRBF bytes of the object and everything it references; empty for a null object.
  template <class T>
  static std::vector<std::uint8_t> ObjectToByteArraySerialize(const std::shared_ptr<T>& obj) {
    if (!obj) return {};
    return ObjectToByteArraySerialize(*obj);
  }
  template <class T>
  static std::vector<std::uint8_t> ObjectToByteArraySerialize(const T& obj) {
    try {
      return engine::nrbf::write_stream(obj, LIBRARY);
    } catch (const std::exception& e) {
      log_error(std::string("Serialize error : ") + e.what());
      return {};
    }
  }

  // The same bytes as base64 text; empty for a null object.
  template <class T>
  static std::string ObjectToStringSerialize(const T& obj) {
    std::vector<std::uint8_t> bytes = ObjectToByteArraySerialize(obj);
    return bytes.empty() ? std::string() : engine::codec::base64::encode(bytes);
  }

  // The record read from the bytes; null for empty bytes, or (logged) for bytes that do not
  // hold a T at the root.
  template <class T>
  static std::shared_ptr<T> Deserialize(std::span<const std::uint8_t> byteData) {
    if (byteData.empty()) return nullptr;
    try {
      auto out = std::make_shared<T>();
      std::string error;
      if (!engine::nrbf::read_stream(byteData, *out, error)) {
        log_error("Deserialize error : " + error);
        return nullptr;
      }
      return out;
    } catch (const std::exception& e) {
      log_error(std::string("Deserialize error : ") + e.what());
      return nullptr;
    }
  }
  template <class T>
  static std::shared_ptr<T> Deserialize(const std::vector<std::uint8_t>& byteData) {
    return Deserialize<T>(std::span<const std::uint8_t>(byteData));
  }
  // From base64 text; null for an empty text, or (logged) for text that is not base64.
  template <class T>
  static std::shared_ptr<T> Deserialize(std::string_view xmlText) {
    if (xmlText.empty()) return nullptr;
    auto bytes = engine::codec::base64::decode(xmlText);
    if (!bytes) {
      log_error("Deserialize error : the text is not base64");
      return nullptr;
    }
    return Deserialize<T>(std::span<const std::uint8_t>(*bytes));
  }

  // Where the error lines go (the engine's error log: standard error unless replaced; tests
  // collect them). An empty function restores the default.
  static void set_error_log(std::function<void(const std::string&)> in_sink);
  static void log_error(const std::string& in_line);
};
