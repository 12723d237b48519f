// The opening parameters of OFFLINE_MODE_RESULT (popup::with / params_of): the seconds counted
// and the rewards on offer. Plain values.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/player/reward_data_list.h"

namespace ns_offline_mode::result {

struct result_params {
  std::int64_t sec = 0;
  std::shared_ptr<ns_reward::reward_data_list> rewards;
};

}  // namespace ns_offline_mode::result
