// ns_buff::local_data: the loader of the buff table "data/buff" (label "buff data"). Rows are
// keyed by their position, which is the buff index (gaps are null rows). Loaded with the other
// tables at start-up; made on first use.
#pragma once

#include <memory>

#include "src/model/battle/objects/buff/buff_data.h"
#include "src/model/battle/objects/buff/json_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_buff {

class local_data : public local_json_data::local_data_abstract<buff_data, json_data> {
 public:
  static constexpr const char* TAG = "buff data";
  static constexpr const char* FILENAME = "data/buff";

  static local_data& instance() {
    static local_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    return std::make_shared<buff_data>(*in_data);
  }

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_buff
