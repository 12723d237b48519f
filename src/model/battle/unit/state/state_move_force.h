// ns_unit::state_move_force: walking in the facing direction without a target, at the walking
// speed of the unit's side (every kind walks here); every cooldown advances. It never leaves by
// itself.
#pragma once

#include <memory>

#include "src/model/battle/unit/state/state_unit_abstract.h"
#include "src/model/battle/unit/util_move.h"

namespace ns_unit {

class state_move_force : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_move_force";

  state_move_force() : state_unit_abstract(unit_enum::state_type::MOVE_FORCE), util_move_(std::make_unique<util_move>()) {}

  // Drops the movement utility.
  void dispose() override { util_move_.reset(); }

  // One step of the side's speed; false without utility or speed.
  bool move(unit& in_unit, float in_elapsed) const;
  // The side's walking speed (the hero manager's), for any kind.
  static float get_move_vel(const unit& in_unit);

 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, float in_elapsed) override;

 private:
  std::unique_ptr<util_move> util_move_;
};

}  // namespace ns_unit
