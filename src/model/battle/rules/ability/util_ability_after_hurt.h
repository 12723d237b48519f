// ns_unit::util_ability_after_hurt: the moment a hurt unit offers its abilities after a blow's
// damage and death check (reflection, counter-attacks). No ability of the game acts there: the
// step only says whether the unit could have answered. Stateless, shared.
#pragma once

#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/infinity_number.h"

namespace ns_ability {
class ability_stat_data;
}  // namespace ns_ability

namespace ns_unit {

class unit;

class util_ability_after_hurt {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_after_hurt";

  static util_ability_after_hurt& instance();

  // True when the hurt unit exists, is alive and holds abilities; nothing happens.
  bool use_ability(unit* in_hurt_unit, unit* in_from_unit, const lib_infinity_number::infinity_number* in_damage,
                   unit_enum::attack_type in_attack_type, bool in_is_enable_reflect) const;

  // The damage times the record's ratio back at the attacker as a direct REFLECT blow (no
  // attacking unit, no hurt animation, on the attacker's hit area); false for a missing record or
  // attacker, a record that may not fire, or a blow that did not land.
  bool use_reflect_internal(unit* in_hurt_unit, unit* in_from_unit,
                            const lib_infinity_number::infinity_number* in_damage,
                            const ns_ability::ability_stat_data* in_ability_stat_data) const;
  // No ability of the game reflects, counters or summons on a hit: false.
  bool use_reflect(unit*, unit*, const lib_infinity_number::infinity_number*) const { return false; }
  bool use_reflect_boss(unit*, unit*, const lib_infinity_number::infinity_number*) const { return false; }
  bool use_counter_attack(unit*, unit*) const { return false; }
  bool use_martin_mini_make(unit*, unit*) const { return false; }
  bool use_skill_when_hp_low(unit*) const { return false; }

 private:
  util_ability_after_hurt() = default;
};

}  // namespace ns_unit
