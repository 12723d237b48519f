// ns_unit::state_skill_tornado: the tornado skill's sweep: the unit flies at VEL_X in its facing
// direction to the bound ahead (just outside the camera's view, or where it stands without a
// camera) while sinking to the bottom unit row, turns and fires the slot's skill, flies to the
// other bound, turns and fires again (MAX_DIR_CHANGE 2), then flies home to where it started and
// ends there. No cooldown advances.
#pragma once

#include "src/model/battle/unit/state/state_skill_move_abstract.h"

namespace ns_unit {

class state_skill_tornado : public state_skill_move_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_skill_tornado";
  static constexpr int MAX_DIR_CHANGE = 2;
  // World units per second.
  static constexpr float VEL_X = 10.0f;

  state_skill_tornado() : state_skill_move_abstract(unit_enum::state_type::SKILL_TORNADO, MAX_DIR_CHANGE) {}

  float vel_y() const { return vel_y_; }

 protected:
  void on_enter(unit& in_unit) override;
  bool move(unit& in_unit, float in_elapsed) override;
  bool check_arrive(unit& in_unit) override;

 private:
  // The vertical speed that brings the unit to the bottom row as it reaches the bound ahead;
  // false (speed kept) when it is already at that bound.
  bool set_vel_y(const unit& in_unit);
  // The time and vertical speed of the flight home; false when already at the start's x.
  bool set_vel_y_move_home(const unit& in_unit);

  float vel_y_ = 0.0f;
};

}  // namespace ns_unit
