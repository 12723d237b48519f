// ns_equipment::local_data: the equipment table "data/equipment", rows keyed by their position
// (the equipment index). Its rows are read from the file by the equipment tables' own loading;
// until then it holds the rows added in code. Lazy process-wide singleton.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "src/core/local_data_abstract.h"
#include "src/features/equipment/equipment_data.h"

namespace ns_equipment {

class local_data : public local_json_data::local_data_abstract<equipment_data, nlohmann::json> {
 public:
  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : local_data_abstract("equipment data", "data/equipment") {}
};

}  // namespace ns_equipment
