// ns_trophy::trophy_reward_taker: the owner of reward type TROPHY: a grant of amount N is N copies
// of the trophy for the player (the first makes it owned, the rest are spare cards), with one
// refresh and one save. Names and pictures are the trophies' own. Registered by the folder; the
// composition root installs it into the reward granting.
#pragma once

#include <span>
#include <string>

#include "src/model/player/reward_taker.h"

namespace ns_trophy {

class trophy_reward_taker : public ns_reward::reward_taker {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_reward_taker";

  static trophy_reward_taker& instance() {
    static trophy_reward_taker taker;
    return taker;
  }

  ns_reward::reward_enum::type type() const override { return ns_reward::reward_enum::type::TROPHY; }
  bool can_take(std::span<const grant> in_grants) const override;
  bool take(int in_index, std::int64_t in_value, const number* in_value_infinity, bool in_is_save) override;
  std::string str_name(int in_index) const override;
  engine::sprites::sprite_ptr get_pic(int in_index) const override;

 private:
  trophy_reward_taker() = default;
};

}  // namespace ns_trophy
