// ns_skill::util_levelup: the level formula of skills: a skill's table numbers grown by levels of
// one of its numbers. The hero skill tree counts from the first level; the soldier rules pass the
// awakening count and count from 0. Stateless, owned by skill_mgr.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/objects/skill/skill_stat_data.h"
#include "src/model/battle/rules/ability_enum.h"

namespace ns_skill {

class util_levelup {
 public:
  static constexpr const char* TAG = "ns_skill.util_levelup";

  // A new record of the default's numbers after lv steps (lv - 1 counting from the first level)
  // of in_levelup_value on the number the type names (the ratio freely; a positive duration, at
  // least 0.1; a positive cooldown shrinks, at least 1; a positive probability, within
  // 0.01..1); null for no record or a negative step count.
  std::shared_ptr<skill_stat_data> calc_stat(const skill_stat_data* in_default_data, std::int64_t in_lv,
                                             ns_ability::ability_enum::levelup_type in_levelup_type,
                                             float in_levelup_value, bool in_is_start_from_lv1) const;
};

}  // namespace ns_skill
