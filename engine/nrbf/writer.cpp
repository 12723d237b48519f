/*
 * Walks the graph from its root and turns nodes and values into record bytes. write_value picks
 * the form for one member or element and emit_node writes one node's record; they call each other,
 * directly for value types and through the byte writer's callback for other objects and arrays.
 * Node addresses stand for identity, so the graph must not change while it is being written.
 */
#include "engine/nrbf/writer.h"

#include <string>

#include "engine/nrbf/byte_writer.h"

namespace engine::nrbf {

namespace {

struct graph_shape;  // names the graph writer's shapes (one per class_info of the graph)

// Declared ahead because write_value and emit_node need each other. The graph comes as const void*
// to fit the byte writer's callback.
void emit_node(byte_writer& w, const void* in_graph, std::size_t in_node, std::int32_t in_id);

// Writes the bare value with no record marker, so the reader must already know t from the member
// type, the array header or a type byte.
void write_primitive(byte_writer& w, const graph& g, primitive_type t, const value& v) {
  switch (t) {
    case primitive_type::single:
    case primitive_type::double_:
      w.primitive_float(t, v.d);
      break;
    case primitive_type::char_:
      w.primitive_char(static_cast<std::uint32_t>(v.i));
      break;
    case primitive_type::decimal: {
      // v.i is an index into g.decimals, not the number itself. With two decimals stored, 1 picks
      // the second, while 2, or -1 made huge by the cast, writes "0".
      const auto k = static_cast<std::size_t>(v.i);
      w.lps(k < g.decimals.size() ? g.decimals[k] : std::string("0"));
      break;
    }
    case primitive_type::string:
    case primitive_type::none:
    case primitive_type::null:
      break;
    default:
      w.primitive_int(t, v.i);
      break;
  }
}

void write_value(byte_writer& w, const graph& g, const member_type& t, const value& v) {
  if (t.type == binary_type::primitive) {
    write_primitive(w, g, t.primitive, v);
    return;
  }
  if (v.k == value::kind::null) {
    w.null();
    return;
  }
  // A primitive in a slot not declared primitive carries its own type byte, as the slot does not
  // tell the reader what follows.
  if (v.k == value::kind::primitive) {
    w.u8(static_cast<std::uint8_t>(record_type::member_primitive_typed));
    w.u8(static_cast<std::uint8_t>(v.primitive));
    write_primitive(w, g, v.primitive, v);
    return;
  }
  const auto n = static_cast<std::size_t>(v.node);
  const node& nd = g.nodes[n];
  // Value types are written in place, straight through emit_node, so such a node must not contain
  // itself through value-type nodes alone.
  if (nd.value_type) {
    emit_node(w, &g, n, w.inline_id());
  } else if (nd.k == node::kind::string) {
    w.string(&nd, nd.text);
  } else {
    w.object(&nd, &emit_node, &g, n);
  }
}

void emit_node(byte_writer& w, const void* in_graph, std::size_t in_node, std::int32_t in_id) {
  const graph& g = *static_cast<const graph*>(in_graph);
  const node& nd = g.nodes[in_node];
  switch (nd.k) {
    case node::kind::object: {
      const class_info& c = *nd.cls;
      auto& sh = w.shape<graph_shape>(&c, [&] { return c; });
      w.object_header(sh, in_id);
      // Members and values pair up by index, so a node needs a value for each member type of its
      // class.
      for (std::size_t i = 0; i < c.member_types.size(); ++i) write_value(w, g, c.member_types[i], nd.values[i]);
      break;
    }
    case node::kind::string:
      // Only a value-type string comes here; others are written where they are met.
      w.u8(static_cast<std::uint8_t>(record_type::binary_object_string));
      w.i32(in_id);
      w.lps(nd.text);
      break;
    case node::kind::primitive_array: {
      const bool is_bytes = nd.element.primitive == primitive_type::byte;
      w.u8(static_cast<std::uint8_t>(record_type::array_single_primitive));
      w.i32(in_id);
      w.i32(static_cast<std::int32_t>(is_bytes ? nd.bytes.size() : nd.values.size()));
      w.u8(static_cast<std::uint8_t>(nd.element.primitive));
      if (is_bytes) {
        w.raw(nd.bytes.data(), nd.bytes.size());
      } else {
        for (const value& v : nd.values) write_primitive(w, g, nd.element.primitive, v);
      }
      break;
    }
    case node::kind::array: {
      const bool strings = nd.element.type == binary_type::string;
      if (strings) {
        w.u8(static_cast<std::uint8_t>(record_type::array_single_string));
        w.i32(in_id);
        w.i32(static_cast<std::int32_t>(nd.values.size()));
      } else {
        // Comes before the array's first byte because MS-NRBF wants a library record ahead of the
        // record that refers to it.
        if (nd.element.type == binary_type::class_) w.library_id(nd.element.library);
        w.u8(static_cast<std::uint8_t>(record_type::binary_array));
        w.i32(in_id);
        w.u8(0);  // single-dimensional
        w.i32(1);
        w.i32(static_cast<std::int32_t>(nd.values.size()));
        w.u8(static_cast<std::uint8_t>(nd.element.type));
        w.type_info(nd.element);
      }
      // Runs of nulls go as one record (not among bare primitives).
      const bool runs = nd.element.type != binary_type::primitive;
      // For a, null, null, b the walk stops at i = 1, finds j = 3, writes one run of 2 and goes on
      // at 3.
      for (std::size_t i = 0; i < nd.values.size();) {
        if (runs && nd.values[i].k == value::kind::null) {
          std::size_t j = i;
          while (j < nd.values.size() && nd.values[j].k == value::kind::null) ++j;
          w.null_run(j - i);
          i = j;
          continue;
        }
        write_value(w, g, nd.element, nd.values[i]);
        ++i;
      }
      break;
    }
  }
}

}  // namespace

std::vector<std::uint8_t> writer::write(const graph& in_graph) {
  const value& root = in_graph.root;
  // A primitive root or an index outside the nodes gives the empty result too.
  if (root.k != value::kind::node || root.node < 0 || static_cast<std::size_t>(root.node) >= in_graph.nodes.size()) {
    return {};
  }
  const auto n = static_cast<std::size_t>(root.node);
  byte_writer w{std::string()};  // the graph names its own libraries
  return w.run(&emit_node, &in_graph, n, &in_graph.nodes[n]);
}

}  // namespace engine::nrbf
