/*
 * Handles an advert's draw reward: can_take checks a whole set of grants, and take passes one to
 * pick_mgr as a free draw.
 */
#include "src/features/pick/pick_ad_reward_taker.h"

#include <limits>

#include "src/features/pick/pick_mgr.h"

namespace ns_pick {

namespace {

bool is_ad_kind(int in_index) {
  // A range test, so the kinds from SOLDIER to TROPHY must stay together in pick_enum; a kind
  // placed between them would count as an advert kind.
  return in_index >= static_cast<int>(pick_enum::index::SOLDIER) && in_index <= static_cast<int>(pick_enum::index::TROPHY);
}

}  // namespace

bool pick_ad_reward_taker::can_take(std::span<const grant> in_grants) const {
  for (const grant& g : in_grants) {
    // One unfit grant refuses the whole set, while an empty set passes.
    if (!is_ad_kind(g.index) || g.value_infinity || g.value <= 0 ||
        g.value > std::numeric_limits<std::int32_t>::max()) {
      return false;
    }
  }
  return true;
}

bool pick_ad_reward_taker::take(int in_index, std::int64_t in_value, const number* in_value_infinity, bool) {
  // The limit keeps the cast to int below from changing the amount: 2147483647 passes and
  // 2147483648 is refused.
  if (in_value_infinity || !is_ad_kind(in_index) || in_value > std::numeric_limits<std::int32_t>::max()) return false;
  return pick_mgr::instance().do_pick_after_ad(static_cast<pick_enum::index>(in_index), static_cast<int>(in_value));
}

std::string pick_ad_reward_taker::str_name(int in_index) const {
  return pick_mgr::instance().str_name(static_cast<pick_enum::index>(in_index));
}

}  // namespace ns_pick
