/*
 * Hands the rebuild to buff_stat_pass with the percent flag cleared; scene, team, unit type and
 * unit index do not narrow the choice.
 */
#include "src/model/battle/rules/ability/util_ability_stat_value.h"

#include "src/model/battle/rules/ability/ability_mgr.h"

namespace ns_unit {

util_ability_stat_value& util_ability_stat_value::instance() {
  static util_ability_stat_value util;
  return util;
}

bool util_ability_stat_value::buff_stat(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                                        ns_scene::scene_enum::index in_scene_index, team_type in_team,
                                        unit_enum::unit_type in_unit_type, int in_unit_index) const {
  (void)in_scene_index, (void)in_team, (void)in_unit_type, (void)in_unit_index;
  return buff_stat_pass(in_stat, in_ability_data, false);
}

bool util_ability_stat_value::is_enable_buff(ability in_index, ns_scene::scene_enum::index, team_type) const {
  // The exact opposite of the ratio pass's answer, so for a given ability one of the two passes
  // says yes and the other no.
  return !ns_ability::ability_mgr::instance().is_percent_ratio(in_index);
}

}  // namespace ns_unit
