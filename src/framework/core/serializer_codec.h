// The codecs behind serializer (serializer.h): the game's own value types on the wire (decimal as
// the format's Decimal primitive; data_struct as the keyed table record, members items_, a
// system dictionary, and index_list_, a system list of the keys) and the definitions of
// serializer::record. Included by the source that owns a record kind, which instantiates its
// record there and only there:
//   template struct serializer::record<ns_trophy::trophy_info_mgr_saved_data>;
// (records holding other value types include those codecs too, infinity_number_codec.h say).
// A record whose form changed names the form an earlier version wrote and converts from it:
//   using nrbf_earlier = my_record_v1;  static my_record from_earlier(const my_record_v1&);
// its reading then takes either form; it is always written in its own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/nrbf/binding.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/decimal.h"
#include "src/framework/core/serializer.h"

namespace engine::nrbf {

template <>
struct codec<decimal> {
  static constexpr wire_kind kind = wire_kind::primitive;
  static constexpr primitive_type primitive = primitive_type::decimal;
  static std::string name(const std::string&) { return "System.Decimal"; }
  static value write(write_context& ctx, const decimal& v) {
    return codec<decimal_text>::write(ctx, decimal_text{v.to_string()});
  }
  static void put(byte_writer& w, const decimal& v) {
    char text[decimal::max_text];
    w.lps(std::string_view(text, v.to_chars(text)));
  }
  static bool read(read_context& ctx, const slot& s, decimal& out) {
    if (s.k != slot::kind::primitive || s.primitive != primitive_type::decimal) {
      return ctx.fail("expected System.Decimal");
    }
    const std::string_view text = ctx.in().decimal_text(s.at);
    auto parsed = decimal::parse(text);
    if (!parsed) return ctx.fail("not a decimal: " + std::string(text));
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
  static class_info shape(const std::string& lib) {
    return class_info{name(lib), lib, {"items_", "index_list_"}, {wire_type<dict>(lib), wire_type<keys>(lib)}};
  }
  // The entries in the order of the key list.
  static std::vector<std::pair<const K*, const V*>> entries(const table& v) {
    std::vector<std::pair<const K*, const V*>> out;
    out.reserve(v.index_list().size());
    for (const K& k : v.index_list()) {
      if (const V* item = v.find(k)) out.emplace_back(&k, item);
    }
    return out;
  }

  static value write(write_context& ctx, const table& v) {
    const std::string& lib = ctx.library();
    node n;
    n.cls = ctx.shape(name(lib), [&] { return shape(lib); });
    std::int32_t index = ctx.add(std::move(n));
    value items = dict::write(ctx, entries(v), data_struct_comparer<H, E>());
    value list = keys::write(ctx, v.index_list());
    ctx.out().nodes[static_cast<std::size_t>(index)].values = {std::move(items), std::move(list)};
    return value::of_node(index);
  }

  static void emit(byte_writer& w, const void* in_table, std::size_t, std::int32_t in_id) {
    const table& v = *static_cast<const table*>(in_table);
    w.object_header(w.shape<codec>([&] { return shape(w.library()); }), in_id);
    dict::put(w, entries(v), data_struct_comparer<H, E>());
    keys::put(w, v.index_list());
  }
  static void put(byte_writer& w, const table& v) { w.object(nullptr, &emit, &v); }
  static void emit_root(byte_writer& w, const void* in_table, std::int32_t in_id) { emit(w, in_table, 0, in_id); }

  // The keys come back in the order of index_list_; a key the list lacks follows in the
  // dictionary's order, and a listed key without an entry is dropped.
  static bool read(read_context& ctx, const slot& s, table& out) {
    out.init();
    if (s.k == slot::kind::null) return true;
    const stream_index::record* r = nullptr;
    const read_context::view* v = ctx.open_object<codec>(s, {"items_", "index_list_"}, r);
    if (!v || !ctx.begin(s.at)) return false;
    const bool ok = fill(ctx, v->members[0] < 0 ? slot{} : ctx.member(*r, v->members[0]),
                         v->members[1] < 0 ? slot{} : ctx.member(*r, v->members[1]), out);
    ctx.end(s.at);
    return ok;
  }

 private:
  static bool fill(read_context& ctx, const slot& in_items, const slot& in_list, table& out) {
    slot listed;
    std::int32_t size = 0;
    if (!keys::open(ctx, in_list, listed, size)) return false;
    // Room for the listed keys (as many as the stream holds, not as many as it claims).
    if (const stream_index::record* r = ctx.record_of(listed)) {
      out.reserve(std::min<std::size_t>(static_cast<std::size_t>(size), r->count));
    }
    // As written, the list names the entries in their own order: each goes in as it is read.
    std::uint32_t matched = 0;
    bool in_order = true;
    std::vector<std::pair<K, V>> rest;
    const bool ok = dict::for_each_pair(ctx, in_items, [&](K&& k, V&& item) {
      if (in_order) {
        K key{};
        in_order = static_cast<std::int32_t>(matched) < size && listed_key(ctx, listed, matched, key) && key == k;
        if (in_order) {
          ++matched;
          out.add(k, std::move(item));
          return true;
        }
      }
      rest.emplace_back(std::move(k), std::move(item));
      return true;
    });
    if (!ok) return false;
    if (in_order && static_cast<std::int32_t>(matched) == size) return true;
    // Otherwise: listed keys first, in the list's order, then the others in the dictionary's.
    table found;
    for (const K& k : out.index_list()) found.add(k, out.get_item(k));
    for (auto& [k, item] : rest) found.add(k, std::move(item));
    std::vector<K> order;
    if (in_list.k != slot::kind::null) {
      if (!ctx.begin(in_list.at)) return false;
      const bool read_keys = keys::items::read_prefix(ctx, listed, order, size);
      ctx.end(in_list.at);
      if (!read_keys) return false;
    }
    out.init();
    for (const K& k : order) {
      if (!out.has_item(k) && found.has_item(k)) out.add(k, found.get_item(k));
    }
    for (const K& k : found.index_list()) {
      if (!out.has_item(k)) out.add(k, found.get_item(k));
    }
    return true;
  }
  // Key i of the list's items (an error is left to the full read of the list).
  static bool listed_key(read_context& ctx, const slot& in_items, std::uint32_t i, K& out) {
    const stream_index::record* r = ctx.record_of(in_items);
    if (!r || i >= r->count) return false;
    if constexpr (codec<K>::kind == wire_kind::primitive) {
      if (r->k != node::kind::primitive_array || r->primitive != codec<K>::primitive) return false;
    } else if (r->k != node::kind::array) {
      return false;
    }
    return codec<K>::read(ctx, ctx.element(*r, i), out);
  }
};

}  // namespace engine::nrbf

template <class T>
std::vector<std::uint8_t> serializer::record<T>::write(const T& in_obj) {
  try {
    return engine::nrbf::write_stream(in_obj, LIBRARY);
  } catch (const std::exception& e) {
    log_error(std::string("Serialize error : ") + e.what());
    return {};
  }
}

template <class T>
std::shared_ptr<T> serializer::record<T>::read(std::span<const std::uint8_t> in_bytes) {
  if (in_bytes.empty()) return nullptr;
  try {
    auto out = std::make_shared<T>();
    std::string error;
    if (!engine::nrbf::read_stream(in_bytes, *out, error)) {
      // A record whose form changed also reads the form an earlier version wrote.
      if constexpr (requires { typename T::nrbf_earlier; }) {
        typename T::nrbf_earlier earlier;
        std::string earlier_error;
        if (engine::nrbf::read_stream(in_bytes, earlier, earlier_error)) {
          return std::make_shared<T>(T::from_earlier(earlier));
        }
      }
      log_error("Deserialize error : " + error);
      return nullptr;
    }
    return out;
  } catch (const std::exception& e) {
    log_error(std::string("Deserialize error : ") + e.what());
    return nullptr;
  }
}
