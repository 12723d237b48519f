/*
 * Checks blessing grants and passes them on to buff_bless_mgr, which sends them to the server.
 * can_take and take share is_grant, so both accept the same index and range.
 */
#include "src/features/buff_bless/buff_bless_reward_taker.h"

#include <limits>

#include "src/features/buff_bless/buff_bless_connect_mgr.h"
#include "src/features/buff_bless/buff_bless_mgr.h"

namespace ns_buff_bless {

namespace {

bool is_grant(int in_index, std::int64_t in_value) {
  // The upper bound keeps the narrowing cast in take exact: with a 32-bit int, 2147483647 passes
  // and 2147483648 is refused.
  return in_index == static_cast<int>(buff_bless_enum::index::GOLDY) && in_value >= 1 &&
         in_value <= std::numeric_limits<int>::max();
}

}  // namespace

bool buff_bless_reward_taker::can_take(std::span<const grant> in_grants) const {
  // Each grant is a request of its own: they never refuse each other.
  for (const grant& g : in_grants) {
    // One bad grant refuses the whole batch; an empty batch depends on the connection alone.
    if (!is_grant(g.index, g.value)) return false;
  }
  return buff_bless_connect_mgr::instance().can_send_grant();
}

bool buff_bless_reward_taker::take(int in_index, std::int64_t in_value, const number*, bool) {
  if (!is_grant(in_index, in_value)) return false;
  return buff_bless_mgr::instance().add_time(static_cast<buff_bless_enum::index>(in_index), static_cast<int>(in_value));
}

std::string buff_bless_reward_taker::str_name(int in_index) const {
  return buff_bless_mgr::instance().str_name(static_cast<buff_bless_enum::index>(in_index));
}

engine::sprites::sprite_ptr buff_bless_reward_taker::get_pic(int) const { return nullptr; }

}  // namespace ns_buff_bless
