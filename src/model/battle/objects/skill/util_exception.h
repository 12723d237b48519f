// ns_skill::util_exception: the consistency check of a unit's skill numbers against the skill
// table (true: the numbers do not fit). Stateless, owned by skill_mgr.
#pragma once

#include "src/model/battle/objects/skill_enum.h"

namespace ns_skill {

class util_exception {
 public:
  static constexpr const char* TAG = "skill.util_exception";

  // False for no skill. True for no target kind, a ratio or probability of 0 or below, or a skill
  // without row; a passive skill's numbers are checked as its ability's; an active one needs a
  // cooldown of at least 1 s, and a skill on the user itself may neither act on the enemy side
  // nor attack.
  bool check_exception(skill_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                       skill_enum::target_type in_target_type) const;
};

}  // namespace ns_skill
