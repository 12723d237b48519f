// ns_ability::local_data: the loader of the ability table "data/ability" (label "ability data").
// Rows are keyed by their position, and lookups by ability index read the row at that position,
// so the file lists the abilities in index order from 0. A record whose ability names a key that
// already holds a row of this load is refused (makes nothing). Loaded with the other tables at
// start-up; made on first use.
#pragma once

#include <memory>

#include "src/model/battle/rules/ability/ability_data.h"
#include "src/model/battle/rules/ability/json_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_ability {

class local_data : public local_json_data::local_data_abstract<ability_data, json_data> {
 public:
  static constexpr const char* TAG = "ability data";
  static constexpr const char* FILENAME = "data/ability";

  static local_data& instance() {
    static local_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    const table* loading = loading_table();
    if (loading && loading->has_item(in_data->i)) return nullptr;
    auto row = std::make_shared<ability_data>();
    if (!row->load(in_data.get())) return nullptr;
    return row;
  }

  // Every row's texts in the current language; true when there was at least one row.
  bool reset_str() { return reset_str_rows(); }

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_ability
