/*
 * Freezes and squashes a unit for the length of a buff, and undoes both on exit.
 */
#include "src/model/battle/unit/state/state_flat.h"

#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/util_unit.h"

namespace ns_unit {

void state_flat::on_enter(unit& in_unit) {
  in_unit.ani_stop();
  in_unit.remove_cooltime(ns_cooltime::cooltime_enum::type::ATTACK);
  in_unit.model_tween_scale({1.0f, 0.1f, 1.0f}, TWEEN_SCALE_DURATION);
}

void state_flat::on_execute(unit& in_unit, float in_elapsed) { in_unit.update_cooltime_buff(in_elapsed); }

void state_flat::on_exit(unit& in_unit) {
  // Pairs with ani_stop in on_enter. The tween back to full height only starts here, so its 0.2
  // seconds can run on into the next state.
  in_unit.ani_resume();
  in_unit.model_tween_scale({1.0f, 1.0f, 1.0f}, TWEEN_SCALE_DURATION);
  util_unit::instance().do_after_buff_state_end(&in_unit);
}

}  // namespace ns_unit
