// ns_skill_hero::util_reset: taking an owned hero skill back to level 1: RESET_COST star stones are
// charged and everything its level-ups cost is given back (the buy price never is; the skill stays
// owned). Everything is checked first; should the refund not go in, the charge is given back and
// nothing changes. Owned by skill_hero_mgr; main thread only.
#pragma once

#include <cstdint>

#include "src/features/skill_hero/skill_hero_info.h"

namespace ns_skill_hero {

class util_reset {
 public:
  static constexpr const char* TAG = "ns_skill_hero.util_reset";
  enum class result : int { SUCC = 0, FAIL_UNKNOWN = 1, FAIL_COST = 2, FAIL_VALUE = 3 };

  // True when reset: the skill is at level 1, the current battle scene's team buff is rebuilt
  // next frame, the store saved, the save uploaded and the skill views told next frame.
  bool do_reset(skill_hero_enum::index in_index);
  // The refund: the sum of cost + i x cost_add over i = 1 .. level - 1, positive terms only (held
  // at the 64-bit limit); 0 for no skill, no row or level 1 or below.
  std::int64_t get_reset_value(const skill_hero_info* in_info) const;
  // Shows a result's notice; false.
  bool set_fail(result in_result) const { return show_fail_msg(in_result); }
  bool show_fail_msg(result in_result) const;
};

}  // namespace ns_skill_hero
