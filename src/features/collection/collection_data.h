// ns_collection::collection_data: one row of the collection table "data/collection": the
// collection, its name, level cap, the copies its level-ups cost and its default ability (null
// when none). Read-only once the table holds it.
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/rules/ability/ability_stat_default_data.h"
#include "src/features/collection/collection_enum.h"

namespace ns_collection {

struct collection_data {
  collection_enum::index index = collection_enum::index::NONE;
  std::string name;
  std::string name_lang;
  // Below 0: no cap; 0 allows no level-up.
  int max_lv = -1;
  // Copies for the first level, and the extra copies per level already reached.
  int count_start = -1;
  int count_add = -1;
  std::shared_ptr<ns_ability::ability_stat_default_data> ability_stat_default_data;

  // The default ability's numbers at level 1; null when the row has none.
  const ns_ability::ability_stat_data* ability_stat_data() const {
    return ability_stat_default_data ? ability_stat_default_data->ability_stat_data().get() : nullptr;
  }
};

}  // namespace ns_collection
