// ns_unit::util_ability_stat_value: the value pass of a unit's stat rebuild: every absolute stat
// ability of its container becomes absolute buffs (id 9992), one per maker and buff type.
#pragma once

#include "src/model/battle/rules/ability/util_ability_stat.h"

namespace ns_unit {

class util_ability_stat_value : public util_ability_stat {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_stat_value";

  static util_ability_stat_value& instance();

  // As the ratio pass for the abilities that are not percent ones; unit type and index unused.
  bool buff_stat(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                 ns_scene::scene_enum::index in_scene_index, team_type in_team, unit_enum::unit_type in_unit_type,
                 int in_unit_index) const;
  // The pass takes the abilities that are not percent ones.
  bool is_enable_buff(ability in_index, ns_scene::scene_enum::index in_scene_index, team_type in_team) const;
  // The ratio unchanged.
  float calc_stat(stat_enum::index, float in_ratio, team_type, ns_scene::scene_enum::index, unit_enum::unit_type,
                  int) const {
    return in_ratio;
  }
};

}  // namespace ns_unit
