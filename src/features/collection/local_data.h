// ns_collection::local_data: the collection table "data/collection", rows keyed by their position
// (the collection index). It holds the rows added in code. Lazy process-wide singleton.
// least form: no rows read from the file (they come with the collection table's own loading).
#pragma once

#include <nlohmann/json.hpp>

#include "src/core/local_data_abstract.h"
#include "src/features/collection/collection_data.h"

namespace ns_collection {

class local_data : public local_json_data::local_data_abstract<collection_data, nlohmann::json> {
 public:
  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : local_data_abstract("collection data", "data/collection") {}
};

}  // namespace ns_collection
