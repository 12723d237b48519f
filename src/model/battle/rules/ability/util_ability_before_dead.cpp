/*
 * Answers false whatever unit it is given, null included, from one instance built on first use.
 */
#include "src/model/battle/rules/ability/util_ability_before_dead.h"

namespace ns_unit {

util_ability_before_dead& util_ability_before_dead::instance() {
  static util_ability_before_dead util;
  return util;
}

bool util_ability_before_dead::use_ability(unit* in_unit) const {
  (void)in_unit;
  return false;
}

}  // namespace ns_unit
