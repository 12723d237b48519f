// ns_unit::util_move: the walking step of the move states: a unit closes on its target at a
// given speed until the target is within its attack range. Stateless; each move state owns one.
#pragma once

namespace ns_unit {

class unit;

class util_move {
 public:
  static constexpr const char* TAG = "ns_unit.util_move";

  // One step at the unit's own move speed.
  bool move(unit* in_unit, unit* in_target, float in_elapsed, float in_range) const;
  // One step of speed x elapsed toward the target; false (no step) for no unit or target, an
  // elapsed time or speed not above 0, or a target within range.
  bool move(unit* in_unit, unit* in_target, float in_move_vel, float in_elapsed, float in_range) const;
  // No unit of the game teleports.
  float get_teleport_range(const unit* in_unit) const {
    (void)in_unit;
    return 0.0f;
  }
};

}  // namespace ns_unit
