#include "src/features/trophy/trophy_mgr.h"

#include <string>

#include "src/app/loader/atlas_mgr.h"
#include "src/features/trophy/local_data.h"
#include "src/features/trophy/trophy_info_mgr.h"

namespace ns_trophy {

trophy_mgr& trophy_mgr::instance() {
  static trophy_mgr mgr;
  return mgr;
}

std::shared_ptr<trophy_data> trophy_mgr::get_data(int in_trophy_index) const {
  return local_data::instance().get_data_using_index(in_trophy_index);
}

engine::sprites::sprite_ptr trophy_mgr::get_pic(const trophy_data* in_data) const {
  if (!in_data) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::TROPHY_PIC,
                                                    std::to_string(in_data->index));
}

bool trophy_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                                     bool in_need_force) {
  ns_global_buff::global_buff_mgr::ability_list abilities;
  if (const trophy_info_mgr* roster = trophy_info_mgr::get_info_mgr(in_team)) {
    for (int key : roster->index_list()) {
      if (const auto info = roster->get_item(key); info && info->ability()) abilities.push_back(info->ability());
    }
  }
  return util_global_buff_.rebuild(in_scene, in_team, in_need_force, abilities);
}

}  // namespace ns_trophy
