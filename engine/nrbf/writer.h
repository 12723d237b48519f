// Lays an object graph out as one MS-NRBF stream, in the order a standard writer uses: the
// root first, then every referenced object breadth-first in the order it was first met;
// strings inline at first use and referenced afterwards; value types inline; one library
// record per library and one full class record per class (later objects reuse its metadata).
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
