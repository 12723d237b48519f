#include "src/features/berserker_equip/berserker_equip_info_mgr.h"

#include "src/app/scene/scene_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"

namespace ns_berserker_equip {

berserker_equip_info_mgr& berserker_equip_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::team_store_or_my<berserker_equip_info_mgr>(in_team);
}

berserker_equip_info_mgr::index berserker_equip_info_mgr::get_berserker_index(team_type in_team,
                                                                              scene_index in_scene_index,
                                                                              int in_set_index) {
  if (in_scene_index == scene_index::NONE) {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    in_scene_index = scenes ? scenes->current_scene_index() : scene_index::NONE;
  }
  return get_info_mgr(in_team).get_berserker_index(in_scene_index, in_set_index);
}

bool berserker_equip_info_mgr::is_equipped(team_type in_team, scene_index in_scene_index, int in_set_index,
                                           index in_index) {
  return get_info_mgr(in_team).is_equipped(in_scene_index, in_set_index, in_index);
}

berserker_equip_info_mgr::index berserker_equip_info_mgr::get_berserker_index(scene_index in_scene_index,
                                                                              int in_set_index) const {
  const berserker_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  return set ? set->berserker_index() : index::NONE;
}

bool berserker_equip_info_mgr::is_equipped(scene_index in_scene_index, int in_set_index, index in_index) const {
  const berserker_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  return set && set->is_equipped(in_index);
}

bool berserker_equip_info_mgr::equip_set(scene_index in_scene_index, int in_set_index, index in_index) {
  berserker_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  if (in_index == index::NONE || !set) return false;
  if (!ns_berserker::berserker_info_mgr::get_item(team(), in_index)) return false;
  set->set_berserker_index(in_index);
  return true;
}

}  // namespace ns_berserker_equip
