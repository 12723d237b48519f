#include "src/features/skill_hero/skill_hero_mgr.h"

#include "src/features/skill_hero/local_data.h"

namespace ns_skill_hero {

skill_hero_mgr& skill_hero_mgr::instance() {
  static skill_hero_mgr mgr;
  return mgr;
}

std::shared_ptr<skill_hero_data> skill_hero_mgr::get_data(skill_hero_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

bool skill_hero_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                                         bool in_need_force, bool) {
  return util_global_buff_.rebuild(in_scene, in_team, in_need_force, {});
}

}  // namespace ns_skill_hero
