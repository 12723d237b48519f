// The opening parameters of the gacha popups, one struct each (popup::with / params_of): the
// draw opens them by index with them, the views read them. Plain values.
#pragma once

#include <memory>
#include <vector>

#include "src/features/pick/pick_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_pick {

// PICK_RESULT: the gacha kind and the drawn rewards in draw order. A second draw while the
// popup is open refills it with new parameters.
struct result_params {
  pick_enum::index kind = pick_enum::index::NONE;
  std::vector<std::shared_ptr<ns_reward::reward_data>> rewards;
};

// PICK_PROB and PICK_AD: the gacha kind shown.
struct kind_params {
  pick_enum::index kind = pick_enum::index::NONE;
};

}  // namespace ns_pick
