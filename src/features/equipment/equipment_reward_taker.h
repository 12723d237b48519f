// ns_equipment::equipment_reward_taker: the owner of reward type EQUIPMENT: each grant is one copy
// of the row of its index for the player (a new item, or a card more; a second armour is refused).
// Installed into the reward granting by the composition root.
#pragma once

#include "src/model/player/reward_taker.h"

namespace ns_equipment {

class equipment_reward_taker : public ns_reward::reward_taker {
 public:
  static constexpr const char* TAG = "ns_equipment.equipment_reward_taker";

  static equipment_reward_taker& instance() {
    static equipment_reward_taker taker;
    return taker;
  }

  bool can_take(int in_index, std::int64_t in_value, const number* in_value_infinity) const override;
  bool take(int in_index, std::int64_t in_value, const number* in_value_infinity, bool in_is_save) override;

 private:
  equipment_reward_taker() = default;
};

}  // namespace ns_equipment
