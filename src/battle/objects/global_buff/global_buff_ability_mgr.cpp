/*
 * Sums buff ratios in a map whose key is the full set of six values. A lookup finds only what was
 * added under exactly the same six; it doesn't fall back to a wider group.
 */
#include "src/battle/objects/global_buff/global_buff_ability_mgr.h"

namespace ns_global_buff {

global_buff_ability_mgr& global_buff_ability_mgr::instance() {
  static global_buff_ability_mgr mgr;
  return mgr;
}

bool global_buff_ability_mgr::add_ratio(ability in_ability, scene in_scene, team in_team, unit_type in_unit_type,
                                        int in_unit_index, range_type in_range_type, float in_ratio) {
  if (in_ability == ability::NONE || in_scene == scene::NONE || in_ratio == 0.0f) return false;
  // A new key starts at 0, so adding 0.1 and then 0.05 under one key gives 0.15.
  ratios_[{in_ability, in_scene, in_team, in_unit_type, in_unit_index, in_range_type}] += in_ratio;
  return true;
}

float global_buff_ability_mgr::get_ratio(ability in_ability, scene in_scene, team in_team, unit_type in_unit_type,
                                         int in_unit_index, range_type in_range_type) const {
  if (in_ability == ability::NONE || in_scene == scene::NONE) return 0.0f;
  // Searching with find keeps a query from creating an empty entry.
  const auto it = ratios_.find({in_ability, in_scene, in_team, in_unit_type, in_unit_index, in_range_type});
  return it == ratios_.end() ? 0.0f : it->second;
}

}  // namespace ns_global_buff
