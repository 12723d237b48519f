/*
 * Suspends a unit's fighting for the length of a buff: entry idles it, updates step buff time
 * alone, and exit hands it to the after-buff routine that state_flat and state_hurt also call.
 */
#include "src/model/battle/unit/state/state_dazzle.h"

#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/util_unit.h"

namespace ns_unit {

void state_dazzle::on_enter(unit& in_unit) {
  in_unit.ani_idle(false, true);
  in_unit.remove_cooltime(ns_cooltime::cooltime_enum::type::ATTACK);
}

void state_dazzle::on_execute(unit& in_unit, float in_elapsed) { in_unit.update_cooltime_buff(in_elapsed); }

void state_dazzle::on_exit(unit& in_unit) { util_unit::instance().do_after_buff_state_end(&in_unit); }

}  // namespace ns_unit
