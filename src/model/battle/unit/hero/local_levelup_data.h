// ns_unit::hero::local_levelup_data: the table "data/hero_levelup" (label "hero_levelup data"),
// rows keyed by their position, which must be the row's stat index (a misplaced row is dropped at
// load). Loaded with the other tables at start-up; lazy process-wide singleton.
#pragma once

#include <memory>

#include "src/model/battle/unit/hero/hero_levelup_data.h"
#include "src/model/battle/unit/hero/json_levelup_data.h"
#include "src/model/battle/unit/local_unit_data_abstract.h"

namespace ns_unit::hero {

class local_levelup_data : public local_unit_data_abstract<hero_levelup_data, json_levelup_data> {
 public:
  static constexpr const char* TAG = "hero_levelup data";
  static constexpr const char* FILENAME = "data/hero_levelup";

  // Built in local_levelup_data.cpp, the one source that compiles the table's loader.
  static local_levelup_data& instance();

 private:
  local_levelup_data() : local_unit_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_unit::hero
