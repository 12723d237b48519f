/*
 * Hands the rebuild to buff_stat_pass with the percent flag set; scene and team do not narrow the
 * choice.
 */
#include "src/model/battle/rules/ability/util_ability_stat_ratio.h"

#include "src/model/battle/rules/ability/ability_mgr.h"

namespace ns_unit {

util_ability_stat_ratio& util_ability_stat_ratio::instance() {
  static util_ability_stat_ratio util;
  return util;
}

bool util_ability_stat_ratio::buff_stat(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                                        ns_scene::scene_enum::index in_scene_index, team_type in_team) const {
  (void)in_scene_index, (void)in_team;
  return buff_stat_pass(in_stat, in_ability_data, true);
}

bool util_ability_stat_ratio::is_enable_buff(ability in_index, ns_scene::scene_enum::index, team_type) const {
  // The same test the pass makes for each ability, but one whose stat is NONE or MULTI answers
  // true here and still gets no buff.
  return ns_ability::ability_mgr::instance().is_percent_ratio(in_index);
}

}  // namespace ns_unit
