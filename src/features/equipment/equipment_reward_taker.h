// ns_equipment::equipment_reward_taker: the owner of reward type EQUIPMENT: each grant is one copy
// of the row of its index for the player (a new item, or a card more; a second armour, also
// within one list, is refused). Names and pictures are the equipment's own. Registered by the
// folder; the composition root installs it into the reward granting.
#pragma once

#include <span>
#include <string>

#include "src/model/player/reward_taker.h"

namespace ns_equipment {

class equipment_reward_taker : public ns_reward::reward_taker {
 public:
  static constexpr const char* TAG = "ns_equipment.equipment_reward_taker";

  static equipment_reward_taker& instance() {
    static equipment_reward_taker taker;
    return taker;
  }

  ns_reward::reward_enum::type type() const override { return ns_reward::reward_enum::type::EQUIPMENT; }
  bool can_take(std::span<const grant> in_grants) const override;
  bool take(int in_index, std::int64_t in_value, const number* in_value_infinity, bool in_is_save) override;
  std::string str_name(int in_index) const override;
  engine::sprites::sprite_ptr get_pic(int in_index) const override;

 private:
  equipment_reward_taker() = default;
};

}  // namespace ns_equipment
