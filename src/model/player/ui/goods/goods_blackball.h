// ns_goods::goods_blackball: the goods bar counter of the black-ball event goods; a tap does nothing.
#pragma once

#include "src/model/player/ui/goods/goods_normal.h"

namespace ns_goods {

class goods_blackball final : public goods_normal {
 public:
  static constexpr const char* TAG = "ns_goods.goods_blackball";

  void onClick() override {}
};

}  // namespace ns_goods
