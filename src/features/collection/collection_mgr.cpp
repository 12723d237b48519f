#include "src/features/collection/collection_mgr.h"

#include <string>

#include "src/app/loader/atlas_mgr.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/local_data.h"

namespace ns_collection {

collection_mgr& collection_mgr::instance() {
  static collection_mgr mgr;
  return mgr;
}

std::shared_ptr<collection_data> collection_mgr::get_data(collection_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

std::int64_t collection_mgr::get_levelup_cost(collection_enum::index in_index, int in_lv) const {
  auto row = get_data(in_index);
  if (!row || in_lv < 0) return -1;
  if (row->max_lv >= 0 && in_lv >= row->max_lv) return -1;
  if (row->count_start < 1 || row->count_add < 1) return -1;
  return std::int64_t{row->count_start} + std::int64_t{row->count_add} * in_lv;
}

engine::sprites::sprite_ptr collection_mgr::get_pic(const collection_data* in_data) const {
  if (!in_data || static_cast<int>(in_data->index) < 0) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COLLECTION_PIC,
                                                    std::to_string(static_cast<int>(in_data->index)));
}

bool collection_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                                         bool in_need_force) {
  ns_global_buff::global_buff_mgr::ability_list abilities;
  if (const collection_info_mgr* roster = collection_info_mgr::get_info_mgr(in_team)) {
    for (collection_enum::index key : roster->index_list()) {
      const auto info = roster->get_item(key);
      if (info && info->lv() >= 1 && info->ability()) abilities.push_back(info->ability());
    }
  }
  return util_global_buff_.rebuild(in_scene, in_team, in_need_force, abilities);
}

}  // namespace ns_collection
