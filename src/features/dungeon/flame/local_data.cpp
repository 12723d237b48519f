#include "src/features/dungeon/flame/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_dungeon::flame::dungeon_flame_data, ns_dungeon::flame::json_data>;
