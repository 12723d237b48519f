// ns_property::local_data: the loader of the element table "data/property" (label "property
// data"), rows keyed by their position (the element index). Loaded with the other tables at
// start-up; made on first use.
#pragma once

#include <memory>

#include "src/model/battle/rules/property/json_data.h"
#include "src/model/battle/rules/property/property_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_property {

class local_data : public local_json_data::local_data_abstract<property_data, json_data> {
 public:
  static constexpr const char* TAG = "property data";
  static constexpr const char* FILENAME = "data/property";

  static local_data& instance() {
    static local_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    auto row = std::make_shared<property_data>();
    row->load(in_data.get());
    return row;
  }

  // Every row's name in the current language; true when there was at least one row.
  bool reset_str() { return reset_str_rows(); }

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_property
