// ns_goods::goods_key_dungeon_dwarf: the goods bar counter of dwarf dungeon keys; a tap opens the shop's item tab.
#pragma once

#include "src/model/player/ui/goods/goods_normal.h"

namespace ns_goods {

class goods_key_dungeon_dwarf final : public goods_normal {
 public:
  static constexpr const char* TAG = "ns_goods.goods_key_dungeon_dwarf";

  void onClick() override { show_shop(ns_shop::shop_mgr::manage_type::ITEM); }
};

}  // namespace ns_goods
