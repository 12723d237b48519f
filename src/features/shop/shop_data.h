// ns_shop::shop_data: one row of the shop table "data/shop": the row's shop index, its category,
// the currency it is paid with and its price, the amount its currency or key reward grants, and
// its lifetime purchase limit (0 or below: unlimited). Which rewards a row grants is fixed by its
// index (shop_mgr::get_reward). Read-only once the table holds it.
#pragma once

#include <cstdint>

#include "src/features/shop/shop_enum.h"
#include "src/model/player/goods_enum.h"

namespace ns_shop {

struct json_data;

struct shop_data {
  shop_enum::index index = shop_enum::index::NONE;
  shop_enum::category category = shop_enum::category::NONE;
  ns_goods::goods_enum::goods_type goods_type = ns_goods::goods_enum::goods_type::NONE;
  std::int32_t cost = -1;
  std::int32_t value = -1;
  std::int32_t buy_count = -1;

  // The six fields of the record; false for a null record.
  bool load(const json_data* in_data);
  // A purchase limit is set (1 or more).
  bool is_limited() const { return buy_count >= 1; }
};

}  // namespace ns_shop
