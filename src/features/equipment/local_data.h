// ns_equipment::local_data: the equipment table "data/equipment", rows keyed by their position
// (the equipment index). It holds the rows added in code. Lazy process-wide singleton.
// least form: no rows read from the file (they come with the equipment tables' own loading).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "src/core/local_data_abstract.h"
#include "src/features/equipment/equipment_data.h"

namespace ns_equipment {

class local_data : public local_json_data::local_data_abstract<equipment_data, nlohmann::json> {
 public:
  static local_data& instance() {
    static local_data table;
    return table;
  }

  // The first row in key order of that type with that type order; null for type NONE, a type
  // order below 0 or no such row.
  data_ptr get_data_using_type(equipment_enum::type in_type, int in_type_order) const {
    if (in_type == equipment_enum::type::NONE || in_type_order < 0 || !data_) return nullptr;
    for (int key : data_->index_list()) {
      const data_ptr& row = data_->get_item(key);
      if (row && row->type == in_type && row->type_order == in_type_order) return row;
    }
    return nullptr;
  }

 private:
  local_data() : local_data_abstract("equipment data", "data/equipment") {}
};

}  // namespace ns_equipment
