// ns_mission::daily::mission_daily_info: the player's record of one daily mission today.
#pragma once

#include "src/features/mission/daily/mission_daily_enum.h"

namespace ns_mission::daily {

struct mission_daily_info {
  mission_daily_enum::index index = mission_daily_enum::index::NONE;
  int progress_value = 0;
  // Today's reward was taken.
  bool is_receive_reward = false;
};

}  // namespace ns_mission::daily
