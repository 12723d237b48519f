// ns_ability::local_data: the ability table "data/ability", rows keyed by their position (the
// ability index). Its rows are read from the file by the ability table's own loading; until then
// it holds the rows added in code. Lazy process-wide singleton.
#pragma once

#include <nlohmann/json.hpp>

#include "src/battle/rules/ability/ability_data.h"
#include "src/core/local_data_abstract.h"

namespace ns_ability {

class local_data : public local_json_data::local_data_abstract<ability_data, nlohmann::json> {
 public:
  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : local_data_abstract("ability data", "data/ability") {}
};

}  // namespace ns_ability
