/*
 * Puts a unit into its idle animation on entry.
 */
#include "src/model/battle/unit/state/state_idle.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

void state_idle::on_enter(unit& in_unit) { in_unit.ani_idle(true, true); }

}  // namespace ns_unit
