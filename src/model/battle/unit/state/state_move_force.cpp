/*
 * Walks a unit onward without a target, at its team's speed, by passing a horizontal distance to
 * util_unit on each update.
 */
#include "src/model/battle/unit/state/state_move_force.h"

#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/util_unit.h"

namespace ns_unit {

void state_move_force::on_enter(unit& in_unit) { in_unit.ani_walk(); }

void state_move_force::on_execute(unit& in_unit, float in_elapsed) {
  const owner_ref self(&in_unit);
  in_unit.update_cooltime(in_elapsed, ns_cooltime::cooltime_enum::type::NONE);
  if (!is_current(self)) return;
  move(in_unit, in_elapsed);
}

float state_move_force::get_move_vel(const unit& in_unit) {
  return hero::hero_mgr::instance().get_move_vel(in_unit.team());
}

bool state_move_force::move(unit& in_unit, float in_elapsed) const {
  // After dispose this pointer is null and the unit no longer steps, although the step itself goes
  // through util_unit.
  if (!util_move_) return false;
  const float v = get_move_vel(in_unit);
  if (!(v > 0.0f)) return false;
  // The distance is speed times elapsed seconds: speed 3 over 0.5 seconds gives 1.5.
  return util_unit::instance().move_x(&in_unit, v * in_elapsed);
}

}  // namespace ns_unit
