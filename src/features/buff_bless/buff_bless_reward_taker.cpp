#include "src/features/buff_bless/buff_bless_reward_taker.h"

#include <limits>

#include "src/features/buff_bless/buff_bless_mgr.h"

namespace ns_buff_bless {

bool buff_bless_reward_taker::can_take(int in_index, std::int64_t in_value, const number*) const {
  return in_index == static_cast<int>(buff_bless_enum::index::GOLDY) && in_value >= 1 &&
         in_value <= std::numeric_limits<int>::max();
}

bool buff_bless_reward_taker::take(int in_index, std::int64_t in_value, const number* in_value_infinity, bool) {
  if (!can_take(in_index, in_value, in_value_infinity)) return false;
  return buff_bless_mgr::instance().add_time(static_cast<buff_bless_enum::index>(in_index), static_cast<int>(in_value));
}

}  // namespace ns_buff_bless
