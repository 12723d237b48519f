// ns_skill_hero::local_data: the hero skill table "data/skill_hero", rows keyed by their position
// (the hero skill index). It holds the rows added in code. Lazy process-wide singleton.
// least form: no rows read from the file (they come with the skill tree's own loading).
#pragma once

#include <nlohmann/json.hpp>

#include "src/core/local_data_abstract.h"
#include "src/features/skill_hero/skill_hero_data.h"

namespace ns_skill_hero {

class local_data : public local_json_data::local_data_abstract<skill_hero_data, nlohmann::json> {
 public:
  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : local_data_abstract("skill_hero data", "data/skill_hero") {}
};

}  // namespace ns_skill_hero
