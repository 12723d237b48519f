#include "src/model/battle/unit/hero/util_stat.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"

namespace ns_unit::hero {

bool util_stat::refresh_stat(hero_enum::index in_hero_index, unit_stat* in_stat,
                             ns_ability::ability_container* in_ability_data, scene_index in_scene_index,
                             team_type in_team, int in_unit_id, bool in_use_global_buff, int in_awakening) const {
  if (in_scene_index == scene_index::NONE || in_hero_index == hero_enum::index::NONE || !in_stat || !in_ability_data) {
    return false;
  }
  const std::shared_ptr<hero_data> row = hero_mgr::instance().get_data(in_hero_index);
  if (!row || !row->base_stat()) return false;
  base_stat(row.get(), in_stat);
  buff_awakening(in_stat, in_awakening);
  refresh_ability(row.get(), in_ability_data, in_scene_index, in_team, in_unit_id, in_use_global_buff);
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
  return true;
}

bool util_stat::refresh_ability(const hero_data* in_data, ns_ability::ability_container* in_ability_data,
                                scene_index in_scene_index, team_type in_team, int in_unit_id,
                                bool in_use_global_buff) const {
  if (!in_data || !in_ability_data) return false;
  in_ability_data->reset();
  refresh_ability_equipment(in_ability_data, in_team, in_unit_id);
  if (in_use_global_buff) {
    unit_mgr::instance().refresh_global_buff_ability(in_ability_data, in_team, unit_enum::unit_type::HERO,
                                                     static_cast<int>(in_data->index()), in_scene_index, nullptr);
  }
  return true;
}

bool util_stat::refresh_ability_equipment(ns_ability::ability_container* in_ability_data, team_type in_team,
                                          int in_unit_id) const {
  if (!in_ability_data) return false;
  refresh_ability_equipment_have(in_ability_data, in_team, in_unit_id);
  refresh_ability_equipment_equip(in_ability_data, in_team, in_unit_id);
  return true;
}

bool util_stat::refresh_ability_equipment_have(ns_ability::ability_container* in_ability_data, team_type in_team,
                                               int in_unit_id) const {
  const auto* owned = ns_equipment::equipment_info_mgr::get_info_mgr(in_team);
  if (!in_ability_data || !owned) return false;
  for (ns_equipment::equipment_enum::type t : owned->index_list()) {
    const ns_equipment::equipment_info_struct* items = owned->get_item(t);
    if (!items) continue;
    for (int index : items->index_list()) {
      if (const auto item = items->get_info_using_equipment_index(index)) {
        refresh_ability_using_equipment_internal(in_ability_data, item->ability_have_list().get(), in_team,
                                                 in_unit_id);
      }
    }
  }
  return true;
}

// The items worn in the current set of the scene being played (not the scene the stats are for).
bool util_stat::refresh_ability_equipment_equip(ns_ability::ability_container* in_ability_data, team_type in_team,
                                                int in_unit_id) const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const auto* store = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(in_team);
  const auto* owned = ns_equipment::equipment_info_mgr::get_info_mgr(in_team);
  if (!in_ability_data || !scenes || !store || !owned) return false;
  const auto* set = store->get_equip_info(scenes->current_scene_index(), -1);
  if (!set) return false;
  for (auto t : {ns_equipment::equipment_enum::type::WEAPON, ns_equipment::equipment_enum::type::ACCESSORY,
                 ns_equipment::equipment_enum::type::ARMOR}) {
    const int index = set->get_equipment_index(t);
    if (const auto item = index >= 0 ? owned->get_info(index) : nullptr) {
      refresh_ability_using_equipment_internal(in_ability_data, item->ability_equip_list().get(), in_team,
                                                 in_unit_id);
    }
  }
  return true;
}

bool util_stat::refresh_ability_using_equipment_internal(ns_ability::ability_container* in_ability_data,
                                                         const ns_equipment::equipment_info::ability_list* in_list,
                                                         team_type in_team, int in_unit_id) const {
  if (!in_ability_data || !in_list || in_list->empty()) return false;
  for (const auto& ability : *in_list) {
    if (ability) {
      in_ability_data->refresh_ability(ability.get(), false, stat_enum::buff_type::EQUIPMENT, in_team, in_unit_id);
    }
  }
  return true;
}

}  // namespace ns_unit::hero
