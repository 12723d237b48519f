// ns_skill::skill_index_comparer: the key comparer of tables keyed by skill index: two indices
// are equal when equal, and an index hashes to its value.
#pragma once

#include <cstddef>

#include "src/model/battle/objects/skill_enum.h"

namespace ns_skill {

struct skill_index_comparer {
  bool operator()(skill_enum::index in_a, skill_enum::index in_b) const { return in_a == in_b; }
  std::size_t operator()(skill_enum::index in_index) const {
    return static_cast<std::size_t>(static_cast<int>(in_index));
  }
};

}  // namespace ns_skill
