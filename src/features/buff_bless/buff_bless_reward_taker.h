// ns_buff_bless::buff_bless_reward_taker: the owner of reward type BUFF_BLESS: a grant of that
// many hours of the blessing (index GOLDY), sent to the server; taken once the request is queued,
// which keeps it until the server has answered it, so it is refused while no grant can be sent
// (the blessing not open yet, no account, no client or one in its error state). Its name is the
// blessing's; it has no picture. Registered by the folder; the composition root installs it.
#pragma once

#include <span>
#include <string>

#include "src/model/player/reward_taker.h"

namespace ns_buff_bless {

class buff_bless_reward_taker : public ns_reward::reward_taker {
 public:
  static constexpr const char* TAG = "ns_buff_bless.buff_bless_reward_taker";

  static buff_bless_reward_taker& instance() {
    static buff_bless_reward_taker taker;
    return taker;
  }

  ns_reward::reward_enum::type type() const override { return ns_reward::reward_enum::type::BUFF_BLESS; }
  bool can_take(std::span<const grant> in_grants) const override;
  bool take(int in_index, std::int64_t in_value, const number* in_value_infinity, bool in_is_save) override;
  std::string str_name(int in_index) const override;
  engine::sprites::sprite_ptr get_pic(int in_index) const override;

 private:
  buff_bless_reward_taker() = default;
};

}  // namespace ns_buff_bless
