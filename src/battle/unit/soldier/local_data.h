// ns_unit::soldier::local_data: the soldier table "data/soldier", rows keyed by their position
// (the soldier index). Its rows are read from the file by the soldier tables' own loading; until
// then it holds the rows added in code. Lazy process-wide singleton.
#pragma once

#include <nlohmann/json.hpp>

#include "src/battle/unit/soldier/soldier_data.h"
#include "src/core/local_data_abstract.h"

namespace ns_unit::soldier {

class local_data : public local_json_data::local_data_abstract<soldier_data, nlohmann::json> {
 public:
  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : local_data_abstract("soldier data", "data/soldier") {}
};

}  // namespace ns_unit::soldier
