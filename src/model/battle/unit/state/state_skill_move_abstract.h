// ns_unit::state_skill_move_abstract: what the three skill movements share. The unit sweeps
// across the field on its own (no cooldown advances), turns at its two bounds and fires the
// reserved slot's skill at every turn; after its last turn it ends (HOME_MOVE, then the basic
// state). Leaving, however it happens (the end, a death, a stun), puts the unit at the reserved
// position and starts the slot's full cooldown. The slot comes from the record's
// reserved_select_skill_slot, which entering clears.
#pragma once

#include "engine/core/vec2.h"
#include "src/model/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_skill_move_abstract : public state_unit_abstract {
 public:
  enum class state : int { ATTACK_MOVE = 0, HOME_MOVE = 1 };
  // The horizontal speed of the rush and the flat move, world units per second.
  static constexpr float SWEEP_VEL = 10.0f;

  unit_enum::dir dir() const { return dir_; }
  int dir_change_count() const { return dir_change_count_; }
  engine::vec2 reserved_pos() const { return reserved_pos_; }
  float left_x() const { return left_x_; }
  float right_x() const { return right_x_; }
  state move_state() const { return state_; }
  float move_home_time() const { return move_home_time_; }
  float move_home_total_duration() const { return move_home_total_duration_; }
  int skill_slot() const { return skill_slot_; }

 protected:
  state_skill_move_abstract(unit_enum::state_type in_type, int in_max_dir_change)
      : state_unit_abstract(in_type), max_dir_change_(in_max_dir_change) {}

  void on_execute(unit& in_unit, float in_elapsed) override;
  void on_exit(unit& in_unit) override;

  // One step of the sweep; false when the unit did not move.
  virtual bool move(unit& in_unit, float in_elapsed) = 0;
  // Checked before each sweeping step; the flat move's hook.
  virtual bool check_before_move(unit& in_unit, float in_elapsed) {
    (void)in_unit, (void)in_elapsed;
    return true;
  }
  // Turns and fires at a bound; true once arrived at one.
  virtual bool check_arrive(unit& in_unit) = 0;

  // The sweeping direction, and the unit turned that way (visibly only when it can walk).
  bool set_dir(unit_enum::dir in_dir, unit& in_unit);
  // The ending: time passes, then the basic state; the unit moves meanwhile.
  bool move_home(unit& in_unit, float in_elapsed);
  bool next_state(unit& in_unit);
  // Takes the reserved slot (clearing the reservation) and drops the slot's running cooldown.
  void take_reserved_slot(unit& in_unit);
  // The bounds just outside the camera's view by half the unit's width; false without camera.
  bool set_camera_bounds(unit& in_unit);
  // Arrived at the bound ahead: turns round, counts the turn and fires the slot's skill. False
  // when not arrived, or when the unit is gone or has left this state meanwhile.
  bool turn_at_bound(unit& in_unit);
  // x one step of in_step along the sweeping direction.
  void step_x(unit& in_unit, float in_step) const;

  // The rush's and the flat move's entry: the bounds from the camera, the start kept, the
  // reserved slot taken, the looping skill animation, the slot's targets refreshed when asked,
  // and the unit's facing as the sweeping direction. Without a camera the unit stays where it
  // is and leaves at its next update, with no slot to fire or to restart. False when the unit
  // left the state meanwhile.
  bool enter_sweep(unit& in_unit, bool in_refresh_target);
  // The looping skill animation, and the slot's targets refreshed when asked; false when the
  // unit left the state meanwhile.
  bool start_skill_ani(unit& in_unit, bool in_refresh_target);
  // A step of vel_ x elapsed along the sweeping direction; false for no time or no speed.
  bool move_sweep(unit& in_unit, float in_elapsed);
  // The rush's and the flat move's bounds: turn and fire, and after the last turn the sweep
  // ends where the unit stands.
  bool check_arrive_sweep(unit& in_unit);

  int max_dir_change_;
  unit_enum::dir dir_ = unit_enum::dir::NONE;
  int dir_change_count_ = 0;
  engine::vec2 reserved_pos_{};
  float left_x_ = 0.0f;
  float right_x_ = 0.0f;
  state state_ = state::ATTACK_MOVE;
  float move_home_time_ = 0.0f;
  float move_home_total_duration_ = 0.0f;
  // The horizontal speed of the rush and the flat move.
  float vel_ = 0.0f;
  int skill_slot_ = -1;
};

}  // namespace ns_unit
