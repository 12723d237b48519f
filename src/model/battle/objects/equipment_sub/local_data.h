// ns_equipment_sub::local_data: the loader of the add-on table "data/equipment_sub" (label
// "equipment_sub data"), rows keyed by their position (the add-on index). Loaded with the other
// tables at start-up; made on first use.
#pragma once

#include <memory>

#include "src/model/battle/objects/equipment_sub/equipment_sub_data.h"
#include "src/model/battle/objects/equipment_sub/json_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_equipment_sub {

class local_data : public local_json_data::local_data_abstract<equipment_sub_data, json_data> {
 public:
  static constexpr const char* TAG = "equipment_sub data";
  static constexpr const char* FILENAME = "data/equipment_sub";

  static local_data& instance() {
    static local_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    return std::make_shared<equipment_sub_data>(*in_data);
  }

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_equipment_sub
