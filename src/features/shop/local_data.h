// ns_shop::local_data: the shop table "data/shop" (label "shop data"), rows keyed by their
// position, which is the row's shop index: the record at position n is the row of index n, so
// the file lists its rows in index order from 0 (a row naming another index is dropped at load,
// with an error line). Rows can also be added in code (fixtures).
// Lazy process-wide singleton, main thread only.
#pragma once

#include "src/framework/core/local_data_abstract.h"
#include "src/features/shop/json_data.h"
#include "src/features/shop/shop_data.h"

namespace ns_shop {

class local_data : public local_json_data::local_data_abstract<shop_data, json_data> {
 public:
  static constexpr const char* TAG = "shop data";
  static constexpr const char* FILENAME = "data/shop";

  static local_data& instance();

  data_ptr make_data(const json_ptr& in_data) override;
  bool load_complete() override;

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_shop
