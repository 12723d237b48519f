#include "src/model/battle/objects/buff/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_buff::buff_data, ns_buff::json_data>;
