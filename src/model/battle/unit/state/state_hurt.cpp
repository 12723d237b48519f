/*
 * Plays the hurt animation while the cooldowns run, and calls the shared after-buff routine on
 * exit.
 */
#include "src/model/battle/unit/state/state_hurt.h"

#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/util_unit.h"

namespace ns_unit {

void state_hurt::on_enter(unit& in_unit) {
  // When ani_hurt returns false there is no animation end to wait for, so the unit leaves at once.
  if (!in_unit.ani_hurt()) in_unit.set_basic_state();
}

void state_hurt::on_execute(unit& in_unit, float in_elapsed) {
  in_unit.update_cooltime(in_elapsed, ns_cooltime::cooltime_enum::type::NONE);
}

void state_hurt::on_exit(unit& in_unit) { util_unit::instance().do_after_buff_state_end(&in_unit); }

}  // namespace ns_unit
