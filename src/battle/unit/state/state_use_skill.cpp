/*
 * Advances the unit's cooldowns on each execute; NONE selects all, not one kind.
 */
#include "src/battle/unit/state/state_use_skill.h"

#include "src/battle/unit/unit.h"

namespace ns_unit {

void state_use_skill::on_execute(unit& in_unit, float in_elapsed) {
  in_unit.update_cooltime(in_elapsed, ns_cooltime::cooltime_enum::type::NONE);
}

}  // namespace ns_unit
