// ns_unit::util_skill_target_debuff: the single-target chooser of the searches of debuff skills (see
// util_skill_target_type).
#pragma once

#include "src/model/battle/rules/skill/util_skill_target_type.h"

namespace ns_unit {

class util_skill_target_debuff : public util_skill_target_type {
 public:
  static constexpr const char* TAG = "ns_unit.util_skill_target_debuff";
};

}  // namespace ns_unit
