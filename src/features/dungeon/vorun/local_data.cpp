#include "src/features/dungeon/vorun/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_dungeon::vorun::dungeon_vorun_data, ns_dungeon::vorun::json_data>;
