// ns_badge::badge_reward_taker: the owner of reward type BADGE: a grant gains the badge of its
// index for the player (which opens the take popup); a badge already owned, or granted twice in
// one list, or an index that is no badge, is refused. Names and pictures are the badges' own.
// Registered by the badge folder; the composition root installs it into the reward granting.
#pragma once

#include <span>
#include <string>

#include "src/model/player/reward_taker.h"

namespace ns_badge {

class badge_reward_taker : public ns_reward::reward_taker {
 public:
  static constexpr const char* TAG = "ns_badge.badge_reward_taker";

  static badge_reward_taker& instance() {
    static badge_reward_taker taker;
    return taker;
  }

  ns_reward::reward_enum::type type() const override { return ns_reward::reward_enum::type::BADGE; }
  bool can_take(std::span<const grant> in_grants) const override;
  bool take(int in_index, std::int64_t in_value, const number* in_value_infinity, bool in_is_save) override;
  std::string str_name(int in_index) const override;
  engine::sprites::sprite_ptr get_pic(int in_index) const override;

 private:
  badge_reward_taker() = default;
};

}  // namespace ns_badge
