// ns_unit::state_appear: the unit comes onto the field: its appear animation, or straight to its
// basic state without one; a unit that is already dead dies at once, without animation. No
// cooldown advances.
#pragma once

#include "src/model/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_appear : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_appear";

  state_appear() : state_unit_abstract(unit_enum::state_type::APPEAR) {}

 protected:
  void on_enter(unit& in_unit) override;
};

}  // namespace ns_unit
