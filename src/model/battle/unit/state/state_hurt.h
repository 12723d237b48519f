// ns_unit::state_hurt: the hurt animation (every cooldown advances); its end returns the unit to
// its basic state, and leaving restarts the attack cooldown and the skill try.
#pragma once

#include "src/model/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_hurt : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_hurt";

  state_hurt() : state_unit_abstract(unit_enum::state_type::HURT) {}

 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, float in_elapsed) override;
  void on_exit(unit& in_unit) override;
};

}  // namespace ns_unit
