// ns_unit::state_dead: dead: the damage-over-time sources, buffs and cooldowns cleared, the
// model reset and the unit hidden; its team then takes it out. Nothing runs afterwards.
#pragma once

#include "src/model/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_dead : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_dead";

  state_dead() : state_unit_abstract(unit_enum::state_type::DEAD) {}

 protected:
  void on_enter(unit& in_unit) override;
};

}  // namespace ns_unit
