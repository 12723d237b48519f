// ns_unit::hero::local_data: the hero table "data/hero", rows keyed by their position (the hero
// index). A record gives a row its shared unit keys (the hero's own keys and the start-up load come
// with the hero tables); rows can also be added in code. Lazy process-wide singleton.
#pragma once

#include <memory>

#include "src/battle/unit/hero/hero_data.h"
#include "src/battle/unit/hero/json_data.h"
#include "src/core/local_data_abstract.h"

namespace ns_unit::hero {

class local_data : public local_json_data::local_data_abstract<hero_data, json_data> {
 public:
  static local_data& instance() {
    static local_data table;
    return table;
  }

  // A row from the record's shared unit keys (name, file, table stats, bullets).
  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    auto row = std::make_shared<hero_data>();
    row->set_base_info(in_data.get());
    row->set_base_stat(in_data.get());
    return row;
  }

 private:
  local_data() : local_data_abstract("hero data", "data/hero") {}
};

}  // namespace ns_unit::hero
