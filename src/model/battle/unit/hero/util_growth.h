// ns_unit::hero::util_growth: the growth rules: a plan of (stat, points) lines turns stat points
// into growth levels, all or nothing, and a reset returns every growth level to 0 for star
// stones. Every refusal is found before anything is paid: a plan naming a stat more than once is
// checked against the cap with the sum of its lines. Works on the player's rosters; no state.
#pragma once

#include <cstdint>
#include <vector>

#include "src/model/battle/unit/hero/hero_growth_set_data.h"

namespace ns_unit::hero {

class util_growth {
 public:
  static constexpr const char* TAG = "ns_unit.hero.util_growth";
  using plan = std::vector<hero_growth_set_data>;

  // Spends the plan's points and raises its stats; false (nothing spent) when refused.
  bool do_growth(const plan* in_plan);
  // Every growth level back to 0 for GROWTH_RESET_COST star stones; the stat points become
  // 2 x the hero's level. False (nothing paid) when refused.
  bool reset_growth();
  // The points the plan spends; -1 for a null or empty plan, a line of 0 points or less, or a sum
  // beyond the 64-bit range.
  static std::int64_t get_total_stat_point(const plan* in_plan);
  // True when the plan cannot be applied: null, empty, a line that cannot, or a stat whose lines
  // together pass its cap.
  static bool check_exception(const plan* in_plan);
  // True when the line cannot be applied on its own: 0 points or less, no row, or past the cap.
  static bool check_exception_internal(const hero_growth_set_data& in_line);
};

}  // namespace ns_unit::hero
