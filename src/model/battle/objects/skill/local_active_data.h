// ns_skill::local_active_data: the loader of the active skill table "data/skill_active" (label
// "skill active data"), rows keyed by position. Only read while the skill table loads, then
// dropped. Made on first use.
#pragma once

#include <memory>

#include "src/model/battle/objects/skill/json_active_data.h"
#include "src/model/battle/objects/skill/skill_active_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_skill {

class local_active_data : public local_json_data::local_data_abstract<skill_active_data, json_active_data> {
 public:
  static constexpr const char* TAG = "skill active data";
  static constexpr const char* FILENAME = "data/skill_active";

  static local_active_data& instance() {
    static local_active_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    auto row = std::make_shared<skill_active_data>();
    row->load(in_data.get());
    return row;
  }

 private:
  local_active_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_skill
