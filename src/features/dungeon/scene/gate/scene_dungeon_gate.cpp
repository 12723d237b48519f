/*
 * Gives the gate scene its run definition, looked up by the GATE index, and compiles the shared
 * family scene for it with its brain, controller and game data as complete types.
 */
#include "src/features/dungeon/scene/gate/scene_dungeon_gate.h"

#include "src/features/dungeon/scene/dungeon_family_impl.h"
#include "src/features/dungeon/scene/gate/brain.h"
#include "src/features/dungeon/scene/gate/controller.h"

namespace ns_scene_dungeon_gate {

const ns_scene_dungeon::dungeon_run_def& scene_dungeon_gate::run() {
  return ns_scene_dungeon::dungeon_run::def(ns_dungeon::dungeon_enum::index::GATE);
}

}  // namespace ns_scene_dungeon_gate

// Pairs with the extern template in the scene's header: code that includes that header links to
// this one instantiation.
template class ns_scene_dungeon::scene_dungeon_family<ns_scene_dungeon_gate::scene_dungeon_gate,
                                                      ns_scene_dungeon_gate::brain, ns_scene_dungeon_gate::controller,
                                                      ns_scene_dungeon_gate::game_data>;
