// ns_skill::local_data: the skill table "data/skill", rows keyed by their position. Its rows are
// read from the file by the skill tables' own loading; until then it holds the rows added in
// code. Lazy process-wide singleton.
#pragma once

#include <nlohmann/json.hpp>

#include "src/battle/objects/skill/skill_data.h"
#include "src/core/local_data_abstract.h"

namespace ns_skill {

class local_data : public local_json_data::local_data_abstract<skill_data, nlohmann::json> {
 public:
  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : local_data_abstract("skill data", "data/skill") {}
};

}  // namespace ns_skill
