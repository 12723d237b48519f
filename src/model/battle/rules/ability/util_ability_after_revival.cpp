/*
 * Reports whether a revived unit has an ability container to answer with; the invincible time is
 * accepted but has no influence on the result.
 */
#include "src/model/battle/rules/ability/util_ability_after_revival.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

util_ability_after_revival& util_ability_after_revival::instance() {
  static util_ability_after_revival util;
  return util;
}

bool util_ability_after_revival::use_ability(unit* in_unit, float in_invincible_time) const {
  (void)in_invincible_time;
  return in_unit && in_unit->ability_data();
}

}  // namespace ns_unit
