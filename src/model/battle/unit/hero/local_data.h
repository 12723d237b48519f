// ns_unit::hero::local_data: the hero table "data/hero" (label "hero data"), rows keyed by their
// position, which must be the hero index (a misplaced row is dropped at load). Rows can also be
// added in code. Loaded with the other tables at start-up; lazy process-wide singleton.
#pragma once

#include <memory>

#include "src/model/battle/unit/hero/hero_data.h"
#include "src/model/battle/unit/hero/json_data.h"
#include "src/model/battle/unit/local_unit_data_abstract.h"

namespace ns_unit::hero {

class local_data : public local_unit_data_abstract<hero_data, json_data> {
 public:
  static constexpr const char* TAG = "hero data";
  static constexpr const char* FILENAME = "data/hero";

  // Built in local_data.cpp, the one source that compiles the table's loader.
  static local_data& instance();

 private:
  local_data() : local_unit_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_unit::hero
