#include "src/model/battle/unit/soldier/local_ability_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_unit::soldier::soldier_ability_data, ns_unit::soldier::json_ability_data>;
