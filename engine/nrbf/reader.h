// Reads one MS-NRBF stream from untrusted bytes into an object graph. Every payload is taken
// as hostile: records are read with an explicit stack (no recursion on the payload's depth),
// every count is checked against the bytes that are actually left before anything is
// allocated, each record is decoded once, and references are resolved only after the whole
// stream has been read. Nothing is instantiated by name: the graph is plain data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/nrbf/graph.h"

namespace engine::nrbf {

struct read_limits {
  // Members and elements over the whole stream. Null runs can claim many slots from a few
  // bytes, so the stream's size bounds them too: a standard writer's null runs are list
  // padding, never more slots than the elements beside them.
  std::size_t max_slots = std::size_t{1} << 21;
  std::size_t slots_per_byte = 32;
};

struct read_result {
  std::optional<graph> value;  // empty on error
  std::string error;           // why, when value is empty
};

class reader {
 public:
  static read_result read(std::span<const std::uint8_t> in_bytes, const read_limits& in_limits = {});
};

}  // namespace engine::nrbf
