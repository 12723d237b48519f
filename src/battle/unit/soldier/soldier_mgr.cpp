#include "src/battle/unit/soldier/soldier_mgr.h"

#include <string>

#include "src/app/loader/atlas_mgr.h"
#include "src/battle/unit/soldier/local_data.h"

namespace ns_unit::soldier {

soldier_mgr& soldier_mgr::instance() {
  static soldier_mgr mgr;
  return mgr;
}

std::shared_ptr<soldier_data> soldier_mgr::get_data(soldier_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

engine::sprites::sprite_ptr soldier_mgr::get_pic(soldier_enum::index in_index) const {
  if (in_index == soldier_enum::index::NONE) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::SOLDIER_PIC,
                                                    std::to_string(static_cast<int>(in_index)));
}

}  // namespace ns_unit::soldier
