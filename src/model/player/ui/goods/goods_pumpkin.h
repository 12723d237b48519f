// ns_goods::goods_pumpkin: the goods bar counter of the pumpkin event goods; a tap does nothing.
#pragma once

#include "src/model/player/ui/goods/goods_normal.h"

namespace ns_goods {

class goods_pumpkin final : public goods_normal {
 public:
  static constexpr const char* TAG = "ns_goods.goods_pumpkin";

  void onClick() override {}
};

}  // namespace ns_goods
