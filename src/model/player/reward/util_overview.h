// ns_reward::util_overview: the reward detail screen, which the game does not have: every
// request to show one is refused and opens nothing. Stateless; the reward manager forwards to it.
#pragma once

#include <cstdint>

#include "src/model/player/reward_data.h"
#include "src/model/player/reward_enum.h"
#include "src/model/player/reward_full_data.h"

namespace ns_reward {

class util_overview {
 public:
  static constexpr const char* TAG = "ns_reward.util_overview";

  // Shows nothing: false.
  bool show_overview(reward_enum::type in_type, int in_index, std::int64_t in_value, bool in_use_take_move_btn) const;
  bool show_overview(const reward_data* in_data, bool in_use_take_move_btn) const;
  bool show_overview(const reward_full_data* in_data, bool in_use_take_move_btn) const;
  // True for any record, false for none.
  bool is_enable_show_overview(const reward_data* in_data) const { return in_data != nullptr; }
};

}  // namespace ns_reward
