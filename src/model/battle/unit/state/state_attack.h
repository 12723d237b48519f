// ns_unit::state_attack: attacking one target on the attack cooldown: each time the cooldown is
// over (or at once when the attack is forced) the attack cooldown restarts and the attack object
// attacks the target. A target that is gone or cannot be hit sends the unit back to its basic
// state, but only once no attack animation plays. Every cooldown advances.
#pragma once

#include "src/model/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_attack : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_attack";

  state_attack() : state_unit_abstract(unit_enum::state_type::ATTACK) {}

  // A target other than the unit that can be hit.
  static bool is_target_enable(const unit& in_unit, const unit* in_target);
  // Forced: always; otherwise not while the attack cooldown runs during an attack animation,
  // nor during a skill or hurt animation.
  static bool is_attack_enable(const unit& in_unit, bool in_is_attack_force);

 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, float in_elapsed) override;
  void on_exit(unit& in_unit) override;
};

}  // namespace ns_unit
