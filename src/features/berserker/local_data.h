// ns_berserker::local_data: the berserker table "data/berserker", rows keyed by their position
// (the form index). It holds the rows added in code. Lazy process-wide singleton.
// least form: no rows read from the file (they come with the berserker tables' own loading).
#pragma once

#include <nlohmann/json.hpp>

#include "src/core/local_data_abstract.h"
#include "src/features/berserker/berserker_data.h"

namespace ns_berserker {

class local_data : public local_json_data::local_data_abstract<berserker_data, nlohmann::json> {
 public:
  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : local_data_abstract("berserker data", "data/berserker") {}
};

}  // namespace ns_berserker
