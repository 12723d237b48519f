// ns_skill_hero::util_buy: buying a hero skill with star stones. Everything is checked before the
// wallet is charged: not owned yet, the previous skill of its tree owned (the root needs none),
// the hero's level; then the row's price is taken and the skill added at level 1. Should the skill
// not go in after all (a row out of its table place), the price is given back. Owned by
// skill_hero_mgr; main thread only.
#pragma once

#include "src/features/skill_hero/skill_hero_data.h"

namespace ns_skill_hero {

class util_buy {
 public:
  static constexpr const char* TAG = "ns_skill_hero.util_buy";
  enum class result : int { SUCC = 0, FAIL_UNKNOWN = 1, FAIL_HAVE = 2, FAIL_TREE = 3, FAIL_COST = 4, FAIL_HERO_LV = 5 };

  // True when bought: the quest is told, the notice shown and the level-up sound played. A refusal
  // shows its notice (none for a shortage: the wallet's own popup has shown).
  bool buy(const skill_hero_data* in_data);
  // The first check a row fails, or SUCC.
  result check(const skill_hero_data* in_data) const;
  // Shows a result's notice; false.
  bool set_fail(result in_result, const skill_hero_data* in_data) const { return show_fail_msg(in_result, in_data); }
  bool show_fail_msg(result in_result, const skill_hero_data* in_data) const;
};

}  // namespace ns_skill_hero
