// ns_goods::goods_lucky_bag: the goods bar counter of the lucky-bag event goods; a tap does nothing.
#pragma once

#include "src/model/player/ui/goods/goods_normal.h"

namespace ns_goods {

class goods_lucky_bag final : public goods_normal {
 public:
  static constexpr const char* TAG = "ns_goods.goods_lucky_bag";

  void onClick() override {}
};

}  // namespace ns_goods
