// The opening parameters of the period products' overview popups (popup::with / params_of).
#pragma once

#include "src/features/goods_period/goods_period_enum.h"

namespace ns_goods_period {

struct overview_params {
  goods_period_enum::type type = goods_period_enum::type::NONE;
  // Opened on the server's report of the day's delivery: the answer that opened it set the
  // countdown, so no refresh is asked for.
  bool is_from_server = false;
};

}  // namespace ns_goods_period
