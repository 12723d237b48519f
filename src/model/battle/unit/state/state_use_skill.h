// ns_unit::state_use_skill: using the selected slot's skill. Entering marks the use as not yet
// fired, sets a SKILL_ANI_END_FORCE limit of SKILL_ANI_END_FORCE_TIME (so that the unit leaves
// after that long of advancing cooldowns at the latest), raises the hub's attack event, shows the
// skill symbol, counts a hero's skill use for the quest chain and plays the skill animation,
// whose skill frame fires the skill; without one (every hero) the skill fires at once and the
// unit returns to its basic state. Every cooldown advances. Leaving starts the slot's full
// cooldown when the skill fired, a 1 s retry otherwise, and resets the slot.
#pragma once

#include "src/model/battle/unit/state/state_unit_abstract.h"

namespace ns_unit {

class state_use_skill : public state_unit_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_use_skill";
  // Seconds.
  static constexpr float SKILL_ANI_END_FORCE_TIME = 2.0f;
  // Seconds until a skill that did not fire is tried again.
  static constexpr float SKILL_RETRY_TIME = 1.0f;

  state_use_skill() : state_unit_abstract(unit_enum::state_type::USE_SKILL) {}

  int skill_slot() const { return skill_slot_; }

 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, float in_elapsed) override;
  void on_exit(unit& in_unit) override;

 private:
  int skill_slot_ = -1;
};

}  // namespace ns_unit
