// ns_trophy::trophy_data: one row of the trophy table "data/trophy": the trophy, its name, star
// rank and default ability (null when the row has none). Read-only once the table holds it.
#pragma once

#include <memory>
#include <string>

#include "src/battle/rules/ability/ability_stat_default_data.h"

namespace ns_trophy {

struct trophy_data {
  int index = -1;
  std::string name;
  std::string name_lang;
  int star = -1;
  std::shared_ptr<ns_ability::ability_stat_default_data> ability_stat_defaul_data;
};

}  // namespace ns_trophy
