// ns_property::local_data: the element table "data/property", rows keyed by their position (the
// element index). Its rows are read from the file by the table loading of its own rules; until
// then it holds the rows added in code. Lazy process-wide singleton.
#pragma once

#include <nlohmann/json.hpp>

#include "src/battle/rules/property/property_data.h"
#include "src/core/local_data_abstract.h"

namespace ns_property {

class local_data : public local_json_data::local_data_abstract<property_data, nlohmann::json> {
 public:
  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : local_data_abstract("property data", "data/property") {}
};

}  // namespace ns_property
