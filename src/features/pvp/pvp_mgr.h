// ns_pvp::pvp_mgr: the shared PvP manager. It names the PvP scenes for the scene manager.
// Plain process-wide manager, main thread only.
// least form: no PvP rules, matches or rewards (they come with PvP).
#pragma once

#include <string>

#include "src/services/game/scene_enum.h"

namespace ns_pvp {

class pvp_mgr {
 public:
  static constexpr const char* TAG = "ns_pvp.pvp_mgr";

  static pvp_mgr& instance();

  // The "PVP_BASIC" text for the PVP_BASIC scene, else "".
  std::string str_name(ns_scene::scene_enum::index in_scene_index) const;

 private:
  pvp_mgr() = default;
};

}  // namespace ns_pvp
