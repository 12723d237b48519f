#include "src/features/dungeon/scene/dwarf/brain.h"

#include "src/features/dungeon/scene/brain_dungeon_impl.h"
#include "src/features/dungeon/scene/dwarf/controller.h"
#include "src/features/dungeon/scene/dwarf/scene_dungeon_dwarf.h"

template class ns_scene_dungeon::brain_dungeon<ns_scene_dungeon_dwarf::scene_dungeon_dwarf,
                                               ns_scene_dungeon_dwarf::game_data>;
