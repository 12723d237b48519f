// ns_unit::stat_index_comparer: the key comparer of stat tables: two stat indices are equal when
// equal, and an index hashes to its value.
#pragma once

#include <cstddef>

#include "src/services/game/stat_enum.h"

namespace ns_unit {

struct stat_index_comparer {
  bool operator()(stat_enum::index in_a, stat_enum::index in_b) const { return in_a == in_b; }
  std::size_t operator()(stat_enum::index in_index) const {
    return static_cast<std::size_t>(static_cast<int>(in_index));
  }
};

}  // namespace ns_unit
