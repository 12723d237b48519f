// ns_pick::pick_prob_data: one weighted outcome of a gacha draw: what kind of reward it is, its
// star (the grade for equipment and awakening abilities) and its weight. A plain value.
#pragma once

#include "src/model/player/reward_enum.h"

namespace ns_pick {

class pick_prob_data {
 public:
  static constexpr const char* TAG = "ns_pick.pick_prob_data";
  using reward_type = ns_reward::reward_enum::type;

  pick_prob_data() = default;
  pick_prob_data(reward_type in_type, int in_star, float in_prob) : type_(in_type), star_(in_star), prob_(in_prob) {}

  reward_type type() const { return type_; }
  int star() const { return star_; }
  float prob() const { return prob_; }

  // Equipment and awakening abilities draw stars 0 to 5, soldiers and trophies 1 to 5; no other
  // kind is drawn. The weight must be above 0.
  bool is_valid() const {
    if (!(prob_ > 0.0f)) return false;
    switch (type_) {
      case reward_type::EQUIPMENT:
      case reward_type::AWAKENING_ABILITY:
        return star_ >= 0 && star_ <= 5;
      case reward_type::SOLDIER:
      case reward_type::TROPHY:
        return star_ >= 1 && star_ <= 5;
      default:
        return false;
    }
  }

 private:
  reward_type type_ = reward_type::NONE;
  int star_ = -1;
  float prob_ = 0.0f;
};

}  // namespace ns_pick
