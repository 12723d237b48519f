// ns_unit::soldier::util_levelup: a soldier's level-ups, paid with its own cards: the cards for
// the next level and the awakening it needs first (every ten levels one more). Stateless rules
// of the soldier manager. Main thread only.
#pragma once

#include <cstdint>

#include "src/model/battle/unit/soldier/soldier_info.h"

namespace ns_unit::soldier {

class util_levelup {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.util_levelup";
  enum class result : int { OK = 0, FAIL_UNKNOWN = 1, FAIL_LV_MAX = 2, FAIL_COST = 3, FAIL_NEED_AWAKENING = 4 };

  // One level for its cards; false (entry untouched; the reason shown when asked) when refused.
  // After-processing saves the player's roster and refreshes the soldier's screens at once.
  static bool do_levelup(soldier_info* in_info, bool in_is_show_error, bool in_need_after_process);
  // Cards for the next level; -1 without entry or row, or at the level cap.
  static std::int64_t get_cost(const soldier_info* in_info);
  // -1 without row.
  static std::int64_t get_cost(soldier_enum::index in_index, std::int64_t in_lv);
  // clamp(lv / 10 + 1, 1, max_card); -1 below level 0 or for max_card below 1.
  static std::int64_t get_cost(std::int64_t in_lv, int in_max_card);
  // clamp(lv / 10, 0, AWAKENING_MAX); -1 below level 0.
  static int get_need_awakening(std::int64_t in_lv);
  // show_fail_msg, then false.
  static bool set_fail(result in_result);
  // "MAX_LV_HELP", "AWAKENING_LV_SHORTAGE", "CARD_SHORTAGE", else the generic error.
  static bool show_fail_msg(result in_result);
  // The check of do_levelup without its effect.
  static result check(const soldier_info* in_info);
};

}  // namespace ns_unit::soldier
