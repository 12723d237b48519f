// ns_unit::util_ability_after_hurt: the moment a hurt unit offers its abilities after a blow's
// damage and death check (reflection, counter-attacks). No ability of the game acts there: the
// step only says whether the unit could have answered. Stateless, shared.
#pragma once

#include "src/battle/unit/unit_enum.h"
#include "src/core/infinity_number.h"

namespace ns_unit {

class unit;

class util_ability_after_hurt {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_after_hurt";

  static util_ability_after_hurt& instance();

  // True when the hurt unit exists, is alive and holds abilities; nothing happens.
  bool use_ability(unit* in_hurt_unit, unit* in_from_unit, const lib_infinity_number::infinity_number* in_damage,
                   unit_enum::attack_type in_attack_type, bool in_is_enable_reflect) const;

 private:
  util_ability_after_hurt() = default;
};

}  // namespace ns_unit
