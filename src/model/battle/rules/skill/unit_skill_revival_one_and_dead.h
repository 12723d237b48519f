// ns_unit::unit_skill_revival_one_and_dead: the revival that costs its user's life: once its
// animation ends the owner dies at once.
#pragma once

#include "src/model/battle/rules/skill/unit_skill_revival_one.h"

namespace ns_unit {

class unit_skill_revival_one_and_dead : public unit_skill_revival_one {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_revival_one_and_dead";

  explicit unit_skill_revival_one_and_dead(unit* in_owner);

  // The revival target forgotten, then the owner dies (directly, into the dead list, with its
  // before-death abilities); true.
  bool do_after_skill_ani() override;
};

}  // namespace ns_unit
