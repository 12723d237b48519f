#include "src/features/badge/badge_reward_taker.h"

#include "src/features/badge/badge_info_mgr_my.h"

namespace ns_badge {

bool badge_reward_taker::can_take(int in_index, std::int64_t, const number*) const {
  return in_index >= 0 && in_index < static_cast<int>(badge_enum::index::END) &&
         !badge_info_mgr_my::instance().get_item(static_cast<badge_enum::index>(in_index));
}

bool badge_reward_taker::take(int in_index, std::int64_t in_value, const number* in_big, bool) {
  if (!can_take(in_index, in_value, in_big)) return false;
  // The store saves every badge it gains, whatever the grant asks.
  return badge_info_mgr_my::instance().add_item(static_cast<badge_enum::index>(in_index));
}

}  // namespace ns_badge
