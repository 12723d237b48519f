#include "src/features/trophy/trophy_mgr.h"

#include <string>

#include "src/app/loader/atlas_mgr.h"
#include "src/features/trophy/local_data.h"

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

}  // namespace ns_trophy
