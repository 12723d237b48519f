/*
 * Turns the shop table's JSON records into typed rows: make_data creates and fills a row for each
 * record it is given, and load_complete then drops the misplaced ones.
 */
#include "src/features/shop/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_shop::shop_data, ns_shop::json_data>;

namespace ns_shop {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

bool shop_data::load(const json_data* in_data) {
  if (!in_data) return false;
  // The casts check no range; a key missing from the record arrives as -1, which is NONE for the
  // index and the category.
  index = static_cast<shop_enum::index>(in_data->i);
  category = static_cast<shop_enum::category>(in_data->cg);
  goods_type = static_cast<ns_goods::goods_enum::goods_type>(in_data->g_t);
  cost = in_data->c;
  value = in_data->v;
  buy_count = in_data->b_c;
  return true;
}

local_data::data_ptr local_data::make_data(const json_ptr& in_data) {
  if (!in_data) return nullptr;
  auto row = std::make_shared<shop_data>();
  row->load(in_data.get());
  return row;
}

bool local_data::load_complete() {
  local_json_data::drop_misplaced_rows(*data_, tag_);
  return true;
}

}  // namespace ns_shop
