// ns_equipment_sub::local_data: the add-on table "data/equipment_sub", rows keyed by their
// position (the add-on index). Its rows are read from the file by the add-on rules' own loading;
// until then it holds the rows added in code. Lazy process-wide singleton.
#pragma once

#include <nlohmann/json.hpp>

#include "src/battle/objects/equipment_sub/equipment_sub_data.h"
#include "src/core/local_data_abstract.h"

namespace ns_equipment_sub {

class local_data : public local_json_data::local_data_abstract<equipment_sub_data, nlohmann::json> {
 public:
  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : local_data_abstract("equipment_sub data", "data/equipment_sub") {}
};

}  // namespace ns_equipment_sub
