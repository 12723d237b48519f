// ns_scene_dungeon_gate::brain: the gate scene's brain over the fourteen dungeon states.
#pragma once

#include "src/features/dungeon/scene/brain_dungeon.h"
#include "src/features/dungeon/scene/gate/game_data.h"

namespace ns_scene_dungeon_gate {

// The forward declaration is enough to name the template argument; brain.cpp includes the full
// scene before it instantiates the base.
class scene_dungeon_gate;

class brain final : public ns_scene_dungeon::brain_dungeon<scene_dungeon_gate, game_data> {
 public:
  // init runs within construction, so the code that makes a brain has no second set-up call to
  // remember.
  explicit brain(ns_scene_ingame::scene_ingame_abstract* in_scene) { init(in_scene); }
};

}  // namespace ns_scene_dungeon_gate

extern template class ns_scene_dungeon::brain_dungeon<ns_scene_dungeon_gate::scene_dungeon_gate,
                                                      ns_scene_dungeon_gate::game_data>;
