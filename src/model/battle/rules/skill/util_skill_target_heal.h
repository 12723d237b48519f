// ns_unit::util_skill_target_heal: the single-target chooser of the searches of heal skills (see
// util_skill_target_type).
#pragma once

#include "src/model/battle/rules/skill/util_skill_target_type.h"

namespace ns_unit {

class util_skill_target_heal : public util_skill_target_type {
 public:
  static constexpr const char* TAG = "ns_unit.util_skill_target_heal";
};

}  // namespace ns_unit
