// ns_unit::util_ability_stat_ratio: the stat-rebuild pass that lays the ratio bonuses (the abilities counted in percent) of a unit's abilities on its stat set. Shared, stateless.
#pragma once

#include "src/battle/rules/ability/util_ability_stat.h"
#include "src/battle/unit/unit_enum.h"

namespace ns_unit {

class util_ability_stat_ratio : public util_ability_stat {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_stat_ratio";

  static util_ability_stat_ratio& instance();

  bool buff_stat(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                 ns_scene::scene_enum::index in_scene_index, ns_team::team_enum::team_type in_team) const {
    (void)in_scene_index, (void)in_team;
    return buff_stat_pass(in_stat, in_ability_data, true);
  }

 private:
  util_ability_stat_ratio() = default;
};

}  // namespace ns_unit
