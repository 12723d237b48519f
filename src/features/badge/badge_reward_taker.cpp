/*
 * Checks badge rewards against the player's store and adds the accepted ones there; names and
 * pictures are passed on to badge_mgr. can_take judges a whole list without changing anything,
 * while take judges its single index again, so it holds up without a prior can_take.
 */
#include "src/features/badge/badge_reward_taker.h"

#include <set>

#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/badge/badge_mgr.h"

namespace ns_badge {

namespace {

bool is_new_badge(int in_index) {
  return in_index >= 0 && in_index < static_cast<int>(badge_enum::index::END) &&
         !badge_info_mgr_my::instance().get_item(static_cast<badge_enum::index>(in_index));
}

}  // namespace

bool badge_reward_taker::can_take(std::span<const grant> in_grants) const {
  std::set<int> granted;  // a badge is gained once, also within one list
  for (const grant& g : in_grants) {
    // With a new badge 3 granted twice, the first insert succeeds and the second reports false, so
    // the entire list is refused. An empty list passes.
    if (!is_new_badge(g.index) || !granted.insert(g.index).second) return false;
  }
  return true;
}

bool badge_reward_taker::take(int in_index, std::int64_t, const number*, bool) {
  if (!is_new_badge(in_index)) return false;
  // The store saves every badge it gains, whatever the grant asks.
  return badge_info_mgr_my::instance().add_item(static_cast<badge_enum::index>(in_index));
}

std::string badge_reward_taker::str_name(int in_index) const {
  return badge_mgr::instance().str_name(static_cast<badge_enum::index>(in_index));
}

engine::sprites::sprite_ptr badge_reward_taker::get_pic(int in_index) const {
  return badge_mgr::instance().get_pic(static_cast<badge_enum::index>(in_index));
}

}  // namespace ns_badge
