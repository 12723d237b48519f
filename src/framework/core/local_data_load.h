// local_json_data::local_data_abstract<data_T, json_T>::load_data: a table's file read through
// json_helper and turned into rows, and drop_misplaced_rows for the tables keyed by their rows'
// own index. Included by the table's own source, with its JSON row's
// from_json, where the loader is instantiated once:
//   template class local_json_data::local_data_abstract<ns_buff::buff_data, ns_buff::json_data>;
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/framework/core/data_struct.h"
#include "src/framework/core/json_helper.h"
#include "src/framework/core/local_data_abstract.h"
#include "src/framework/core/log_mgr.h"

namespace local_json_data {

template <class data_T, class json_T>
bool local_data_abstract<data_T, json_T>::load_data() {
  if (filename_.empty()) return false;
  auto rows = json_helper::instance().from_file<json_T>(filename_);
  if (!rows || rows->empty()) return false;
  auto next = std::make_shared<table>();
  loading_ = next;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const json_ptr& row = (*rows)[i];
    if (!row) continue;
    if (data_ptr made = make_data(row)) next->add(static_cast<int>(i), std::move(made));
  }
  loading_.reset();
  data_ = std::move(next);
  load_complete();
  dispatch_load_complete();
  return true;
}

// For the tables whose rows must sit at the key of their own index (a member `index`, an int or an
// enum): drops every row that does not, each with an error line under the table's label, "row
// <key> <in_reason>: dropped", or "row <key> has index <index>: dropped" without a reason. Called
// from a table's load_complete.
template <class Row>
void drop_misplaced_rows(data_struct<int, std::shared_ptr<Row>>& io_rows, const std::string& in_tag,
                         const char* in_reason = nullptr) {
  std::vector<int> misplaced;
  for (int key : io_rows.index_list()) {
    const std::shared_ptr<Row> row = io_rows.get_item(key);
    if (row && static_cast<int>(row->index) != key) misplaced.push_back(key);
  }
  for (int key : misplaced) {
    const std::string why =
        in_reason ? std::string(in_reason) : "has index " + std::to_string(static_cast<int>(io_rows.get_item(key)->index));
    io_rows.remove(key);
    log_mgr::instance().log_error(in_tag, "row " + std::to_string(key) + " " + why + ": dropped");
  }
}

}  // namespace local_json_data
