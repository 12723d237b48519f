/*
 * Builds stage rows from JSON and looks them up by level in one process-wide table.
 */
#include "src/battle/stage/local_data.h"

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
  if (in_lv <= 0 || !data_) return nullptr;
  // Walks all keys because a row's key need not be its level; the first match wins.
  for (int key : data_->index_list()) {
    const data_ptr& row = data_->get_item(key);
    if (row && row->lv() == in_lv) return row;
  }
  return nullptr;
}

}  // namespace ns_stage
