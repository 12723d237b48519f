// ns_goods_period::goods_period_info: one running period product as the server last reported it:
// its kind, the day of its period the player is on (from 1) and the period's length in days.
#pragma once

#include "src/features/goods_period/goods_period_enum.h"

namespace ns_goods_period {

class goods_period_info {
 public:
  goods_period_info(goods_period_enum::type in_type, int in_current_day, int in_max_day)
      : type_(in_type), current_day_(in_current_day), max_day_(in_max_day) {}

  goods_period_enum::type type() const { return type_; }
  int current_day() const { return current_day_; }
  int max_day() const { return max_day_; }

 private:
  goods_period_enum::type type_ = goods_period_enum::type::NONE;
  int current_day_ = -1;
  int max_day_ = -1;
};

}  // namespace ns_goods_period
