#include "src/features/pvp/pvp_mgr.h"

#include "src/app/scene/scene_mgr.h"
#include "src/core/game/lang_mgr.h"

namespace ns_pvp {

pvp_mgr& pvp_mgr::instance() {
  static pvp_mgr mgr;
  return mgr;
}

pvp_mgr::pvp_mgr() {
  ns_scene::scene_mgr::hooks().pvp_name = [](ns_scene::scene_enum::index in_index) {
    return pvp_mgr::instance().str_name(in_index);
  };
}

std::string pvp_mgr::str_name(ns_scene::scene_enum::index in_scene_index) const {
  if (in_scene_index != ns_scene::scene_enum::index::PVP_BASIC) return std::string();
  return lang_mgr::instance().get_text("PVP_BASIC");
}

}  // namespace ns_pvp
