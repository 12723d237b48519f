// ns_dungeon::gate::json_data: one level record of "data/dungeon_gate" as the file writes it.
#pragma once

#include "src/features/dungeon/dungeon_run_json_data.h"

namespace ns_dungeon::gate {

using json_data = dungeon_run_json_data;

}  // namespace ns_dungeon::gate
