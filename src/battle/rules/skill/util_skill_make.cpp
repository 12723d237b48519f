/*
 * Answers each request with null whatever the skill, so callers must be ready for a slot without
 * an object.
 */
#include "src/battle/rules/skill/util_skill_make.h"

#include "src/battle/rules/skill/unit_skill_abstract.h"

namespace ns_unit {

util_skill_make& util_skill_make::instance() {
  static util_skill_make util;
  return util;
}

std::shared_ptr<unit_skill_abstract> util_skill_make::make_unit_skill(unit* in_unit,
                                                                      ns_skill::skill_enum::index in_skill_index,
                                                                      ns_property::property_enum::index in_property,
                                                                      bool in_is_delay) const {
  (void)in_unit, (void)in_skill_index, (void)in_property, (void)in_is_delay;
  // The arguments are not looked at, so even a null unit is accepted and gets the same answer.
  return nullptr;
}

}  // namespace ns_unit
