// ns_collection::local_data: the collection table "data/collection" (label "collection data"),
// rows keyed by their position, which must be the row's collection index (a misplaced row is
// dropped at load). Names are localised at load and again after a language change. Rows can also
// be added in code (fixtures). Lazy process-wide singleton, main thread only.
#pragma once

#include "src/framework/core/local_data_abstract.h"
#include "src/features/collection/collection_data.h"
#include "src/features/collection/json_data.h"

namespace ns_collection {

class local_data : public local_json_data::local_data_abstract<collection_data, json_data> {
 public:
  static constexpr const char* TAG = "collection data";
  static constexpr const char* FILENAME = "data/collection";

  static local_data& instance() {
    static local_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override;
  bool load_complete() override;
  // Every row's name again in the current language; false when no row is loaded.
  bool reset_str();

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_collection
