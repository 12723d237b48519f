// ns_shop::shop_info: the purchase record of one shop row: the row and how often it was bought.
// Owned by shop_info_mgr.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"

namespace ns_shop {

struct shop_info {
  std::int32_t index = -1;
  std::int32_t buy_count = 0;

  static constexpr const char* nrbf_name = "ns_shop.shop_info";
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("index", &shop_info::index),
                           engine::nrbf::field("buy_count", &shop_info::buy_count));
  }
};

}  // namespace ns_shop
