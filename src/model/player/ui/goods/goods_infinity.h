// ns_goods::goods_infinity: a goods bar counter of a big-number goods (gold and the stones): the
// wallet's amount in its text form.
#pragma once

#include "src/model/player/ui/goods/goods_abstract.h"

namespace ns_goods {

class goods_infinity : public goods_abstract {
 public:
  static constexpr const char* TAG = "ns_goods.goods_infinity";

  // False without a text or without a held amount of the type.
  bool refresh() override;
};

}  // namespace ns_goods
