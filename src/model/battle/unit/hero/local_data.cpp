#include "src/model/battle/unit/hero/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_unit::hero::hero_data, ns_unit::hero::json_data>;

namespace ns_unit::hero {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

}  // namespace ns_unit::hero
