// ns_scene_dungeon_dwarf::game_data: the dwarf dungeon run's game data (the base's alone).
#pragma once

#include "src/features/dungeon/scene/game_data_dungeon.h"

namespace ns_scene_dungeon_dwarf {

class game_data final : public ns_scene_dungeon::game_data_dungeon {};

}  // namespace ns_scene_dungeon_dwarf
