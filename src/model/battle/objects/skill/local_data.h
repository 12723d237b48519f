// ns_skill::local_data: the loader of the skill table "data/skill" (label "skill data"). Rows are
// keyed by their position, which is the skill index, so the file reaches position 8312 with
// null gaps. Its rows copy their parts out of the active and passive tables, which therefore load
// first. Loaded with the other tables at start-up; made on first use.
#pragma once

#include <memory>

#include "src/model/battle/objects/skill/json_data.h"
#include "src/model/battle/objects/skill/skill_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_skill {

class local_data : public local_json_data::local_data_abstract<skill_data, json_data> {
 public:
  static constexpr const char* TAG = "skill data";
  static constexpr const char* FILENAME = "data/skill";

  static local_data& instance() {
    static local_data table;
    return table;
  }

  // Null for no record; a row whose part did not load is kept.
  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    auto row = std::make_shared<skill_data>();
    row->load(in_data.get());
    return row;
  }

  // Every row's texts in the current language; true when there was at least one row.
  bool reset_str() { return reset_str_rows(); }

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_skill
