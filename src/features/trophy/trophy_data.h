// ns_trophy::trophy_data: one row of the trophy table "data/trophy": the trophy, its name, star
// rank, level cap (below 1: none), whether the gacha draws it, and its ability at level 1 with its
// growth (null when the row's ability fails its checks: the trophy then grants nothing).
// Read-only once the table holds it.
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/rules/ability/ability_stat_default_data.h"

namespace ns_trophy {

class trophy_enum {
 public:
  static constexpr int STAR_MAX = 5;
};

struct trophy_data {
  int index = -1;
  std::string name;
  std::string name_lang;
  int star = -1;
  int max_lv = -1;
  bool pick_enable = false;
  std::shared_ptr<ns_ability::ability_stat_default_data> ability_stat_defaul_data;
};

}  // namespace ns_trophy
