// ns_unit::state_move: walking to the target. It picks a target among the opponents of the side
// the unit searches (in PvP the last hero, elsewhere the first monster), closes in at the walking
// speed of the unit's side (heroes and soldiers only: the hero manager's team speed, never their
// own move speed; other kinds never step) and changes to the attack state once the target is in
// range. Every cooldown advances. Without opponents it stays, walking on the spot.
#pragma once

#include <memory>

#include "src/model/battle/unit/state/state_unit_abstract.h"
#include "src/model/battle/unit/util_move.h"

namespace ns_unit {

class state_move : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_move";

  state_move() : state_unit_abstract(unit_enum::state_type::MOVE), util_move_(std::make_unique<util_move>()) {}

  // Drops the movement utility.
  void dispose() override { util_move_.reset(); }

  // Keeps the target the unit has, else picks one; false when none can be had.
  static bool set_target(unit& in_unit);
  // One step toward the target; false when the unit did not step (in range, or no speed).
  bool move(unit& in_unit, unit* in_target, float in_elapsed) const;
  // The walking speed of a hero's or soldier's side; 0 for every other kind.
  static float get_move_vel(const unit& in_unit);

 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, float in_elapsed) override;
  void on_exit(unit& in_unit) override;

 private:
  std::unique_ptr<util_move> util_move_;
};

}  // namespace ns_unit
