// ns_unit::hero::local_growth_data: the table "data/hero_growth" (label "hero_growth data"),
// rows keyed by their position, which must be the row's stat index (a misplaced row is dropped at
// load). Loaded with the other tables at start-up; lazy process-wide singleton.
#pragma once

#include <memory>

#include "src/model/battle/unit/hero/hero_growth_data.h"
#include "src/model/battle/unit/hero/json_growth_data.h"
#include "src/model/battle/unit/local_unit_data_abstract.h"

namespace ns_unit::hero {

class local_growth_data : public local_unit_data_abstract<hero_growth_data, json_growth_data> {
 public:
  static constexpr const char* TAG = "hero_growth data";
  static constexpr const char* FILENAME = "data/hero_growth";

  // Built in local_growth_data.cpp, the one source that compiles the table's loader.
  static local_growth_data& instance();

 private:
  local_growth_data() : local_unit_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_unit::hero
