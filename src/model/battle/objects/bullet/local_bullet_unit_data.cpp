#include "src/model/battle/objects/bullet/local_bullet_unit_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_bullet::bullet_unit_data, ns_bullet::json_bullet_unit_data>;
