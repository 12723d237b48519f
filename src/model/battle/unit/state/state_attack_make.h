// ns_unit::state_attack_make: the attack of a unit whose attack object makes units: each time the
// attack cooldown is over it restarts and the attack makes its units, without a target; an attack
// that cannot make any sends the unit back to its basic state. Every cooldown advances.
#pragma once

#include "src/model/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_attack_make : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_attack_make";

  state_attack_make() : state_unit_abstract(unit_enum::state_type::ATTACK_MAKE) {}

 protected:
  void on_execute(unit& in_unit, float in_elapsed) override;
  void on_exit(unit& in_unit) override;
};

}  // namespace ns_unit
