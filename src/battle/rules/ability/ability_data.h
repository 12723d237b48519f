// ns_ability::ability_data: one row of the ability table "data/ability", so far the link a
// team-wide twin keeps to its plain ability (base_index, NONE for a plain ability). Kinds, flags
// and description templates come with the ability table. Read-only once the table holds it.
#pragma once

#include "src/battle/rules/ability_enum.h"

namespace ns_ability {

struct ability_data {
  ability_enum::index index = ability_enum::index::NONE;
  ability_enum::index base_index = ability_enum::index::NONE;
};

}  // namespace ns_ability
