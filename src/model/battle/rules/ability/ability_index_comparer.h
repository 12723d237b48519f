// ns_ability::ability_index_comparer: the key comparer of tables keyed by ability index: two
// indices are equal when equal, and an index hashes to its value.
#pragma once

#include <cstddef>

#include "src/model/battle/rules/ability_enum.h"

namespace ns_ability {

struct ability_index_comparer {
  bool operator()(ability_enum::index in_a, ability_enum::index in_b) const { return in_a == in_b; }
  std::size_t operator()(ability_enum::index in_index) const {
    return static_cast<std::size_t>(static_cast<int>(in_index));
  }
};

}  // namespace ns_ability
