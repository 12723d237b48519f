// ns_reward::reward_minmax_data: a reward whose amount is drawn between two bounds.
#pragma once

#include <cstdint>

#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_enum.h"

namespace ns_reward {

class reward_minmax_data {
 public:
  reward_minmax_data() = default;
  reward_minmax_data(reward_enum::type in_type, int in_index, std::int64_t in_min, std::int64_t in_max)
      : type(in_type), index(in_index), value_min(in_min), value_max(in_max) {}

  std::int32_t value_min_int() const { return static_cast<std::int32_t>(value_min); }
  std::int32_t value_max_int() const { return static_cast<std::int32_t>(value_max); }
  bool is_valid() const { return type != reward_enum::type::NONE && value_max > 0 && value_max >= value_min; }
  // Uniform over min..max inclusive (min when they are equal).
  std::int64_t random_value() const {
    return util_mgr::instance().random_value(value_min_int(), value_max_int(), true);
  }

  reward_enum::type type = reward_enum::type::NONE;
  int index = -1;
  std::int64_t value_min = -1;
  std::int64_t value_max = -1;
};

}  // namespace ns_reward
