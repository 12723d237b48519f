/*
 * Gives the flame scene its run definition, looked up by the FLAME index, and compiles the shared
 * family scene for it with its brain, controller and game data as complete types.
 */
#include "src/features/dungeon/scene/flame/scene_dungeon_flame.h"

#include "src/features/dungeon/scene/dungeon_family_impl.h"
#include "src/features/dungeon/scene/flame/brain.h"
#include "src/features/dungeon/scene/flame/controller.h"

namespace ns_scene_dungeon_flame {

const ns_scene_dungeon::dungeon_run_def& scene_dungeon_flame::run() {
  return ns_scene_dungeon::dungeon_run::def(ns_dungeon::dungeon_enum::index::FLAME);
}

}  // namespace ns_scene_dungeon_flame

// Pairs with the extern template in the scene's header: code that includes that header links to
// this one instantiation.
template class ns_scene_dungeon::scene_dungeon_family<ns_scene_dungeon_flame::scene_dungeon_flame,
                                                      ns_scene_dungeon_flame::brain, ns_scene_dungeon_flame::controller,
                                                      ns_scene_dungeon_flame::game_data>;
