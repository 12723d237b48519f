// ns_collection::collection_reward_taker: the owner of reward type COLLECTION: a grant is its
// amount of copies of the collection for the player, always saved. Names and pictures are the
// collection's own. Registered by the folder; the composition root installs it.
#pragma once

#include <span>
#include <string>

#include "src/model/player/reward_taker.h"

namespace ns_collection {

class collection_reward_taker : public ns_reward::reward_taker {
 public:
  static constexpr const char* TAG = "ns_collection.collection_reward_taker";

  static collection_reward_taker& instance() {
    static collection_reward_taker taker;
    return taker;
  }

  ns_reward::reward_enum::type type() const override { return ns_reward::reward_enum::type::COLLECTION; }
  bool can_take(std::span<const grant> in_grants) const override;
  bool take(int in_index, std::int64_t in_value, const number* in_value_infinity, bool in_is_save) override;
  std::string str_name(int in_index) const override;
  engine::sprites::sprite_ptr get_pic(int in_index) const override;

 private:
  collection_reward_taker() = default;
};

}  // namespace ns_collection
