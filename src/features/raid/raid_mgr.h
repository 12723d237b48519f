// ns_raid::raid_mgr: the shared raid manager. It names the raid scene for the scene
// manager. Plain process-wide manager, main thread only.
// least form: no raid rules (they come with the raid).
#pragma once

#include <string>

#include "src/services/game/scene_enum.h"

namespace ns_raid {

class raid_mgr {
 public:
  static constexpr const char* TAG = "ns_raid.raid_mgr";

  static raid_mgr& instance();

  // The "RAID_NIGHT_CAT" text for the RAID_NIGHTCAT scene, else "".
  std::string str_name(ns_scene::scene_enum::index in_scene_index) const;

 private:
  raid_mgr() = default;
};

}  // namespace ns_raid
