// ns_goods::goods_dark_slime: the goods bar counter of the dark-slime event goods; a tap does nothing.
#pragma once

#include "src/model/player/ui/goods/goods_normal.h"

namespace ns_goods {

class goods_dark_slime final : public goods_normal {
 public:
  static constexpr const char* TAG = "ns_goods.goods_dark_slime";

  void onClick() override {}
};

}  // namespace ns_goods
