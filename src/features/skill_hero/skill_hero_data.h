// ns_skill_hero::skill_hero_data: one row of the hero skill table "data/skill_hero": the hero
// skill, the general skill it wraps (skill_index, -1 when none) and the berserker form it belongs
// to. Read-only once the table holds it.
// least form: no tree place, costs or growth (they come with the skill tree's tables).
#pragma once

#include "src/battle/objects/skill_enum.h"
#include "src/features/berserker/berserker_enum.h"
#include "src/features/skill_hero/skill_hero_enum.h"

namespace ns_skill_hero {

struct skill_hero_data {
  skill_hero_enum::index index = skill_hero_enum::index::NONE;
  ns_skill::skill_enum::index skill_index = ns_skill::skill_enum::index::NONE;
  ns_berserker::berserker_enum::index berserker_index = ns_berserker::berserker_enum::index::NONE;
  // 0 or less: no cap.
  int max_lv = -1;
};

}  // namespace ns_skill_hero
