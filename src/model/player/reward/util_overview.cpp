/*
 * Answers each request to show an overview with false without reading its arguments, so null
 * records are accepted.
 */
#include "src/model/player/reward/util_overview.h"

namespace ns_reward {

bool util_overview::show_overview(reward_enum::type, int, std::int64_t, bool) const { return false; }

bool util_overview::show_overview(const reward_data*, bool) const { return false; }

bool util_overview::show_overview(const reward_full_data*, bool) const { return false; }

}  // namespace ns_reward
