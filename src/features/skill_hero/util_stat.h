// ns_skill_hero::util_stat: a hero skill's numbers at a level: the general skill level formula
// over the row's level-1 numbers and its growth per level. Stateless; owned by skill_hero_mgr.
#pragma once

#include <memory>

#include "src/model/battle/objects/skill/skill_stat_data.h"
#include "src/features/skill_hero/skill_hero_data.h"

namespace ns_skill_hero {

class util_stat {
 public:
  static constexpr const char* TAG = "ns_skill_hero.util_stat";

  // Null for no row (or a level below 1 counted from level 1).
  std::shared_ptr<ns_skill::skill_stat_data> calc_stat(const skill_hero_data* in_data, int in_lv,
                                                       bool in_is_start_from_lv1) const;
};

}  // namespace ns_skill_hero
