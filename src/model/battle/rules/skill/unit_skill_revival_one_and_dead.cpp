/*
 * Adds the owner's death to the end of the skill animation; accepting and reviving stay as in
 * unit_skill_revival_one.
 */
#include "src/model/battle/rules/skill/unit_skill_revival_one_and_dead.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

unit_skill_revival_one_and_dead::unit_skill_revival_one_and_dead(unit* in_owner)
    : unit_skill_revival_one(in_owner, ns_skill::skill_enum::index::REVIVAL_ONE_AND_DEAD) {}

bool unit_skill_revival_one_and_dead::do_after_skill_ani() {
  // Cleared before dead() runs, so this method touches no slot state after the death.
  reset();
  if (unit* u = owner()) u->dead(true, true, true, unit_enum::dead_reason::NORMAL);
  return true;
}

}  // namespace ns_unit
