#include "src/model/battle/objects/skill/local_active_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_skill::skill_active_data, ns_skill::json_active_data>;
