#include "src/features/equipment/local_armor_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_equipment::armor_data, ns_equipment::json_armor_data>;
