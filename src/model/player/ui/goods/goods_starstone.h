// ns_goods::goods_starstone: the goods bar counter of star stones; a tap opens the shop's star-stone tab.
#pragma once

#include "src/model/player/ui/goods/goods_normal.h"

namespace ns_goods {

class goods_starstone final : public goods_normal {
 public:
  static constexpr const char* TAG = "ns_goods.goods_starstone";

  void onClick() override { show_shop(ns_shop::shop_mgr::manage_type::STARSTONE); }
};

}  // namespace ns_goods
