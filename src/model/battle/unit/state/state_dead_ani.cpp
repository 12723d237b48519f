/*
 * Plays a unit's death and moves it on to the dead state, with a timer as fallback for when the
 * animation's end has not done so.
 */
#include "src/model/battle/unit/state/state_dead_ani.h"

#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit {

void state_dead_ani::on_enter(unit& in_unit) {
  is_time_up_ = false;
  total_time_ = 0.0f;
  ns_effect::effect_mgr::instance().show_dead_using_unit(&in_unit);
  if (!in_unit.ani_dead()) in_unit.set_state_dead();
}

void state_dead_ani::on_execute(unit& in_unit, float in_elapsed) {
  if (!in_unit.is_dead()) {
    in_unit.set_basic_state();
    return;
  }
  if (is_time_up_) return;
  total_time_ += in_elapsed;
  // At 0.4 seconds per update the limit of 1.0 is passed on the third update, at 1.2.
  if (total_time_ >= MAX_DURATION) {
    // Set before the change of state, so the timer requests DEAD once per entry.
    is_time_up_ = true;
    in_unit.set_state_dead();
  }
}

}  // namespace ns_unit
