// ns_grow_pass::local_data: the growth-pass table "data/grow_pass" (label "grow_pass data"), one
// step a row, keyed by position in the file; every walk over the steps goes in that order. Rows
// can also be added in code (fixtures). Lazy process-wide singleton, main thread only.
#pragma once

#include "src/features/grow_pass/grow_pass_data.h"
#include "src/features/grow_pass/json_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_grow_pass {

class local_data : public local_json_data::local_data_abstract<grow_pass_data, json_data> {
 public:
  static constexpr const char* TAG = "grow_pass data";
  static constexpr const char* FILENAME = "data/grow_pass";

  static local_data& instance();

  // A step for every record that is not null.
  data_ptr make_data(const json_ptr& in_data) override;
  // The table is loaded and holds at least one key.
  bool has_rows() const {
    const auto* keys = index_list();
    return keys && !keys->empty();
  }

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_grow_pass
