// The opening parameters of the raid popups, one struct per popup (popup::with / params_of):
// raid_nightcat_mgr opens the popups by index with them, the views read them. Plain values.
#pragma once

#include <optional>

#include "src/framework/core/enum_table.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/reward_data.h"

namespace ns_raid_nightcat {

namespace overview {

// The lobby's tabs.
enum class type : int { STAGE = 0, RANKING = 1, RULE = 2 };
inline constexpr enum_table type_names({
    TW_ENUM_ROW(type, STAGE),
    TW_ENUM_ROW(type, RANKING),
    TW_ENUM_ROW(type, RULE),
});

}  // namespace overview

// RAID_NIGHTCAT_LOBBY: it always opens on STAGE and asks for fresh data.
struct lobby_params {};

// RAID_NIGHTCAT_RESULT: one battle's end as the server answered it.
struct result_params {
  // The season total after this battle.
  lib_infinity_number::infinity_number damage_total;
  // This battle's damage.
  lib_infinity_number::infinity_number damage;
  int rank = -1;
  // The boss's HP left; none counts as 0 (the boss fell).
  std::optional<lib_infinity_number::infinity_number> monster_hp;
};

// RAID_NIGHTCAT_RESULT_PERIOD: an ended season.
struct result_period_params {
  lib_infinity_number::infinity_number score;
  bool is_succ = false;
  int rank = -1;
  // The season's raid level (not shown).
  int lv = -1;
  ns_reward::reward_data reward;
};

}  // namespace ns_raid_nightcat
