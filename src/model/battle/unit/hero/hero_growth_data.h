// ns_unit::hero::hero_growth_data: one row of "data/hero_growth": a stat the player raises with
// stat points, its cap and the ability each level gives.
#pragma once

#include "src/model/battle/unit/hero/hero_stat_data.h"
#include "src/model/battle/unit/hero/json_growth_data.h"
#include "src/model/battle/unit/hero_enum.h"

namespace ns_unit::hero {

class hero_growth_data : public hero_stat_data<hero_enum::growth_index> {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_growth_data";

  // False for no record.
  bool load(const json_growth_data* in_data) { return load_stat(in_data); }
};

}  // namespace ns_unit::hero
