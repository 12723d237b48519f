// ns_scene_dungeon_gate::game_data: the gate dungeon run's game data (the base's alone).
#pragma once

#include "src/features/dungeon/scene/game_data_dungeon.h"

namespace ns_scene_dungeon_gate {

class game_data final : public ns_scene_dungeon::game_data_dungeon {};

}  // namespace ns_scene_dungeon_gate
