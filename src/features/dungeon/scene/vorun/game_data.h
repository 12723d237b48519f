// ns_scene_dungeon_vorun::game_data: the vorun dungeon run's game data (the base's alone).
#pragma once

#include "src/features/dungeon/scene/game_data_dungeon.h"

namespace ns_scene_dungeon_vorun {

class game_data final : public ns_scene_dungeon::game_data_dungeon {};

}  // namespace ns_scene_dungeon_vorun
