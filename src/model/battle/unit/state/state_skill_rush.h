// ns_unit::state_skill_rush: the rush skill's sweep: from where it stands the unit runs in its
// facing direction until it is wholly out of the camera's view, turns and fires the slot's
// skill, runs back across the view, turns and fires, and once more; after its third turn
// (MAX_DIR_CHANGE) it ends there, outside the view. Speed 10 per second; no cooldown advances.
#pragma once

#include "src/model/battle/unit/state/state_skill_move_abstract.h"

namespace ns_unit {

class state_skill_rush : public state_skill_move_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_skill_rush";
  static constexpr int MAX_DIR_CHANGE = 3;

  state_skill_rush() : state_skill_move_abstract(unit_enum::state_type::SKILL_RUSH, MAX_DIR_CHANGE) {}

  float vel() const { return vel_; }
  // The rush speed of a unit: the same for every one.
  static float set_vel(const unit& in_unit) {
    (void)in_unit;
    return SWEEP_VEL;
  }

 protected:
  void on_enter(unit& in_unit) override { enter_sweep(in_unit, true); }
  bool move(unit& in_unit, float in_elapsed) override { return move_sweep(in_unit, in_elapsed); }
  bool check_arrive(unit& in_unit) override { return check_arrive_sweep(in_unit); }
};

}  // namespace ns_unit
