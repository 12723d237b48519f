// ns_unit::util_ability_use: what a unit's abilities do when they fire. This form answers the
// end of an ability cooldown (the ability linked to the cooldown's kind acts and its cooldown
// starts again); the actions themselves (summons, buffs, skills, berserker mode) join it with the
// ability rules. Stateless, shared; main thread only.
#pragma once

#include "src/battle/objects/cooltime/cooltime_enum.h"

namespace ns_unit {

class unit;

class util_ability_use {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_use";

  static util_ability_use& instance();

  // False for a missing unit or container, or a cooldown kind no ability is linked to (the
  // cooldown then ends as a buff); otherwise the ability acts, its cooldown restarts and true.
  bool use_ability_when_cooltime_end(unit* in_unit, ns_cooltime::cooltime_enum::type in_cooltime_type) const;

 private:
  util_ability_use() = default;
};

}  // namespace ns_unit
