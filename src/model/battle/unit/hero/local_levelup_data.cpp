#include "src/model/battle/unit/hero/local_levelup_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_unit::hero::hero_levelup_data, ns_unit::hero::json_levelup_data>;

namespace ns_unit::hero {

local_levelup_data& local_levelup_data::instance() {
  static local_levelup_data table;
  return table;
}

}  // namespace ns_unit::hero
