// ns_dungeon::gate::dungeon_gate_data: one loaded level of "data/dungeon_gate".
#pragma once

#include "src/features/dungeon/dungeon_run_data.h"

namespace ns_dungeon::gate {

class dungeon_gate_data : public dungeon_run_data {};

}  // namespace ns_dungeon::gate
