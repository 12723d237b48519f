#include "src/features/raid/raid_mgr.h"

#include "src/services/game/lang_mgr.h"

namespace ns_raid {

raid_mgr& raid_mgr::instance() {
  static raid_mgr mgr;
  return mgr;
}

std::string raid_mgr::str_name(ns_scene::scene_enum::index in_scene_index) const {
  if (in_scene_index != ns_scene::scene_enum::index::RAID_NIGHTCAT) return std::string();
  return lang_mgr::instance().get_text("RAID_NIGHT_CAT");
}

}  // namespace ns_raid
