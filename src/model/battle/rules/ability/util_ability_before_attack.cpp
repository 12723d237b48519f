/*
 * Answers each request for an attack's extra skill effect with null, whatever the unit, so callers
 * must accept null.
 */
#include "src/model/battle/rules/ability/util_ability_before_attack.h"

namespace ns_unit {

util_ability_before_attack& util_ability_before_attack::instance() {
  static util_ability_before_attack util;
  return util;
}

std::shared_ptr<ns_skill::skill_effect_data> util_ability_before_attack::find_ability(unit* in_unit) const {
  (void)in_unit;
  return nullptr;
}

}  // namespace ns_unit
