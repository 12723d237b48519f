/*
 * Clears the remembered fallen unit to id -1, which unit_skill_revival_one reads as having nobody
 * to revive.
 */
#include "src/model/battle/rules/skill/unit_skill_revival.h"

namespace ns_unit {

unit_skill_revival::unit_skill_revival(unit* in_owner, ns_skill::skill_enum::index in_skill_index)
    : unit_skill_abstract(in_owner, in_skill_index, ns_property::property_enum::index::NONE) {}

bool unit_skill_revival::reset() {
  set_revival_target({}, -1);
  return true;
}

}  // namespace ns_unit
