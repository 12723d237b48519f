// ns_awakening_ability::local_data: the option table "data/awakening_ability" (label "awakening_ability
// data"), rows keyed by their position. Names are localised at load and again after a language
// change. Rows can also be added in code (fixtures). Lazy process-wide singleton, main thread only.
#pragma once

#include "src/framework/core/local_data_abstract.h"
#include "src/features/awakening_ability/awakening_ability_data.h"
#include "src/features/awakening_ability/json_data.h"

namespace ns_awakening_ability {

class local_data : public local_json_data::local_data_abstract<awakening_ability_data, json_data> {
 public:
  static constexpr const char* TAG = "awakening_ability data";
  static constexpr const char* FILENAME = "data/awakening_ability";

  static local_data& instance() {
    static local_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override;
  // Every row's name again in the current language; false when no row is loaded.
  bool reset_str();

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_awakening_ability
