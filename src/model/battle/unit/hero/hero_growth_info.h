// ns_unit::hero::hero_growth_info: one hero stat raised with stat points: the stat, its level (0 at
// creation, never negative) and the ability that level gives (none at level 0). Owned by the
// growth roster (hero_growth_info_mgr).
#pragma once

#include "src/model/battle/unit/hero/hero_growth_data.h"
#include "src/model/battle/unit/hero/hero_stat_info.h"

namespace ns_unit::hero {

class hero_growth_info : public hero_stat_info<hero_enum::growth_index, hero_growth_data, 0> {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_growth_info";

  explicit hero_growth_info(hero_enum::growth_index in_index) : hero_stat_info(in_index) {}
};

}  // namespace ns_unit::hero
