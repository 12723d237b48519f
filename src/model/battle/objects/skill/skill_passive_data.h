// ns_skill::skill_passive_data: the passive part of a skill row: the ability the skill grants. A
// skill row keeps its own copy (the passive table is dropped once the tables are loaded). A plain
// value.
#pragma once

#include "src/model/battle/objects/skill/json_passive_data.h"
#include "src/model/battle/rules/ability_enum.h"

namespace ns_skill {

class skill_passive_data {
 public:
  static constexpr const char* TAG = "ns_skill.skill_passive_data";

  skill_passive_data() = default;

  // Fills the row from its record; false for none (nothing changes).
  bool load(const json_passive_data* in_data) {
    if (!in_data) return false;
    index_ = in_data->i;
    ability_index_ = static_cast<ns_ability::ability_enum::index>(in_data->a_i);
    return true;
  }

  int index() const { return index_; }
  ns_ability::ability_enum::index ability_index() const { return ability_index_; }
  // Whether the granted ability rolls its probability on its own (the ability rules decide).
  bool is_prob_independent() const;

 private:
  int index_ = -1;
  ns_ability::ability_enum::index ability_index_ = ns_ability::ability_enum::index::NONE;
};

}  // namespace ns_skill
