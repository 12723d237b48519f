/*
 * Drives skills that carry a unit across the field, from the entry through the turns to the
 * ending. on_execute branches on state_: ATTACK_MOVE runs the check, move and arrive hooks in that
 * order, while HOME_MOVE runs out a timer and leaves. enter_sweep, move_sweep and
 * check_arrive_sweep are ready-made bodies for the hooks of derived states. They share
 * reserved_pos_ and skill_slot_ with on_exit, which uses both whichever way the state ends, so
 * entry has to set them.
 */
#include "src/model/battle/unit/state/state_skill_move_abstract.h"

#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_model_rig.h"

namespace ns_unit {

void state_skill_move_abstract::on_execute(unit& in_unit, float in_elapsed) {
  if (state_ == state::HOME_MOVE) {
    move_home(in_unit, in_elapsed);
    return;
  }
  const owner_ref self(&in_unit);
  check_before_move(in_unit, in_elapsed);
  // The hook may have taken the unit out of this state, and a step after that would shift a unit
  // whose position on_exit has already restored.
  if (!is_current(self)) return;
  move(in_unit, in_elapsed);
  check_arrive(in_unit);
}

void state_skill_move_abstract::on_exit(unit& in_unit) {
  // If the sweep is cut short before its last turn, this is still the position saved on entry, so
  // the unit jumps back to where it began.
  in_unit.set_x(reserved_pos_.x);
  in_unit.set_y(reserved_pos_.y);
  in_unit.reset_unit_skill(skill_slot_);
  in_unit.add_skill_cooltime(skill_slot_, -1.0f);
}

bool state_skill_move_abstract::set_dir(unit_enum::dir in_dir, unit& in_unit) {
  dir_ = in_dir;
  in_unit.set_dir(in_dir, false);
  return true;
}

bool state_skill_move_abstract::move_home(unit& in_unit, float in_elapsed) {
  move_home_time_ += in_elapsed;
  // The comparison is strict: with a duration of 0, the first update with positive time ends the
  // state, while one of 0 seconds compares 0 > 0 and stays.
  if (move_home_time_ > move_home_total_duration_) {
    next_state(in_unit);
    return true;
  }
  return move(in_unit, in_elapsed);
}

bool state_skill_move_abstract::next_state(unit& in_unit) { return in_unit.set_basic_state(); }

void state_skill_move_abstract::take_reserved_slot(unit& in_unit) {
  skill_slot_ = in_unit.reserved_select_skill_slot();
  in_unit.set_reserved_select_skill_slot(-1);
  in_unit.remove_skill_cooltime(skill_slot_);
}

bool state_skill_move_abstract::set_camera_bounds(unit& in_unit) {
  const std::shared_ptr<ns_rect::rect> view = ns_camera::camera_mgr::instance().camera_rect();
  if (!view) return false;
  // A view from -5 to 5 and a half width of 1 give the bounds -6 and 6.
  left_x_ = view->left() - in_unit.width_half();
  right_x_ = view->right() + in_unit.width_half();
  return true;
}

bool state_skill_move_abstract::turn_at_bound(unit& in_unit) {
  if (dir_ == unit_enum::dir::LEFT) {
    if (in_unit.x() > left_x_) return false;
    set_dir(unit_enum::dir::RIGHT, in_unit);
  } else {
    if (in_unit.x() < right_x_) return false;
    set_dir(unit_enum::dir::LEFT, in_unit);
  }
  // Direction and count are settled before the skill fires, since use_skill may end this state;
  // the false result then keeps check_arrive_sweep from writing to it.
  ++dir_change_count_;
  const owner_ref self(&in_unit);
  in_unit.use_skill(skill_slot_);
  return is_current(self);
}

void state_skill_move_abstract::step_x(unit& in_unit, float in_step) const {
  in_unit.set_x(dir_ == unit_enum::dir::LEFT ? in_unit.x() - in_step : in_unit.x() + in_step);
}

bool state_skill_move_abstract::start_skill_ani(unit& in_unit, bool in_refresh_target) {
  const owner_ref self(&in_unit);
  take_reserved_slot(in_unit);
  in_unit.ani_using_name(unit_model_rig::ANI_SKILL_LOOP, true, true, true);
  if (in_refresh_target) in_unit.refresh_target_unit_skill(skill_slot_);
  return is_current(self);
}

bool state_skill_move_abstract::enter_sweep(unit& in_unit, bool in_refresh_target) {
  // Saved ahead of the camera check, because on_exit writes this position back even when no sweep
  // starts.
  reserved_pos_ = {in_unit.x(), in_unit.y()};
  move_home_time_ = 0.0f;
  if (!set_camera_bounds(in_unit)) {
    // Nothing to sweep across: no stale bounds or start of an earlier use are taken up.
    skill_slot_ = -1;
    state_ = state::HOME_MOVE;
    move_home_total_duration_ = 0.0f;
    return false;
  }
  dir_change_count_ = 0;
  state_ = state::ATTACK_MOVE;
  vel_ = SWEEP_VEL;
  if (!start_skill_ani(in_unit, in_refresh_target)) return false;
  set_dir(in_unit.target_dir(), in_unit);
  return true;
}

bool state_skill_move_abstract::move_sweep(unit& in_unit, float in_elapsed) {
  if (!(in_elapsed > 0.0f)) return false;
  const float step = vel_ * in_elapsed;
  if (!(step > 0.0f)) return false;
  step_x(in_unit, step);
  return true;
}

bool state_skill_move_abstract::check_arrive_sweep(unit& in_unit) {
  if (!turn_at_bound(in_unit)) return false;
  // With a limit of 1 the first bound ends the sweep; with 3 the unit turns and sweeps on twice
  // before the third bound ends it.
  if (dir_change_count_ < max_dir_change_) return true;
  state_ = state::HOME_MOVE;
  move_home_time_ = 0.0f;
  move_home_total_duration_ = 0.0f;
  // Replaces the position saved on entry, so that on_exit leaves the unit where the sweep stopped.
  reserved_pos_ = {in_unit.x(), in_unit.y()};
  return true;
}

}  // namespace ns_unit
