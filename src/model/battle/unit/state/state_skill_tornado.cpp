/*
 * Flies a unit to one horizontal bound, then to the other, then back to its reserved start. Each
 * leg has a constant x speed and takes its y speed from the leg's flight time, so both axes finish
 * together. on_enter stores the start and the first speed; move and check_arrive then share dir_,
 * dir_change_count_ and vel_y_.
 */
#include "src/model/battle/unit/state/state_skill_tornado.h"

#include <cmath>

#include "src/model/battle/unit/unit.h"
#include "src/services/game/game_enum.h"

namespace ns_unit {

void state_skill_tornado::on_enter(unit& in_unit) {
  state_ = state::ATTACK_MOVE;
  move_home_time_ = 0.0f;
  // Out to just beyond the view and back; without a camera the unit turns where it stands.
  if (!set_camera_bounds(in_unit)) left_x_ = right_x_ = in_unit.x();
  reserved_pos_ = {in_unit.x(), in_unit.y()};
  dir_change_count_ = 0;
  if (!start_skill_ani(in_unit, true)) return;
  set_dir(in_unit.target_dir(), in_unit);
  set_vel_y(in_unit);
}

bool state_skill_tornado::move(unit& in_unit, float in_elapsed) {
  if (!(in_elapsed > 0.0f)) return false;
  step_x(in_unit, VEL_X * in_elapsed);
  in_unit.set_y(in_unit.y() + vel_y_ * in_elapsed);
  return true;
}

bool state_skill_tornado::check_arrive(unit& in_unit) {
  if (!turn_at_bound(in_unit)) return false;
  if (dir_change_count_ < max_dir_change_) {
    set_vel_y(in_unit);
    return true;
  }
  if (set_vel_y_move_home(in_unit)) {
    state_ = state::HOME_MOVE;
    move_home_time_ = 0.0f;
  } else {
    next_state(in_unit);
  }
  return true;
}

bool state_skill_tornado::set_vel_y(const unit& in_unit) {
  const float bound = dir_ == unit_enum::dir::RIGHT ? right_x_ : left_x_;
  const float t = std::fabs(bound - in_unit.x()) / VEL_X;
  if (!(t > 0.0f)) return false;
  // The speed is signed: from y 1 to a bottom row at -1 with 0.5 s left it is (-1 - 1) / 0.5 = -4,
  // downwards.
  vel_y_ = (game_enum::UNIT_POS_Y_BTM() - in_unit.y()) / t;
  return true;
}

bool state_skill_tornado::set_vel_y_move_home(const unit& in_unit) {
  const float t = std::fabs(reserved_pos_.x - in_unit.x()) / VEL_X;
  if (!(t > 0.0f)) return false;
  move_home_total_duration_ = t;
  vel_y_ = (reserved_pos_.y - in_unit.y()) / t;
  return true;
}

}  // namespace ns_unit
