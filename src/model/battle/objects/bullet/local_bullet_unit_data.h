// ns_bullet::local_bullet_unit_data: the loader of the bullet-unit table "data/bullet_unit"
// (label "bullet_unit data"), rows keyed by their position. Loaded with the other tables at
// start-up; made on first use.
#pragma once

#include <memory>

#include "src/model/battle/objects/bullet/bullet_unit_data.h"
#include "src/model/battle/objects/bullet/json_bullet_unit_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_bullet {

class local_bullet_unit_data : public local_json_data::local_data_abstract<bullet_unit_data, json_bullet_unit_data> {
 public:
  static constexpr const char* TAG = "bullet_unit data";
  static constexpr const char* FILENAME = "data/bullet_unit";

  static local_bullet_unit_data& instance() {
    static local_bullet_unit_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    return std::make_shared<bullet_unit_data>(*in_data);
  }

 private:
  local_bullet_unit_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_bullet
