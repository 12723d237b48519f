// ns_unit::state_flat: flattened: the animation frozen, the attack cooldown dropped and the model
// squashed to a tenth of its height over TWEEN_SCALE_DURATION; only buff cooldowns advance.
// The buff's end sends the unit back; leaving restores the model and restarts the attack and the
// skill try.
#pragma once

#include "src/model/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_flat : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_flat";
  // Seconds.
  static constexpr float TWEEN_SCALE_DURATION = 0.2f;

  state_flat() : state_unit_abstract(unit_enum::state_type::FLAT) {}

 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, float in_elapsed) override;
  void on_exit(unit& in_unit) override;
};

}  // namespace ns_unit
