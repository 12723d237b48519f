// ns_badge::local_data: the badge table "data/badge" (label "badge data"), rows keyed by their
// position, which must be the row's badge index (a misplaced row or one outside the badge list is
// dropped at load). Names and take-way texts are localised at load and again after a language
// change. Rows can also be added in code (fixtures). Lazy process-wide singleton, main thread only.
#pragma once

#include "src/framework/core/local_data_abstract.h"
#include "src/features/badge/badge_data.h"
#include "src/features/badge/json_data.h"

namespace ns_badge {

class local_data : public local_json_data::local_data_abstract<badge_data, json_data> {
 public:
  static constexpr const char* TAG = "badge data";
  static constexpr const char* FILENAME = "data/badge";

  static local_data& instance() {
    static local_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override;
  bool load_complete() override;
  // Every row's texts again in the current language; false when no row is loaded.
  bool reset_str();

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_badge
