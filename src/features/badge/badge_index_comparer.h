// ns_badge::badge_index_comparer: key comparer of the owned badges' table
// (keys compared by value, hashed to their value). Its class name travels with the saved table.
#pragma once

#include "src/features/badge/badge_enum.h"
#include "src/framework/core/enum_key_comparer.h"

namespace ns_badge {

struct badge_index_comparer : enum_key_comparer<badge_enum::index> {
  static constexpr const char* nrbf_name = "ns_badge.badge_index_comparer";
};

}  // namespace ns_badge
