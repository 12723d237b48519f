#include "src/model/battle/rules/property/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_property::property_data, ns_property::json_data>;
