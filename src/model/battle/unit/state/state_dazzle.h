// ns_unit::state_dazzle: dazzled: idle and the attack cooldown dropped; only buff cooldowns
// advance. The buff's end sends the unit back; leaving restarts the attack and the skill try.
#pragma once

#include "src/model/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_dazzle : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_dazzle";

  state_dazzle() : state_unit_abstract(unit_enum::state_type::DAZZLE) {}

 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, float in_elapsed) override;
  void on_exit(unit& in_unit) override;
};

}  // namespace ns_unit
