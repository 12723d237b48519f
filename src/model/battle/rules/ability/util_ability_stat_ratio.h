// ns_unit::util_ability_stat_ratio: the ratio pass of a unit's stat rebuild: every percent stat
// ability of its container becomes ratio buffs (id 9992), one per maker and buff type.
#pragma once

#include "src/model/battle/rules/ability/util_ability_stat.h"

namespace ns_unit {

class util_ability_stat_ratio : public util_ability_stat {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_stat_ratio";

  static util_ability_stat_ratio& instance();

  // False without a stat set, container or index list; else whether the container held any index.
  bool buff_stat(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                 ns_scene::scene_enum::index in_scene_index, team_type in_team) const;
  // The pass takes the percent abilities.
  bool is_enable_buff(ability in_index, ns_scene::scene_enum::index in_scene_index, team_type in_team) const;
  // The value unchanged.
  float calc_stat(stat_enum::index, float in_default_value, team_type, ns_scene::scene_enum::index) const {
    return in_default_value;
  }
};

}  // namespace ns_unit
