// ns_blacksmith::util_reinforcement: reinforcement: one level of an owned item for equipment
// stones. Every 50 levels an item needs one more awakening before it reinforces further; armours
// stop at their maximum level. Acts on the player's store. Owned by blacksmith_mgr.
#pragma once

#include <memory>

#include "src/framework/core/infinity_number.h"
#include "src/features/equipment/equipment_data.h"
#include "src/features/equipment/equipment_info.h"

namespace ns_blacksmith {

class util_reinforcement {
 public:
  static constexpr const char* TAG = "ns_blacksmith.util_reinforcement";
  using number = lib_infinity_number::infinity_number;

  enum class result : int { OK = 0, FAIL_UNKNOWN = 1, FAIL_LV_MAX = 2, FAIL_COST = 3, FAIL_NEED_AWAKENING = 4 };

  // One reinforcement: a refusal (nothing changed) is its result; a wallet refusal is FAIL_COST.
  // On success the level rises, the mission counts, the store saves, the refresh is raised at
  // once and the team buff rebuild asked for.
  result do_process(int in_equipment_index) const;
  // The error notice of a refusal: "AWAKENING_LV_SHORTAGE", "MAX_LV_HELP", nothing for
  // FAIL_COST, "ERROR_NONE" otherwise.
  bool show_fail_notice(result in_result) const;
  // floor(lv / 50); -1 below 0.
  int get_need_awakening(int in_lv) const;
  // cost + cost_inc x (lv - 1) of the row; null for no row, a level below 1 or a row without cost.
  std::shared_ptr<number> get_cost(const ns_equipment::equipment_data* in_data, int in_lv) const;
};

}  // namespace ns_blacksmith
