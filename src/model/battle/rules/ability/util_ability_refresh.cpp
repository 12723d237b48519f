/*
 * Answers true without touching its four arguments, so null pointers pass and the ability
 * container stays as it was; the one instance is built on the first call to instance().
 */
#include "src/model/battle/rules/ability/util_ability_refresh.h"

namespace ns_unit {

util_ability_refresh& util_ability_refresh::instance() {
  static util_ability_refresh util;
  return util;
}

bool util_ability_refresh::refresh_ability_using_skill(const unit_base_stat* in_unit_base_stat,
                                                       ns_ability::ability_container* in_ability_data,
                                                       ns_team::team_enum::team_type in_team, int in_unit_id) const {
  (void)in_unit_base_stat, (void)in_ability_data, (void)in_team, (void)in_unit_id;
  return true;
}

}  // namespace ns_unit
