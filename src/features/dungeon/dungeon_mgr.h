// ns_dungeon::dungeon_mgr: the shared dungeon manager. So far it names the dungeons (for the scene
// manager's scene names and the daily missions' texts) and opens their overview popups; entries,
// the overview screens and rewards come with the dungeons themselves. Plain process-wide manager, main thread only.
#pragma once

#include <string>

#include "src/core/game/scene_enum.h"
#include "src/features/dungeon/dungeon_enum.h"

namespace ns_dungeon {

class dungeon_mgr {
 public:
  static constexpr const char* TAG = "ns_dungeon.dungeon_mgr";

  static dungeon_mgr& instance();

  // The localised name of the scene's dungeon ("DUNGEON_DWARF", "DUNGEON_FLAME", "DUNGEON_GATE",
  // "DUNGEON_VORUN"); "" for a scene that is no dungeon.
  std::string str_name(ns_scene::scene_enum::index in_scene_index) const;
  // The same by dungeon; "" for NONE and END.
  std::string str_name(dungeon_enum::index in_dungeon_index) const;
  // Opens the dungeon's overview popup (DUNGEON_OVERVIEW_DWARF, _GATE, _FLAME or _VORUN); the popup
  // manager's answer, false for NONE and END.
  bool show_overview(dungeon_enum::index in_dungeon_index) const;

 private:
  dungeon_mgr() = default;
};

}  // namespace ns_dungeon
