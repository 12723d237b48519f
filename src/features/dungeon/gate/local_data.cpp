#include "src/features/dungeon/gate/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_dungeon::gate::dungeon_gate_data, ns_dungeon::gate::json_data>;
