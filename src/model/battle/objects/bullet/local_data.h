// ns_bullet::local_data: the loader of the bullet table "data/bullet" (label "bullet data"), rows
// keyed by their position. Loaded with the other tables at start-up; made on first use.
#pragma once

#include <memory>

#include "src/model/battle/objects/bullet/bullet_data.h"
#include "src/model/battle/objects/bullet/json_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_bullet {

class local_data : public local_json_data::local_data_abstract<bullet_data, json_data> {
 public:
  static constexpr const char* TAG = "bullet data";
  static constexpr const char* FILENAME = "data/bullet";

  static local_data& instance() {
    static local_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    return std::make_shared<bullet_data>(*in_data);
  }

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_bullet
