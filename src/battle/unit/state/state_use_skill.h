// ns_unit::state_use_skill: using the selected slot's skill; every cooldown advances. What the
// state plays and fires comes with the skill states.
#pragma once

#include "src/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_use_skill : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_use_skill";

  state_use_skill() : state_unit_abstract(unit_enum::state_type::USE_SKILL) {}

 protected:
  void on_execute(unit& in_unit, float in_elapsed) override;
};

}  // namespace ns_unit
