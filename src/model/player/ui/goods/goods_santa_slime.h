// ns_goods::goods_santa_slime: the goods bar counter of santa slimes; a tap explains them (the goods help popup).
#pragma once

#include "src/model/player/ui/goods/goods_normal.h"

namespace ns_goods {

class goods_santa_slime final : public goods_normal {
 public:
  static constexpr const char* TAG = "ns_goods.goods_santa_slime";

  void onClick() override { show_help(); }
};

}  // namespace ns_goods
