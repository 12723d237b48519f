// ns_skill::skill_data: one row of the skill table "data/skill", so far the part screens read:
// the skill, its element and whether it is used from its slot. Read-only once the table holds it.
#pragma once

#include "src/battle/objects/skill_enum.h"
#include "src/battle/rules/property_enum.h"

namespace ns_skill {

struct skill_data {
  skill_enum::index index = skill_enum::index::NONE;
  ns_property::property_enum::index property = ns_property::property_enum::index::NONE;
  skill_enum::use_type use_type = skill_enum::use_type::NONE;
};

}  // namespace ns_skill
