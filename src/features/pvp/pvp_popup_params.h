// The opening parameters of the PvP popups, one struct per popup kind (popup::with /
// params_of): pvp_basic_mgr opens them with these, the views read them. Plain values.
#pragma once

#include <string>

#include "src/framework/core/enum_table.h"
#include "src/model/player/reward_data.h"

namespace ns_pvp_basic {

namespace overview {

// The lobby's tabs.
enum class overview_type : int {
  STAGE = 0,
  RANKING = 1,
  BATTLE_RESULT = 2,
  HALL_OF_FAME = 3,
  RULE = 4,
  END = 5,
};

inline constexpr enum_table overview_type_names({
    TW_ENUM_ROW(overview_type, STAGE),
    TW_ENUM_ROW(overview_type, RANKING),
    TW_ENUM_ROW(overview_type, BATTLE_RESULT),
    TW_ENUM_ROW(overview_type, HALL_OF_FAME),
    TW_ENUM_ROW(overview_type, RULE),
    TW_ENUM_ROW(overview_type, END),
});

// PVP_BASIC_OVERVIEW: the tab it opens on.
struct overview_params {
  overview_type type = overview_type::STAGE;
};

}  // namespace overview

// PVP_BASIC_RESULT: the player's score after the battle, its change (never 0), the player's rank
// and the opponent's name (escaped for rich text).
struct result_params {
  int score = 0;
  int score_diff = 0;
  int rank = 0;
  std::string enemy_name;
};

// PVP_BASIC_SEASON_RESULT and PVP_BASIC_DAILY_RESULT: the ended period's standing and its reward
// (always valid).
struct period_result_params {
  int score = 0;
  int win = 0;
  int lose = 0;
  int rank = 0;
  ns_reward::reward_data reward;
};

}  // namespace ns_pvp_basic
