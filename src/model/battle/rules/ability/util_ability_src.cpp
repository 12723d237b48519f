/*
 * Answers a null shared pointer for every team and stat, so a caller has to test the result before
 * using the record.
 */
#include "src/model/battle/rules/ability/util_ability_src.h"

namespace ns_unit {

util_ability_src& util_ability_src::instance() {
  static util_ability_src util;
  return util;
}

std::shared_ptr<hero::hero_info> util_ability_src::find_src(ns_team::team_enum::team_type in_team,
                                                            stat_enum::index in_src_stat_index) const {
  (void)in_team, (void)in_src_stat_index;
  return nullptr;
}

}  // namespace ns_unit
