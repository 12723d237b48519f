// ns_pick::result helpers of the result popup: how rare a drawn reward is (0 ordinary; 1 a 4-star
// soldier or trophy or grade A equipment; 2 a 5-star or grade S one), how long the grid waits
// after revealing it, and the summary line of a draw by the kind's family. Free functions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/features/pick/pick_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_pick::result {

// Game-time waits of the grid after an entry of rarity 0, 1 and 2.
inline constexpr float RESULT_DELAY_DEFAULT = 0.1f;
inline constexpr float RESULT_DELAY_UNIQUE_1 = 0.5f;
inline constexpr float RESULT_DELAY_UNIQUE_2 = 1.0f;

using reward_ptr = std::shared_ptr<ns_reward::reward_data>;

// The soldier's or trophy's star (4 gives 1, 5 gives 2) or the equipment's grade (A 1, S 2); 0 for
// anything else, a missing row or null.
int unique_lv_of(const ns_reward::reward_data* in_reward);
// 0 after skip, else the wait of the rarity.
float delay_of(int in_unique_lv, bool in_is_skip);

// The star (soldier, trophy) or grade (equipment) a reward counts under in the summary; -1 for
// another type or a missing row.
int star_of(const ns_reward::reward_data* in_reward);

// "1★:3 / 2★:0 / ..." for soldier and trophy kinds (stars 1 to 5), "E:0 / D:1 / ... / S:2" for
// weapon and accessory kinds (grades E to S); rewards of another type or without a row are not
// counted; "" for any other kind.
std::string str_brief(pick_enum::index in_kind, const std::vector<reward_ptr>& in_rewards);

}  // namespace ns_pick::result
