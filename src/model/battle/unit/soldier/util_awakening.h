// ns_unit::soldier::util_awakening: a soldier's awakenings (0 to AWAKENING_MAX), paid with its own
// cards, each needing ten levels more than the last. Stateless rules of the soldier manager.
// Main thread only.
#pragma once

#include <cstdint>

#include "src/model/battle/unit/soldier/soldier_info.h"

namespace ns_unit::soldier {

class util_awakening {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.util_awakening";
  enum class result : int { OK = 0, FAIL_UNKNOWN = 1, FAIL_LV_MAX = 2, FAIL_COST = 3, FAIL_NEED_LV = 4 };

  // One awakening for its cards; false (entry untouched; the reason shown when asked) when
  // refused. After-processing saves the player's roster, refreshes the soldier's screens next
  // frame, plays the level-up sound and shows the success notice.
  static bool do_awakening(soldier_info* in_info, bool in_is_show_error, bool in_need_after_process);
  // Cards for the next awakening; -1 without entry or row, or at the level cap.
  static std::int64_t get_cost(const soldier_info* in_info);
  // -1 without row or below 0.
  static std::int64_t get_cost(soldier_enum::index in_index, int in_awakening);
  // clamp(a + 1, 1, max_card); -1 below 0 or for max_card below 1.
  static std::int64_t get_cost(int in_awakening, int in_max_card);
  // 10 x (a + 1); -1 below 0.
  static std::int64_t get_need_lv(int in_awakening);
  static bool set_fail(result in_result);
  // "MAX_LV_HELP", "LV_SHORTAGE", "CARD_SHORTAGE", else the generic error.
  static bool show_fail_msg(result in_result);
  // The check of do_awakening without its effect.
  static result check(const soldier_info* in_info);
};

}  // namespace ns_unit::soldier
