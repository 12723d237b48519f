/*
 * Answers from the hurt unit alone; the attacker, the damage, the attack type and the reflect flag
 * do not affect the result.
 */
#include "src/battle/rules/ability/util_ability_after_hurt.h"

#include "src/battle/unit/unit.h"

namespace ns_unit {

util_ability_after_hurt& util_ability_after_hurt::instance() {
  static util_ability_after_hurt util;
  return util;
}

bool util_ability_after_hurt::use_ability(unit* in_hurt_unit, unit* in_from_unit,
                                          const lib_infinity_number::infinity_number* in_damage,
                                          unit_enum::attack_type in_attack_type, bool in_is_enable_reflect) const {
  (void)in_from_unit, (void)in_damage, (void)in_attack_type, (void)in_is_enable_reflect;
  // The null test comes first because the others read the unit; a container without any ability
  // still counts.
  return in_hurt_unit && !in_hurt_unit->is_dead() && in_hurt_unit->ability_data();
}

}  // namespace ns_unit
