/*
 * Passes a row's level-1 numbers and growth settings to the general skill level formula in
 * skill_mgr, so hero skills keep no formula of their own.
 */
#include "src/features/skill_hero/util_stat.h"

#include "src/model/battle/objects/skill/skill_mgr.h"

namespace ns_skill_hero {

std::shared_ptr<ns_skill::skill_stat_data> util_stat::calc_stat(const skill_hero_data* in_data, int in_lv,
                                                                 bool in_is_start_from_lv1) const {
  if (!in_data) return nullptr;
  // The level goes on unchecked; its limits are left to the formula.
  return ns_skill::skill_mgr::instance().calc_stat(in_data->skill_stat_data.get(), in_lv, in_data->levelup_type,
                                                    in_data->levelup_value, in_is_start_from_lv1);
}

}  // namespace ns_skill_hero
