// ns_unit::soldier::local_data: the soldier table "data/soldier" (label "soldier data"), rows keyed
// by their position, which must be the soldier index (a misplaced row is dropped at load). Rows
// can also be added in code. Loaded right after the hero tables; lazy process-wide singleton.
#pragma once

#include <memory>
#include <vector>

#include "src/model/battle/unit/local_unit_data_abstract.h"
#include "src/model/battle/unit/soldier/json_data.h"
#include "src/model/battle/unit/soldier/soldier_data.h"

namespace ns_unit::soldier {

class local_data : public local_unit_data_abstract<soldier_data, json_data> {
 public:
  static constexpr const char* TAG = "soldier data";
  static constexpr const char* FILENAME = "data/soldier";

  // Built in local_data.cpp, the one source that compiles the table's loader.
  static local_data& instance();

  // The gacha pool of a star grade: the drawable rows of that star in key order (maybe none);
  // null for a star of 0 or less or an empty table.
  std::shared_ptr<std::vector<data_ptr>> get_pick_enable_data_list(int in_star) const {
    if (in_star <= 0 || !data_ || data_->count() < 1) return nullptr;
    auto out = std::make_shared<std::vector<data_ptr>>();
    for (int key : data_->index_list()) {
      const data_ptr row = data_->get_item(key);
      if (row && row->pick_enable && row->star == in_star) out->push_back(row);
    }
    return out;
  }

 private:
  local_data() : local_unit_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_unit::soldier
