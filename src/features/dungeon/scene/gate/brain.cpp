/*
 * Compiles the shared dungeon brain for the gate scene, with that scene and its controller as
 * complete types.
 */
#include "src/features/dungeon/scene/gate/brain.h"

#include "src/features/dungeon/scene/brain_dungeon_impl.h"
#include "src/features/dungeon/scene/gate/controller.h"
#include "src/features/dungeon/scene/gate/scene_dungeon_gate.h"

template class ns_scene_dungeon::brain_dungeon<ns_scene_dungeon_gate::scene_dungeon_gate,
                                               ns_scene_dungeon_gate::game_data>;
