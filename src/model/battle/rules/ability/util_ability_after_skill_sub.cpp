/*
 * Reports whether a skill's user could add an effect to its target; the target only has to exist,
 * its own abilities don't matter.
 */
#include "src/model/battle/rules/ability/util_ability_after_skill_sub.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

util_ability_after_skill_sub& util_ability_after_skill_sub::instance() {
  static util_ability_after_skill_sub util;
  return util;
}

bool util_ability_after_skill_sub::use_ability(unit* in_from, unit* in_to) const {
  return in_from && in_to && in_from->ability_data();
}

}  // namespace ns_unit
