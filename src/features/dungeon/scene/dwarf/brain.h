// ns_scene_dungeon_dwarf::brain: the dwarf scene's brain over the fourteen dungeon states.
#pragma once

#include "src/features/dungeon/scene/brain_dungeon.h"
#include "src/features/dungeon/scene/dwarf/game_data.h"

namespace ns_scene_dungeon_dwarf {

class scene_dungeon_dwarf;

class brain final : public ns_scene_dungeon::brain_dungeon<scene_dungeon_dwarf, game_data> {
 public:
  explicit brain(ns_scene_ingame::scene_ingame_abstract* in_scene) { init(in_scene); }
};

}  // namespace ns_scene_dungeon_dwarf

extern template class ns_scene_dungeon::brain_dungeon<ns_scene_dungeon_dwarf::scene_dungeon_dwarf,
                                                      ns_scene_dungeon_dwarf::game_data>;
