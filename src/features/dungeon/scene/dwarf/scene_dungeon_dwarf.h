// ns_scene_dungeon_dwarf::scene_dungeon_dwarf: the dwarf dungeon's battle scene (DUNGEON_DWARF, 60 s
// a run): dwarfs come ten at once and one more after each death until the level's count is made;
// the run is cleared when every dwarf of the level is dead.
#pragma once

#include "src/features/dungeon/scene/dungeon_family.h"

namespace ns_scene_dungeon_dwarf {

class brain;
class controller;
class game_data;

class scene_dungeon_dwarf final
    : public ns_scene_dungeon::scene_dungeon_family<scene_dungeon_dwarf, brain, controller, game_data> {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_dwarf.scene_dungeon_dwarf";
  static const ns_scene_dungeon::dungeon_run_def& run();
};

}  // namespace ns_scene_dungeon_dwarf

extern template class ns_scene_dungeon::scene_dungeon_family<
    ns_scene_dungeon_dwarf::scene_dungeon_dwarf, ns_scene_dungeon_dwarf::brain, ns_scene_dungeon_dwarf::controller,
    ns_scene_dungeon_dwarf::game_data>;
