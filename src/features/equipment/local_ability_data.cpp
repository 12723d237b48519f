#include "src/features/equipment/local_ability_data.h"

#include "src/framework/core/local_data_load.h"

// The armour ability tables' file reading, built here only.
template class local_json_data::local_data_abstract<ns_equipment::equipment_ability_data, ns_equipment::json_ability_data>;
