#include "src/features/skill_hero/skill_hero_mgr.h"

#include "src/features/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/skill_hero/local_data.h"

namespace ns_skill_hero {

skill_hero_mgr& skill_hero_mgr::instance() {
  static skill_hero_mgr mgr;
  return mgr;
}

std::shared_ptr<skill_hero_data> skill_hero_mgr::get_data(skill_hero_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

bool skill_hero_mgr::is_proper(ns_team::team_enum::team_type in_team, skill_hero_enum::index in_index,
                               bool in_is_check_berserker_ing) const {
  const std::shared_ptr<skill_hero_data> row = get_data(in_index);
  return is_proper_berserker(in_team, row.get(), in_is_check_berserker_ing);
}

bool skill_hero_mgr::is_proper_berserker(ns_team::team_enum::team_type in_team, const skill_hero_data* in_data,
                                         bool in_is_check_berserker_ing) const {
  if (!in_data) return false;
  if (in_data->berserker_index == ns_berserker::berserker_enum::index::NONE) return true;
  const ns_berserker::berserker_enum::index equipped = ns_berserker_equip::berserker_equip_info_mgr::get_berserker_index(
      in_team, ns_scene::scene_enum::index::NONE, -1);
  if (equipped != in_data->berserker_index) return false;
  return !in_is_check_berserker_ing || ns_berserker::berserker_cooltime_mgr::get_instance(in_team).is_berserker_ing();
}

bool skill_hero_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                                         bool in_need_force, bool) {
  return util_global_buff_.rebuild(in_scene, in_team, in_need_force, {});
}

}  // namespace ns_skill_hero
