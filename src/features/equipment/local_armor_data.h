// ns_equipment::local_armor_data: the armour table "data/equipment_armor" (label "equipment armor
// data"), rows keyed by their position; an armour is found by its equipment index. Loaded with
// the other tables at start-up; made on first use.
#pragma once

#include <memory>
#include <vector>

#include "src/framework/core/local_data_abstract.h"
#include "src/features/equipment/armor_data.h"
#include "src/features/equipment/json_armor_data.h"

namespace ns_equipment {

class local_armor_data : public local_json_data::local_data_abstract<armor_data, json_armor_data> {
 public:
  static constexpr const char* TAG = "equipment armor data";
  static constexpr const char* FILENAME = "data/equipment_armor";

  static local_armor_data& instance() {
    static local_armor_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    return std::make_shared<armor_data>(*in_data);
  }

  // The armour row of an equipment item; null for none (or a negative index).
  data_ptr get_data_using_equipment_index(int in_equipment_index) const {
    const std::vector<int>* keys = index_list();
    if (in_equipment_index < 0 || !keys) return nullptr;
    for (int key : *keys) {
      if (data_ptr row = get_data_using_index(key); row && row->equipment_index == in_equipment_index) return row;
    }
    return nullptr;
  }

 private:
  local_armor_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_equipment
