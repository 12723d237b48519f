#include "src/features/badge/badge_mgr.h"

#include <string>

#include "src/app/loader/atlas_mgr.h"

namespace ns_badge {

badge_mgr& badge_mgr::instance() {
  static badge_mgr mgr;
  return mgr;
}

engine::sprites::sprite_ptr badge_mgr::get_pic(badge_enum::index in_index) const {
  if (in_index == badge_enum::index::NONE) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::INGAME,
                                                    "badge-" + std::to_string(static_cast<int>(in_index)));
}

}  // namespace ns_badge
