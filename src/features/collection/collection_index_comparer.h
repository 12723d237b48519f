// ns_collection::collection_index_comparer: key comparer of the collections' table (keys compared
// by value, hashed to their value). Its class name travels with the saved table.
#pragma once

#include "src/features/collection/collection_enum.h"
#include "src/framework/core/enum_key_comparer.h"

namespace ns_collection {

struct collection_index_comparer : enum_key_comparer<collection_enum::index> {
  static constexpr const char* nrbf_name = "ns_collection.collection_index_comparer";
};

}  // namespace ns_collection
