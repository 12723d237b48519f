#include "src/features/skill_hero/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_skill_hero::skill_hero_data, ns_skill_hero::json_data>;
