// ns_unit::util_ability_stat_value: the stat-rebuild pass that lays the absolute bonuses (the abilities not counted in percent); the unit's kind and row are not read of a unit's abilities on its stat set. Shared, stateless.
#pragma once

#include "src/battle/rules/ability/util_ability_stat.h"
#include "src/battle/unit/unit_enum.h"

namespace ns_unit {

class util_ability_stat_value : public util_ability_stat {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_stat_value";

  static util_ability_stat_value& instance();

  bool buff_stat(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                 ns_scene::scene_enum::index in_scene_index, ns_team::team_enum::team_type in_team,
                 unit_enum::unit_type in_unit_type, int in_unit_index) const {
    (void)in_scene_index, (void)in_team, (void)in_unit_type, (void)in_unit_index;
    return buff_stat_pass(in_stat, in_ability_data, false);
  }

 private:
  util_ability_stat_value() = default;
};

}  // namespace ns_unit
