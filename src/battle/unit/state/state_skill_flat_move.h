// ns_unit::state_skill_flat_move: the flattening skill's move; no cooldown advances. Its move
// comes with the skill states.
#pragma once

#include "src/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_skill_flat_move : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_skill_flat_move";

  state_skill_flat_move() : state_unit_abstract(unit_enum::state_type::SKILL_FLAT_MOVE) {}
};

}  // namespace ns_unit
