#include "src/features/skill_equip/skill_equip_info_mgr.h"

#include "src/features/skill_hero/skill_hero_info_mgr.h"

namespace ns_skill_equip {

skill_equip_info_mgr* skill_equip_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<skill_equip_info_mgr>(in_team);
}

bool skill_equip_info_mgr::is_equipped(team_type in_team, scene_index in_scene_index, int in_set_index,
                                       index in_index) {
  const skill_equip_info_mgr* mgr = get_info_mgr(in_team);
  return mgr && mgr->is_equipped(in_scene_index, in_set_index, in_index);
}

bool skill_equip_info_mgr::is_equipped(scene_index in_scene_index, int in_set_index, index in_index) const {
  const skill_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  return set && set->is_equipped(in_index);
}

bool skill_equip_info_mgr::equip_set(scene_index in_scene_index, int in_set_index, int in_slot, index in_index) {
  skill_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  if (!set) return false;
  if (in_index != index::NONE && !ns_skill_hero::skill_hero_info_mgr::get_item(team(), in_index)) return false;
  return set->equip_set(in_slot, in_index);
}

}  // namespace ns_skill_equip
