// ns_skill::local_passive_data: the loader of the passive skill table "data/skill_passive" (label
// "skill passive data"), rows keyed by position. Only read while the skill table loads, then
// dropped. Made on first use.
#pragma once

#include <memory>

#include "src/model/battle/objects/skill/json_passive_data.h"
#include "src/model/battle/objects/skill/skill_passive_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_skill {

class local_passive_data : public local_json_data::local_data_abstract<skill_passive_data, json_passive_data> {
 public:
  static constexpr const char* TAG = "skill passive data";
  static constexpr const char* FILENAME = "data/skill_passive";

  static local_passive_data& instance() {
    static local_passive_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    auto row = std::make_shared<skill_passive_data>();
    row->load(in_data.get());
    return row;
  }

 private:
  local_passive_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_skill
