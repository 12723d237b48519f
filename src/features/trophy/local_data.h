// ns_trophy::local_data: the trophy table "data/trophy", rows keyed by their position (the trophy
// index). It holds the rows added in code. Lazy process-wide singleton.
// least form: no rows read from the file (they come with the trophy table's own loading).
#pragma once

#include <nlohmann/json.hpp>

#include "src/core/local_data_abstract.h"
#include "src/features/trophy/trophy_data.h"

namespace ns_trophy {

class local_data : public local_json_data::local_data_abstract<trophy_data, nlohmann::json> {
 public:
  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : local_data_abstract("trophy data", "data/trophy") {}
};

}  // namespace ns_trophy
