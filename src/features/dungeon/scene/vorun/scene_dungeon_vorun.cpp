/*
 * Ties the vorun scene to its run definition and instantiates the family scene template with the
 * vorun brain, controller and game data. The header only forward-declares those three classes, so
 * their full headers must be included here before the instantiation.
 */
#include "src/features/dungeon/scene/vorun/scene_dungeon_vorun.h"

#include "src/features/dungeon/scene/dungeon_family_impl.h"
#include "src/features/dungeon/scene/vorun/brain.h"
#include "src/features/dungeon/scene/vorun/controller.h"

namespace ns_scene_dungeon_vorun {

const ns_scene_dungeon::dungeon_run_def& scene_dungeon_vorun::run() {
  return ns_scene_dungeon::dungeon_run::def(ns_dungeon::dungeon_enum::index::VORUN);
}

}  // namespace ns_scene_dungeon_vorun

template class ns_scene_dungeon::scene_dungeon_family<ns_scene_dungeon_vorun::scene_dungeon_vorun,
                                                      ns_scene_dungeon_vorun::brain, ns_scene_dungeon_vorun::controller,
                                                      ns_scene_dungeon_vorun::game_data>;
