#include "src/features/pvp/pvp_mgr.h"

#include "src/services/game/lang_mgr.h"

namespace ns_pvp {

pvp_mgr& pvp_mgr::instance() {
  static pvp_mgr mgr;
  return mgr;
}

std::string pvp_mgr::str_name(ns_scene::scene_enum::index in_scene_index) const {
  if (in_scene_index != ns_scene::scene_enum::index::PVP_BASIC) return std::string();
  return lang_mgr::instance().get_text("PVP_BASIC");
}

}  // namespace ns_pvp
