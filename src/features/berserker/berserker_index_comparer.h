// ns_berserker::berserker_index_comparer: key comparer of the owned berserker forms' table
// (keys compared by value, hashed to their value). Its class name travels with the saved table.
#pragma once

#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/framework/core/enum_key_comparer.h"

namespace ns_berserker {

struct berserker_index_comparer : enum_key_comparer<berserker_enum::index> {
  static constexpr const char* nrbf_name = "ns_berserker.berserker_index_comparer";
};

}  // namespace ns_berserker
