// ns_blacksmith::util_awakening: awakening: one awakening of an owned item for cards
// (clamp(a + 1, 1, 5) for awakening a) once it has the level it unlocks (50 x a + 50); the first
// gives an item without element a random one. Acts on the player's store. Owned by
// blacksmith_mgr.
#pragma once

#include "src/features/equipment/equipment_info.h"

namespace ns_blacksmith {

class util_awakening {
 public:
  static constexpr const char* TAG = "ns_blacksmith.util_awakening";

  enum class result : int { OK = 0, FAIL_UNKNOWN = 1, FAIL_LV_MAX = 2, FAIL_COST = 3 };

  // One awakening; true on success (cards paid, awakening raised, element given when it had
  // none, store saved, refresh raised, level-up sound and "AWAKENING_SUCC_NOTI"). A level below the
  // need shows "AWAKENING_LV_FAIL" with the needed and the current level; the other refusals show
  // their notice. Nothing changes on a refusal.
  bool do_process(int in_equipment_index) const;
  // The error notice of a refusal: "MAX_LV_HELP", "CARD_SHORTAGE", "ERROR_NONE" otherwise.
  bool show_fail_notice(result in_result) const;
  // clamp(a + 1, 1, 5); -1 below 0.
  int get_cost(int in_awakening) const;
  // 50 x a + 50; -1 below 0.
  int get_need_lv(int in_awakening) const;
};

}  // namespace ns_blacksmith
