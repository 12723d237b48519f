// local_json_data::local_data_abstract<data_T, json_T>::load_data: a table's file read through
// json_helper and turned into rows. Included by the table's own source, with its JSON row's
// from_json, where the loader is instantiated once:
//   template class local_json_data::local_data_abstract<ns_buff::buff_data, ns_buff::json_data>;
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "src/core/json_helper.h"
#include "src/core/local_data_abstract.h"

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

}  // namespace local_json_data
