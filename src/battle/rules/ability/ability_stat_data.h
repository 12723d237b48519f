// ns_ability::ability_stat_data: the numbers of one ability as a record carries them (the unit of
// every bonus in the game): which ability, its ratio, probability, cooldown and duration in
// seconds, whom it targets and which stat it reads. A plain value.
#pragma once

#include "src/battle/objects/skill_enum.h"
#include "src/battle/rules/ability_enum.h"
#include "src/core/game/stat_enum.h"

namespace ns_ability {

struct ability_stat_data {
  ability_enum::index index = ability_enum::index::NONE;
  float ratio = 0.0f;
  float probability = 0.0f;
  float cooltime = 0.0f;
  float duration = 0.0f;
  ns_skill::skill_enum::target_type target_type = ns_skill::skill_enum::target_type::NONE;
  ns_unit::stat_enum::index src_stat_index = ns_unit::stat_enum::index::NONE;
};

}  // namespace ns_ability
