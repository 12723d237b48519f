#include "src/model/battle/rules/ability/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_ability::ability_data, ns_ability::json_data>;
