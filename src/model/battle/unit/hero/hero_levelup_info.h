// ns_unit::hero::hero_levelup_info: one hero stat the player bought with gold: the stat, its level
// (1 at creation, never below) and the ability that level gives. Owned by the level-up roster
// (hero_levelup_info_mgr).
#pragma once

#include "src/model/battle/unit/hero/hero_levelup_data.h"
#include "src/model/battle/unit/hero/hero_stat_info.h"

namespace ns_unit::hero {

class hero_levelup_info : public hero_stat_info<hero_enum::levelup_index, hero_levelup_data, 1> {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_levelup_info";

  explicit hero_levelup_info(hero_enum::levelup_index in_index) : hero_stat_info(in_index) {}
};

}  // namespace ns_unit::hero
