// ns_equipment::local_ability_make_data: the formula table "data/equipment_ability_make" (label
// "equipment abiliyt make data"): per type and grade, the numbers the weapon and accessory rows
// of "data/equipment" derive their abilities and reinforcement cost from. Loaded just before that
// table and dropped once every table is loaded; lazy process-wide singleton.
#pragma once

#include <memory>
#include <vector>

#include "src/framework/core/local_data_abstract.h"
#include "src/features/equipment/equipment_ability_make_data.h"
#include "src/features/equipment/json_ability_make_data.h"

namespace ns_equipment {

class local_ability_make_data
    : public local_json_data::local_data_abstract<equipment_ability_make_data, json_ability_make_data> {
 public:
  static constexpr const char* TAG = "equipment abiliyt make data";
  static constexpr const char* FILENAME = "data/equipment_ability_make";

  static local_ability_make_data& instance() {
    static local_ability_make_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    const json_ability_make_data& j = *in_data;
    return std::make_shared<equipment_ability_make_data>(equipment_ability_make_data{
        static_cast<equipment_enum::type>(j.t), static_cast<equipment_enum::grade>(j.g), j.e_b, j.e_b_a, j.e_i,
        j.e_i_a, j.h_b, j.h_b_a, j.h_i, j.h_i_a, j.c_b, j.c_b_a, j.c_i, j.c_i_a});
  }

  // The first formula of that type and grade in key order; null when either is NONE or none
  // matches.
  data_ptr get_data(equipment_enum::type in_type, equipment_enum::grade in_grade) const {
    const std::vector<int>* keys = index_list();
    if (in_type == equipment_enum::type::NONE || in_grade == equipment_enum::grade::NONE || !keys) return nullptr;
    for (int key : *keys) {
      if (data_ptr row = get_data_using_index(key); row && row->type == in_type && row->grade == in_grade) return row;
    }
    return nullptr;
  }

 private:
  local_ability_make_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_equipment
