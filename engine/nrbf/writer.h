// Lays an object graph out as one MS-NRBF stream through the byte writer (byte_writer.h: the
// standard writer's order, ids and record forms). Graph nodes keep their identity: a node met
// again is referenced, and two string nodes of equal text stay two strings.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/nrbf/graph.h"

namespace engine::nrbf {

class writer {
 public:
  // The stream of the graph's root (the graph is trusted: the game built it). A null root
  // gives an empty result.
  static std::vector<std::uint8_t> write(const graph& in_graph);
};

}  // namespace engine::nrbf
