// ns_goods::goods_gold: the goods bar counter of gold; a tap explains it (the goods help popup).
#pragma once

#include "src/model/player/ui/goods/goods_infinity.h"

namespace ns_goods {

class goods_gold final : public goods_infinity {
 public:
  static constexpr const char* TAG = "ns_goods.goods_gold";

  void onClick() override { show_help(); }
};

}  // namespace ns_goods
