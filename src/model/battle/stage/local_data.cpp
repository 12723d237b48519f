/*
 * Turns JSON records into stage_data rows and finds a row by its level.
 */
#include "src/model/battle/stage/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_stage::stage_data, ns_stage::json_data>;

namespace ns_stage {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::data_ptr local_data::make_data(const json_ptr& in_data) {
  if (!in_data) return nullptr;
  auto row = std::make_shared<stage_data>();
  row->load(in_data.get());
  return row;
}

local_data::data_ptr local_data::get_data_using_lv(int in_lv) const {
  // An unset level is -1, so without this test a request for -1 could match a row that has no
  // level.
  if (in_lv <= 0 || !data_) return nullptr;
  // Keys are file positions, not levels, so the rows are searched by comparing their own level.
  for (int key : data_->index_list()) {
    const data_ptr& row = data_->get_item(key);
    if (row && row->lv() == in_lv) return row;
  }
  return nullptr;
}

}  // namespace ns_stage
