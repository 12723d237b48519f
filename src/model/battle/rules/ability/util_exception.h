// ns_ability::util_exception: the checks of ability table rows and ability records that the feature
// tables run when they load; every check answers true for an invalid row or record. Stateless,
// owned by ability_mgr.
#pragma once

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/ability/ability_data.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"

namespace ns_ability {

class util_exception {
 public:
  static constexpr const char* TAG = "ability.util_exception";

  // Every row of the ability table by check_exception(row); true when any fails.
  bool check_exception_after_load() const;
  // A team-wide twin must name a plain ability (one that is neither a twin nor team-wide on its
  // own); valid for no row and for rows that are no twin.
  bool check_exception(const ability_data* in_row) const;
  // The numbers of one record (a positive ratio, a probability in (0, 1], a duration no longer
  // than a non-negative cooldown), then the kind check.
  bool check_exception(const ability_stat_data* in_data, ns_skill::skill_enum::index in_skill_index) const;
  // The ability's kind against its target.
  bool check_exception(ability_enum::index in_ability_index, ns_skill::skill_enum::target_type in_target_type,
                       ns_skill::skill_enum::index in_skill_index, float in_cooltime) const;
};

}  // namespace ns_ability
