// ns_skill_hero::util_levelup: levelling an owned hero skill with star stones: the price of the
// next level is cost + level x cost_add; everything is checked before the wallet is charged, and
// should the level not rise after all the price is given back. Owned by skill_hero_mgr; main
// thread only.
#pragma once

#include <cstdint>

#include "src/features/skill_hero/skill_hero_data.h"
#include "src/features/skill_hero/skill_hero_info.h"

namespace ns_skill_hero {

class util_levelup {
 public:
  static constexpr const char* TAG = "ns_skill_hero.util_levelup";
  enum class result : int { SUCC = 0, FAIL_UNKNOWN = 1, FAIL_NOT_HAVE = 2, FAIL_COST = 3 };

  // True when the skill rose a level; the battle scenes then remake the player's team. A refusal
  // shows its notice (none for a shortage: the wallet's own popup has shown).
  bool levelup(skill_hero_enum::index in_index);
  // The price of the next level of an owned skill; -1 at the cap, without row, below level 1 or
  // for no skill.
  std::int64_t get_levelup_cost(const skill_hero_info* in_info) const;
  // The price of levelling a row's skill from a level; -1 for no row or a level below 1.
  std::int64_t get_levelup_cost(const skill_hero_data* in_data, int in_lv) const;
  // Shows a result's notice; false.
  bool set_fail(result in_result) const { return show_fail_msg(in_result); }
  bool show_fail_msg(result in_result) const;
};

}  // namespace ns_skill_hero
