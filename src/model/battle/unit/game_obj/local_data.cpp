#include "src/model/battle/unit/game_obj/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_unit::game_obj::game_obj_data, ns_unit::game_obj::json_data>;

namespace ns_unit::game_obj {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

}  // namespace ns_unit::game_obj
