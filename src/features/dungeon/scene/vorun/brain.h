// ns_scene_dungeon_vorun::brain: the vorun scene's brain over the fourteen dungeon states.
#pragma once

#include "src/features/dungeon/scene/brain_dungeon.h"
#include "src/features/dungeon/scene/vorun/game_data.h"

namespace ns_scene_dungeon_vorun {

class scene_dungeon_vorun;

class brain final : public ns_scene_dungeon::brain_dungeon<scene_dungeon_vorun, game_data> {
 public:
  explicit brain(ns_scene_ingame::scene_ingame_abstract* in_scene) { init(in_scene); }
};

}  // namespace ns_scene_dungeon_vorun

// Keeps including files from instantiating the template's members themselves; the definition in
// brain.cpp serves them.
extern template class ns_scene_dungeon::brain_dungeon<ns_scene_dungeon_vorun::scene_dungeon_vorun,
                                                      ns_scene_dungeon_vorun::game_data>;
