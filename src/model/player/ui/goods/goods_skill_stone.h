// ns_goods::goods_skill_stone: the goods bar counter of skill stones; a tap does nothing.
#pragma once

#include "src/model/player/ui/goods/goods_infinity.h"

namespace ns_goods {

class goods_skill_stone final : public goods_infinity {
 public:
  static constexpr const char* TAG = "ns_goods.goods_skill_stone";

  void onClick() override {}
};

}  // namespace ns_goods
