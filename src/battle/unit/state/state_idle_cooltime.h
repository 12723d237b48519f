// ns_unit::state_idle_cooltime: idling while the cooldowns run (every cooldown advances).
#pragma once

#include "src/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_idle_cooltime : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_idle_cooltime";

  state_idle_cooltime() : state_unit_abstract(unit_enum::state_type::IDLE_COOLTIME) {}

 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, float in_elapsed) override;
};

}  // namespace ns_unit
