// ns_unit::soldier::local_data: the soldier table "data/soldier", rows keyed by their position
// (the soldier index). A record gives a row its shared unit keys (the soldier's own keys and the
// start-up load come with the soldier tables); rows can also be added in code. Lazy process-wide
// singleton.
#pragma once

#include <memory>

#include "src/battle/unit/soldier/json_data.h"
#include "src/battle/unit/soldier/soldier_data.h"
#include "src/core/local_data_abstract.h"

namespace ns_unit::soldier {

class local_data : public local_json_data::local_data_abstract<soldier_data, json_data> {
 public:
  static local_data& instance() {
    static local_data table;
    return table;
  }

  // A row from the record's shared unit keys (name, file, table stats, bullets).
  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    auto row = std::make_shared<soldier_data>();
    row->set_base_info(in_data.get());
    row->set_base_stat(in_data.get());
    return row;
  }

 private:
  local_data() : local_data_abstract("soldier data", "data/soldier") {}
};

}  // namespace ns_unit::soldier
