// ns_unit::unit_skill_transform_boss: the slot of TRANSFORM_BOSS. No summoning slot is given to
// it, so the boss never transforms: the skill answers false and does nothing.
#pragma once

#include "src/model/battle/rules/skill/unit_skill_transform.h"

namespace ns_unit {

class unit_skill_transform_boss : public unit_skill_transform {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_transform_boss";

  unit_skill_transform_boss(unit* in_owner, bool in_need_delay)
      : unit_skill_transform(in_owner, ns_skill::skill_enum::index::TRANSFORM_BOSS, nullptr, in_need_delay) {}
};

}  // namespace ns_unit
