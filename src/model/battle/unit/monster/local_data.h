// ns_unit::monster::local_data: the monster table "data/monster" (label "monster data"), rows keyed
// by their position, which must be the monster index (a misplaced row is dropped at load; a null
// record leaves its position empty). Loaded with the other tables at start-up; lazy process-wide
// singleton.
#pragma once

#include <memory>
#include <vector>

#include "src/model/battle/unit/local_unit_data_abstract.h"
#include "src/model/battle/unit/monster/json_data.h"
#include "src/model/battle/unit/monster/monster_data.h"

namespace ns_unit::monster {

class local_data : public local_unit_data_abstract<monster_data, json_data> {
 public:
  static constexpr const char* TAG = "monster data";
  static constexpr const char* FILENAME = "data/monster";

  // Built in local_data.cpp, the one source that compiles the table's loader.
  static local_data& instance();

  // The monsters of a type in table order (every row for NONE); null when the table is empty.
  std::shared_ptr<std::vector<monster_enum::index>> get_index_list(monster_enum::type in_type) const {
    if (!data_ || data_->count() < 1) return nullptr;
    auto out = std::make_shared<std::vector<monster_enum::index>>();
    for (int key : data_->index_list()) {
      const data_ptr row = key < 0 ? nullptr : data_->get_item(key);
      if (row && (in_type == monster_enum::type::NONE || row->type() == in_type)) out->push_back(row->monster_index());
    }
    return out;
  }

 private:
  local_data() : local_unit_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_unit::monster
