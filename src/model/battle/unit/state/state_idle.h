// ns_unit::state_idle: standing idle: no cooldown advances, so the unit neither attacks nor uses skills until
// it is moved out.
#pragma once

#include "src/model/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_idle : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_idle";

  state_idle() : state_unit_abstract(unit_enum::state_type::IDLE) {}

 protected:
  void on_enter(unit& in_unit) override;
};

}  // namespace ns_unit
