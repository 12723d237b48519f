// ns_reward::reward_taker: the owner of one reward type as the granting sees it. A list is
// granted only when every entry's owner says it can take it, so can_take must answer exactly
// what take would do, without changing anything.
#pragma once

#include <cstdint>

#include "src/framework/core/infinity_number.h"

namespace ns_reward {

class reward_taker {
 public:
  using number = lib_infinity_number::infinity_number;
  virtual ~reward_taker() = default;
  // in_value_infinity is null for a 64-bit amount.
  virtual bool can_take(int in_index, std::int64_t in_value, const number* in_value_infinity) const = 0;
  virtual bool take(int in_index, std::int64_t in_value, const number* in_value_infinity, bool in_is_save) = 0;
};

}  // namespace ns_reward
