/*
 * Rebuilds a hero's stat set and ability container from scratch on each refresh. The row's base
 * stats go in first, awakening ratios are buffed on top, the container is refilled, and the unit
 * manager then applies that container to the stats. The order matters, because each later stage
 * works on what the earlier ones left. The helpers keep no state and can also be called singly, so
 * each repeats its own null checks.
 */
#include "src/model/battle/unit/hero/util_stat.h"

#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit::hero {

bool util_stat::refresh_stat(hero_enum::index in_hero_index, unit_stat* in_stat,
                             ns_ability::ability_container* in_ability_data, scene_index in_scene_index,
                             team_type in_team, int in_unit_id, bool in_use_global_buff, int in_awakening) const {
  // Everything that can refuse the refresh is tested before the first write, so a false return
  // leaves the caller's stats and container as they were.
  if (in_scene_index == scene_index::NONE || in_hero_index == hero_enum::index::NONE || !in_stat || !in_ability_data) {
    return false;
  }
  const std::shared_ptr<hero_data> row = hero_mgr::instance().get_data(in_hero_index);
  if (!row || !row->base_stat()) return false;
  base_stat(row.get(), in_stat);
  // The result is ignored on purpose: false for awakening 0 only means there is no bonus to add.
  buff_awakening(in_stat, in_awakening);
  refresh_ability(row.get(), in_ability_data, in_scene_index, in_team, in_unit_id, in_use_global_buff);
  // Must come last, since it reads the container that refresh_ability has just refilled.
  unit_mgr::instance().refresh_buff_stat(in_team, in_scene_index, unit_enum::unit_type::HERO,
                                         static_cast<int>(in_hero_index), in_stat, in_ability_data, true);
  return true;
}

bool util_stat::base_stat(const hero_data* in_data, unit_stat* in_stat) const {
  if (!in_data || !in_stat || !in_data->base_stat()) return false;
  in_stat->reset();
  in_stat->set_using_base_stat(in_data->base_stat().get());
  return true;
}

bool util_stat::buff_awakening(unit_stat* in_stat, int in_awakening) const {
  if (!in_stat || in_awakening < 1) return false;
  const hero_mgr& mgr = hero_mgr::instance();
  for (int i = 0; i < static_cast<int>(stat_enum::index::END); ++i) {
    const float ratio = mgr.get_awakening_buff_ratio(i, in_awakening);
    if (ratio > 0.0f) {
      in_stat->buff_stat(static_cast<stat_enum::index>(i), ratio, BUFF_ID_AWAKENING, stat_enum::buff_type::AWAKENING,
                         team_type::NONE, -1);
    }
  }
  // True means the stats were gone through, even if no ratio was above 0 and nothing was buffed.
  return true;
}

bool util_stat::refresh_ability(const hero_data* in_data, ns_ability::ability_container* in_ability_data,
                                scene_index in_scene_index, team_type in_team, int in_unit_id,
                                bool in_use_global_buff) const {
  if (!in_data || !in_ability_data) return false;
  // Emptied first so that repeated refreshes do not pile up the same abilities.
  in_ability_data->reset();
  ns_global_buff::global_buff_mgr::instance().add_hero_ability(*in_ability_data, in_team, in_unit_id);
  if (in_use_global_buff) {
    unit_mgr::instance().refresh_global_buff_ability(in_ability_data, in_team, unit_enum::unit_type::HERO,
                                                     static_cast<int>(in_data->index()), in_scene_index, nullptr);
  }
  return true;
}

}  // namespace ns_unit::hero
