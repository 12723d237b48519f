/*
 * Turns speed and elapsed time into a distance and leaves direction and range check to util_unit:
 * speed 3 over 0.5 s asks for 1.5.
 */
#include "src/model/battle/unit/util_move.h"

#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/util_unit.h"

namespace ns_unit {

bool util_move::move(unit* in_unit, unit* in_target, float in_elapsed, float in_range) const {
  return move(in_unit, in_target, in_unit ? in_unit->move_vel() : 0.0f, in_elapsed, in_range);
}

bool util_move::move(unit* in_unit, unit* in_target, float in_move_vel, float in_elapsed, float in_range) const {
  // The negated comparisons also refuse NaN.
  if (!in_unit || !in_target || !(in_elapsed > 0.0f) || !(in_move_vel > 0.0f)) return false;
  return util_unit::instance().move_x(in_unit, in_move_vel * in_elapsed, in_target, in_range);
}

}  // namespace ns_unit
