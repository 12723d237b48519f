// ns_goods_period::goods_period_enum: the period goods (products that grant a reward each day for a
// while). NONE is 0 here, not -1.
#pragma once

namespace ns_goods_period {

class goods_period_enum {
 public:
  enum class type : int {
    NONE = 0,
    TYPE_1 = 1,
    TYPE_2 = 2,
  };
};

}  // namespace ns_goods_period
