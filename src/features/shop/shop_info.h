// ns_shop::shop_info_of<Index>: the purchase record of one shop row: the row and how often it was
// bought. shop_info is the record as written now (the row as a shop index); an earlier version
// wrote the row as an int (shop_info_of<std::int32_t>), which still reads. Owned by shop_info_mgr.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/features/shop/shop_enum.h"

namespace ns_shop {

template <class Index>
struct shop_info_of {
  Index index = static_cast<Index>(-1);
  std::int32_t buy_count = 0;

  static shop_info_of from_earlier(const shop_info_of<std::int32_t>& in_earlier) {
    return {static_cast<Index>(in_earlier.index), in_earlier.buy_count};
  }

  static constexpr const char* nrbf_name = "ns_shop.shop_info";
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("index", &shop_info_of::index),
                           engine::nrbf::field("buy_count", &shop_info_of::buy_count));
  }
};
using shop_info = shop_info_of<shop_enum::index>;

}  // namespace ns_shop
