// ns_goods::goods_mileage: the goods bar counter of mileage; a tap opens the shop's mileage tab.
#pragma once

#include "src/model/player/ui/goods/goods_normal.h"

namespace ns_goods {

class goods_mileage final : public goods_normal {
 public:
  static constexpr const char* TAG = "ns_goods.goods_mileage";

  void onClick() override { show_shop(ns_shop::shop_mgr::manage_type::MILEAGE); }
};

}  // namespace ns_goods
