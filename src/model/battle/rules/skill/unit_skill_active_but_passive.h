// ns_unit::unit_skill_active_but_passive: the slot of a skill chosen like an active one but
// aimed at nobody: its refresh finds no targets, and the end of its animation marks the owner as
// having used a skill.
#pragma once

#include "src/model/battle/rules/skill/unit_skill_active.h"

namespace ns_unit {

class unit_skill_active_but_passive : public unit_skill_active {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_active_but_passive";

  using unit_skill_active::unit_skill_active;

  bool refresh_target() override { return true; }
  bool do_after_skill_ani() override;
};

}  // namespace ns_unit
