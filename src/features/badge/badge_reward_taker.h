// ns_badge::badge_reward_taker: the owner of reward type BADGE: a grant gains the badge of its
// index for the player (which opens the take popup); a badge already owned, or an index that is
// no badge, is refused. Installed into the reward granting by the composition root.
#pragma once

#include "src/model/player/reward_taker.h"

namespace ns_badge {

class badge_reward_taker : public ns_reward::reward_taker {
 public:
  static constexpr const char* TAG = "ns_badge.badge_reward_taker";

  static badge_reward_taker& instance() {
    static badge_reward_taker taker;
    return taker;
  }

  bool can_take(int in_index, std::int64_t in_value, const number* in_value_infinity) const override;
  bool take(int in_index, std::int64_t in_value, const number* in_value_infinity, bool in_is_save) override;

 private:
  badge_reward_taker() = default;
};

}  // namespace ns_badge
