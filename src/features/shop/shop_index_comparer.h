// ns_shop::shop_index_comparer: key comparer of the purchase records' table (keys compared by
// value, hashed to their value). Its class name travels with the saved table.
#pragma once

#include "src/features/shop/shop_enum.h"
#include "src/framework/core/enum_key_comparer.h"

namespace ns_shop {

struct shop_index_comparer : enum_key_comparer<shop_enum::index> {
  static constexpr const char* nrbf_name = "ns_shop.shop_index_comparer";
};

}  // namespace ns_shop
