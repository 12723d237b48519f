// ns_goods::goods_key_dungeon_flame: the goods bar counter of flame dungeon keys; a tap opens the shop's item tab.
#pragma once

#include "src/model/player/ui/goods/goods_normal.h"

namespace ns_goods {

class goods_key_dungeon_flame final : public goods_normal {
 public:
  static constexpr const char* TAG = "ns_goods.goods_key_dungeon_flame";

  void onClick() override { show_shop(ns_shop::shop_mgr::manage_type::ITEM); }
};

}  // namespace ns_goods
