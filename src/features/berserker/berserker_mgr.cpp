#include "src/features/berserker/berserker_mgr.h"

#include <string>

#include "src/app/loader/atlas_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/features/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker/local_data.h"

namespace ns_berserker {

berserker_mgr& berserker_mgr::instance() {
  static berserker_mgr mgr;
  return mgr;
}

std::shared_ptr<berserker_data> berserker_mgr::get_data(berserker_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

engine::sprites::sprite_ptr berserker_mgr::get_btn_sprite(berserker_enum::index in_index) const {
  if (static_cast<int>(in_index) < 0) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::INGAME,
                                                    "berserker-" + std::to_string(static_cast<int>(in_index)));
}

bool berserker_mgr::check_berserker_start(team_type in_team, bool in_is_auto) {
  if (in_team == team_type::MY_TEAM && in_is_auto != game_info_mgr::instance().is_berserker_mode_auto()) return false;
  return berserker_cooltime_mgr::get_instance(in_team).check_start();
}

bool berserker_mgr::is_berserker_ing(team_type in_team) const {
  return berserker_cooltime_mgr::get_instance(in_team).is_berserker_ing();
}

bool berserker_mgr::reset_berserker(team_type in_team) { return berserker_cooltime_mgr::get_instance(in_team).reset(); }

bool berserker_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                                        bool in_need_force) {
  return util_global_buff_.rebuild(in_scene, in_team, in_need_force, {});
}

}  // namespace ns_berserker
