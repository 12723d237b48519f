// ns_buff_bless::buff_bless_reward_taker: the owner of reward type BUFF_BLESS: a grant of that
// many hours of the blessing (index GOLDY), sent to the server; taken once the request is queued,
// which keeps it until the server has answered it. Installed into the reward granting by the
// composition root.
#pragma once

#include "src/model/player/reward_taker.h"

namespace ns_buff_bless {

class buff_bless_reward_taker : public ns_reward::reward_taker {
 public:
  static constexpr const char* TAG = "ns_buff_bless.buff_bless_reward_taker";

  static buff_bless_reward_taker& instance() {
    static buff_bless_reward_taker taker;
    return taker;
  }

  bool can_take(int in_index, std::int64_t in_value, const number* in_value_infinity) const override;
  bool take(int in_index, std::int64_t in_value, const number* in_value_infinity, bool in_is_save) override;

 private:
  buff_bless_reward_taker() = default;
};

}  // namespace ns_buff_bless
