// ns_collection::collection_reward_taker: the owner of reward type COLLECTION: a grant is its
// amount of copies of the collection for the player, always saved. Installed into the reward
// granting by the composition root.
#pragma once

#include "src/model/player/reward_taker.h"

namespace ns_collection {

class collection_reward_taker : public ns_reward::reward_taker {
 public:
  static constexpr const char* TAG = "ns_collection.collection_reward_taker";

  static collection_reward_taker& instance() {
    static collection_reward_taker taker;
    return taker;
  }

  bool can_take(int in_index, std::int64_t in_value, const number* in_value_infinity) const override;
  bool take(int in_index, std::int64_t in_value, const number* in_value_infinity, bool in_is_save) override;

 private:
  collection_reward_taker() = default;
};

}  // namespace ns_collection
