#include "src/features/dungeon/scene/flame/brain.h"

#include "src/features/dungeon/scene/brain_dungeon_impl.h"
#include "src/features/dungeon/scene/flame/controller.h"
#include "src/features/dungeon/scene/flame/scene_dungeon_flame.h"

template class ns_scene_dungeon::brain_dungeon<ns_scene_dungeon_flame::scene_dungeon_flame,
                                               ns_scene_dungeon_flame::game_data>;
