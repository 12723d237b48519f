/*
 * Turns an indexed stream into a graph that stands on its own. read() has the stream checked and
 * indexed, then makes one node for each record in index order, so a record's number is also its
 * node's index. A cell naming a record thus becomes a node reference without a look-up, even when
 * that record comes later. Offsets are used unchecked here because indexing has settled them, and
 * text and bytes are copied out of the stream.
 */
#include "engine/nrbf/reader.h"

#include <new>
#include <utility>

namespace engine::nrbf {

namespace {

using cell = stream_index::cell;

// in_at is where the value's bytes begin. A decimal's text goes to g.decimals and i keeps its
// position there: the first decimal of a graph gets 0, the second 1.
value primitive_value(graph& g, const stream_index& in, std::uint32_t in_at, primitive_type in_type) {
  value v;
  v.k = value::kind::primitive;
  v.primitive = in_type;
  if (in_type == primitive_type::single || in_type == primitive_type::double_) {
    v.d = in.floating(in_at, in_type);
  } else if (in_type == primitive_type::decimal) {
    v.i = static_cast<std::int64_t>(g.decimals.size());
    g.decimals.emplace_back(in.decimal_text(in_at));
  } else {
    v.i = in.integer(in_at, in_type);
  }
  return v;
}

value value_of(graph& g, const stream_index& in, cell in_cell, primitive_type in_declared) {
  switch (in_cell.k()) {
    case cell::kind::primitive:
      return primitive_value(g, in, in_cell.payload(), in_declared);
    case cell::kind::typed_primitive:
      // The payload points at the type byte: with it at offset 40, the value is read from 41.
      // in_declared plays no part here.
      return primitive_value(g, in, in_cell.payload() + 1, static_cast<primitive_type>(in.bytes()[in_cell.payload()]));
    case cell::kind::record:
      return value::of_node(static_cast<std::int32_t>(in_cell.payload()));
    default:
      return value::null_value();
  }
}

node node_of(graph& g, const stream_index& in, const stream_index::record& r) {
  node n;
  n.k = r.k;
  n.value_type = r.value_type;
  switch (r.k) {
    case node::kind::object: {
      const stream_index::shape& s = in.shape_of(r);
      n.cls = s.info;
      n.values.reserve(r.count);
      for (std::uint32_t k = 0; k < r.count; ++k)
        n.values.push_back(value_of(g, in, in.cell_at(r.first + k), s.primitives[k]));
      break;
    }
    case node::kind::string:
      n.text = in.text(r);
      break;
    case node::kind::primitive_array: {
      n.element.type = binary_type::primitive;
      n.element.primitive = r.primitive;
      // Bytes go to n.bytes in one piece, and n.values stays empty.
      if (r.primitive == primitive_type::byte) {
        n.bytes.assign(in.bytes().begin() + r.at, in.bytes().begin() + r.at + r.count);
        break;
      }
      const bool has_cells = r.primitive == primitive_type::char_ || r.primitive == primitive_type::decimal;
      const auto size = static_cast<std::uint32_t>(stream_index::fixed_size(r.primitive));
      n.values.reserve(r.count);
      for (std::uint32_t k = 0; k < r.count; ++k) {
        // Elements of fixed size have no cells: with int32 elements starting at 100, element 2 is
        // read at 100 + 2 * 4 = 108.
        const std::uint32_t at = has_cells ? in.cell_at(r.first + k).payload() : r.at + k * size;
        n.values.push_back(primitive_value(g, in, at, r.primitive));
      }
      break;
    }
    case node::kind::array: {
      n.element = in.element_of(r);
      const primitive_type p = n.element.type == binary_type::primitive ? n.element.primitive : primitive_type::none;
      n.values.reserve(r.count);
      for (std::uint32_t k = 0; k < r.count; ++k) n.values.push_back(value_of(g, in, in.cell_at(r.first + k), p));
      break;
    }
  }
  return n;
}

}  // namespace

read_result reader::read(std::span<const std::uint8_t> in_bytes, const read_limits& in_limits) {
  read_result result;
  stream_index in;
  if (!stream_index::build(in_bytes, in_limits, in, result.error)) return result;
  try {
    graph g;
    g.nodes.reserve(in.size());
    for (std::uint32_t i = 0; i < in.size(); ++i) g.nodes.push_back(node_of(g, in, in.at(i)));
    g.root = value::of_node(static_cast<std::int32_t>(in.root()));
    // Set only once the graph is complete, so running out of memory midway leaves value empty
    // beside the error.
    result.value = std::move(g);
  } catch (const std::bad_alloc&) {
    result.error = "out of memory";
  }
  return result;
}

}  // namespace engine::nrbf
