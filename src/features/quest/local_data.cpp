#include "src/features/quest/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_quest::quest_data, ns_quest::json_data>;

namespace ns_quest {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::data_ptr local_data::make_data(const json_ptr& in_data) {
  if (!in_data) return nullptr;
  auto row = std::make_shared<quest_data>();
  row->load(*in_data);
  return row;
}

bool local_data::reset_str() {
  if (!data_ || data_->count() == 0) return false;
  for (int key : data_->index_list()) {
    if (const data_ptr& row = data_->get_item(key)) row->reset_str();
  }
  return true;
}

}  // namespace ns_quest
