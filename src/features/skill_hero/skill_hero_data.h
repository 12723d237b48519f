// ns_skill_hero::skill_hero_data: one row of the hero skill table "data/skill_hero": the hero
// skill, its tree and place in the tree (which decide the hero level it needs and its prices),
// the general skill it wraps with that skill's numbers at level 1 and their growth per level, its
// level cap, its mana cost and the berserker form it is bound to. Read-only once the table holds it.
#pragma once

#include <memory>

#include "src/model/battle/objects/skill/skill_stat_data.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/features/skill_hero/json_data.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"

namespace ns_skill_hero {

struct skill_hero_data {
  // The row of a record: the prices and the hero level from the place in the tree (-1 each for a
  // place outside 0..6), the level-1 numbers from the sk_ keys.
  explicit skill_hero_data(const json_data& in_data);

  skill_hero_enum::index index = skill_hero_enum::index::NONE;
  skill_hero_enum::tree_index tree_index = skill_hero_enum::tree_index::NONE;
  // 0 for the tree's root.
  int tree_order = -1;
  // The hero level buying needs, the buy price in star stones (also the base of the level-up
  // price) and what each level adds to the level-up price.
  int hero_lv = -1;
  int cost = -1;
  int cost_add = -1;
  // Kept as the table gives it; no rule reads it.
  bool buy_enable = false;
  std::shared_ptr<ns_skill::skill_stat_data> skill_stat_data;
  ns_skill::skill_enum::index skill_index = ns_skill::skill_enum::index::NONE;
  ns_ability::ability_enum::levelup_type levelup_type = ns_ability::ability_enum::levelup_type::NONE;
  float levelup_value = 0.0f;
  // 0 or less: no cap.
  int max_lv = -1;
  int mp = -1;
  ns_berserker::berserker_enum::index berserker_index = ns_berserker::berserker_enum::index::NONE;
};

}  // namespace ns_skill_hero
