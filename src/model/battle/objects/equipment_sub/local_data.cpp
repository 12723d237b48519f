#include "src/model/battle/objects/equipment_sub/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_equipment_sub::equipment_sub_data, ns_equipment_sub::json_data>;
