// ns_dungeon::dwarf::dungeon_dwarf_data: one loaded level of "data/dungeon_dwarf".
#pragma once

#include "src/features/dungeon/dungeon_run_data.h"

namespace ns_dungeon::dwarf {

class dungeon_dwarf_data : public dungeon_run_data {};

}  // namespace ns_dungeon::dwarf
