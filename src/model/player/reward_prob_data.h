// ns_reward::reward_prob_data: a reward with the chance of getting it; drawing is the caller's.
#pragma once

#include <cstdint>

#include "src/model/player/reward_data.h"

namespace ns_reward {

class reward_prob_data {
 public:
  reward_prob_data(reward_enum::type in_type, int in_index, std::int64_t in_value, float in_prob)
      : reward_data_(in_type, in_index, in_value), prob(in_prob) {}

  const reward_data& data() const { return reward_data_; }
  reward_enum::type type() const { return reward_data_.type(); }
  int index() const { return reward_data_.index(); }
  std::int64_t value() const { return reward_data_.value(); }

 private:
  reward_data reward_data_;

 public:
  float prob;
};

}  // namespace ns_reward
