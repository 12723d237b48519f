#include "src/features/dungeon/dwarf/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_dungeon::dwarf::dungeon_dwarf_data, ns_dungeon::dwarf::json_data>;
