// ns_goods::goods_type_comparer: key comparer of the goods-keyed tables (equal values are equal
// keys, a type's hash is its value). Its class name travels with every table that uses it.
#pragma once

#include <cstddef>

#include "src/player/goods_enum.h"

namespace ns_goods {

struct goods_type_comparer {
  static constexpr const char* nrbf_name = "ns_goods.goods_type_comparer";
  bool operator()(goods_enum::goods_type a, goods_enum::goods_type b) const { return a == b; }
  std::size_t operator()(goods_enum::goods_type t) const { return static_cast<std::size_t>(static_cast<int>(t)); }
};

}  // namespace ns_goods
