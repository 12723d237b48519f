// Reads one MS-NRBF stream from untrusted bytes into an object graph: the stream is checked and
// indexed first (stream_index.h, which holds every rule for hostile payloads), then laid out as
// plain nodes, one per record, in the order the records stand. Nothing is instantiated by name:
// the graph is plain data. Declared record classes read straight from the index instead
// (binding.h); the graph is for tools and tests that look at a stream as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/stream_index.h"

namespace engine::nrbf {

struct read_result {
  std::optional<graph> value;  // empty on error
  std::string error;           // why, when value is empty
};

class reader {
 public:
  static read_result read(std::span<const std::uint8_t> in_bytes, const read_limits& in_limits = {});
};

}  // namespace engine::nrbf
