// ns_unit::state_idle_cooltime: idling while the cooldowns run (every cooldown advances). A unit
// that stands here (the campaign's monsters) strikes back: once its attack interval is over it
// takes as target the nearest opponent that has come to fight it (an opponent in its attack
// state aimed at this unit) and enters the attack state; it looks again every frame until one
// comes.
#pragma once

#include "src/model/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_idle_cooltime : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_idle_cooltime";

  state_idle_cooltime() : state_unit_abstract(unit_enum::state_type::IDLE_COOLTIME) {}

  // The nearest living opponent in its attack state whose target is in_unit; null when none.
  static unit* find_engaged_opponent(const unit& in_unit);

 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, float in_elapsed) override;

 private:
  static bool strike_back(unit& in_unit);
};

}  // namespace ns_unit
