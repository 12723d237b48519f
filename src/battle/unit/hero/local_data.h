// ns_unit::hero::local_data: the hero table "data/hero", rows keyed by their position (the hero
// index). Its rows are read from the file by the hero tables' own loading; until then it holds
// the rows added in code. Lazy process-wide singleton.
#pragma once

#include <nlohmann/json.hpp>

#include "src/battle/unit/hero/hero_data.h"
#include "src/core/local_data_abstract.h"

namespace ns_unit::hero {

class local_data : public local_json_data::local_data_abstract<hero_data, nlohmann::json> {
 public:
  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : local_data_abstract("hero data", "data/hero") {}
};

}  // namespace ns_unit::hero
