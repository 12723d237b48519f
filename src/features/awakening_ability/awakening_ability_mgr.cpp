#include "src/features/awakening_ability/awakening_ability_mgr.h"

namespace ns_awakening_ability {

awakening_ability_mgr& awakening_ability_mgr::instance() {
  static awakening_ability_mgr mgr;
  return mgr;
}

bool awakening_ability_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene,
                                                ns_team::team_enum::team_type in_team, bool in_need_force) {
  return util_global_buff_.rebuild(in_scene, in_team, in_need_force, {});
}

}  // namespace ns_awakening_ability
