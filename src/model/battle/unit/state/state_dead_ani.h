// ns_unit::state_dead_ani: dying: the death effect and animation, then DEAD at the animation's
// end or after MAX_DURATION, whichever comes first (DEAD at once without an animation). A unit
// healed back to life meanwhile returns to its basic state. No cooldown advances.
#pragma once

#include "src/model/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_dead_ani : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_dead_ani";
  // Seconds.
  static constexpr float MAX_DURATION = 1.0f;

  state_dead_ani() : state_unit_abstract(unit_enum::state_type::DEAD_ANI) {}

  float total_time() const { return total_time_; }
  bool is_time_up() const { return is_time_up_; }

 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, float in_elapsed) override;

 private:
  float total_time_ = 0.0f;
  bool is_time_up_ = false;
};

}  // namespace ns_unit
