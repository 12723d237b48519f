// ns_goods::goods_berserker_stone: the goods bar counter of berserker stones; a tap explains them (the goods help
// popup).
#pragma once

#include "src/model/player/ui/goods/goods_infinity.h"

namespace ns_goods {

class goods_berserker_stone final : public goods_infinity {
 public:
  static constexpr const char* TAG = "ns_goods.goods_berserker_stone";

  void onClick() override { show_help(); }
};

}  // namespace ns_goods
