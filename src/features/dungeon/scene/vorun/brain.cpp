/*
 * Holds the single explicit instantiation of the dungeon brain template for the vorun scene and
 * its game data, matching the extern declaration in brain.h.
 */
#include "src/features/dungeon/scene/vorun/brain.h"

#include "src/features/dungeon/scene/brain_dungeon_impl.h"
#include "src/features/dungeon/scene/vorun/controller.h"
#include "src/features/dungeon/scene/vorun/scene_dungeon_vorun.h"

template class ns_scene_dungeon::brain_dungeon<ns_scene_dungeon_vorun::scene_dungeon_vorun,
                                               ns_scene_dungeon_vorun::game_data>;
