// ns_pick_key::pick_key_index_comparer: key comparer of the pick-key store's table. Its class
// name travels with the saved table.
#pragma once

#include "src/framework/core/enum_key_comparer.h"
#include "src/model/player/pick_key_enum.h"

namespace ns_pick_key {

struct pick_key_index_comparer : enum_key_comparer<pick_key_enum::index> {
  static constexpr const char* nrbf_name = "ns_pick_key.pick_key_index_comparer";
};

}  // namespace ns_pick_key
