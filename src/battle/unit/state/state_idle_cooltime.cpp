/*
 * Starts the idle animation on entry, then advances all the unit's cooldowns by the elapsed time
 * on each execute.
 */
#include "src/battle/unit/state/state_idle_cooltime.h"

#include "src/battle/unit/unit.h"

namespace ns_unit {

void state_idle_cooltime::on_enter(unit& in_unit) { in_unit.ani_idle(true, true); }

void state_idle_cooltime::on_execute(unit& in_unit, float in_elapsed) {
  in_unit.update_cooltime(in_elapsed, ns_cooltime::cooltime_enum::type::NONE);
}

}  // namespace ns_unit
