// ns_scene_dungeon_flame::game_data: the flame dungeon run's game data (the base's alone).
#pragma once

#include "src/features/dungeon/scene/game_data_dungeon.h"

namespace ns_scene_dungeon_flame {

class game_data final : public ns_scene_dungeon::game_data_dungeon {};

}  // namespace ns_scene_dungeon_flame
