// ns_goods::goods_type_comparer: key comparer of the goods-keyed tables. Its class name travels
// with every table that uses it.
#pragma once

#include "src/framework/core/enum_key_comparer.h"
#include "src/model/player/goods_enum.h"

namespace ns_goods {

struct goods_type_comparer : enum_key_comparer<goods_enum::goods_type> {
  static constexpr const char* nrbf_name = "ns_goods.goods_type_comparer";
};

}  // namespace ns_goods
