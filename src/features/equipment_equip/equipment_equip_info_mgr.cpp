#include "src/features/equipment_equip/equipment_equip_info_mgr.h"

#include "src/features/equipment/equipment_info_mgr.h"

namespace ns_equipment_equip {

equipment_equip_info_mgr* equipment_equip_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<equipment_equip_info_mgr>(in_team);
}

bool equipment_equip_info_mgr::is_equipped(team_type in_team, scene_index in_scene_index, int in_set_index,
                                           int in_equipment_index) {
  const equipment_equip_info_mgr* mgr = get_info_mgr(in_team);
  return mgr && mgr->is_equipped(in_scene_index, in_set_index, in_equipment_index);
}

bool equipment_equip_info_mgr::is_equipped(scene_index in_scene_index, int in_set_index, int in_equipment_index) const {
  const equipment_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  return set && set->is_equipped(in_equipment_index);
}

bool equipment_equip_info_mgr::equip_set(scene_index in_scene_index, int in_set_index, type in_type,
                                         int in_equipment_index) {
  equipment_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  if (in_type == type::NONE || !set) return false;
  if (in_equipment_index >= 0 && !ns_equipment::equipment_info_mgr::get_info(team(), in_equipment_index)) return false;
  return set->equip_set(in_type, in_equipment_index);
}

}  // namespace ns_equipment_equip
