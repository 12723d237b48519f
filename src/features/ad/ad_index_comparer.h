// ns_ad::ad_type_comparer: key comparer of the watch records' table (keys compared by value,
// hashed to their value). Its class name travels with the saved table.
#pragma once

#include "src/features/ad/ad_enum.h"
#include "src/framework/core/enum_key_comparer.h"

namespace ns_ad {

struct ad_type_comparer : enum_key_comparer<ad_enum::index> {
  static constexpr const char* nrbf_name = "ns_ad.ad_type_comparer";
};

}  // namespace ns_ad
